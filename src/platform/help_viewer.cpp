/*
 * Puts a HelpBrowser into a window with buttons for going back and for the index. Each request
 * ends in show_page, which loads the page and then brings the window to the front. Closing merely
 * hides the window, so `of` finds the same viewer again, with its history.
 */
#include "platform/help_viewer.h"

#include <QDir>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QToolBar>

#include "platform/help_browser.h"

namespace lumarith {

HelpViewer::HelpViewer(QWidget* owner) : QMainWindow(owner), browser_(new HelpBrowser) {
    setWindowTitle("Hilfe zu LUMARITH:");
    setContextMenuPolicy(Qt::NoContextMenu);
    setCentralWidget(browser_);
    add_buttons();
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);
    // With 800 pixels of free height the window gets 680 of them, not 860.
    resize(QSize(640, 860).boundedTo(screen()->availableSize() * 0.85));
    if (owner != nullptr) {
        // In front of its owner but clear of menu and results, so that an example can be typed and compared.
        setWindowFlags(Qt::Dialog);
        move(owner->mapToGlobal(QPoint(0, 30)));
    }
    browser_->setFocus();
}

HelpViewer& HelpViewer::of(QWidget& owner) {
    // Looks at direct children only, so that the viewer of a child window is not mistaken for this
    // one's.
    auto* viewer = owner.findChild<HelpViewer*>({}, Qt::FindDirectChildrenOnly);
    return viewer != nullptr ? *viewer : *new HelpViewer(&owner);
}

void HelpViewer::show_index() {
    show_page("index.md");
}

void HelpViewer::show_context(int context) {
    // Context 201 gives the pattern "201_*", which finds "201_punkt.md"; the underscore keeps 20
    // from matching it.
    show_page(QDir(":/help").entryList({QString("%1_*").arg(context)}).value(0, "index.md"));
}

void HelpViewer::add_buttons() {
    QToolBar* bar = addToolBar("Hilfe");
    bar->setMovable(false);
    bar->setIconSize({16, 16});
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    QAction* back = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), "Zurück");
    back->setShortcuts(QKeySequence::Back);
    // Stays grey until the browser reports a page to go back to.
    back->setEnabled(false);
    connect(back, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);

    QAction* index = bar->addAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView), "Inhalt");
    index->setShortcut(Qt::Key_F1);
    connect(index, &QAction::triggered, this, &HelpViewer::show_index);
}

void HelpViewer::show_page(const QString& name) {
    browser_->setSource(QUrl("qrc:/help/" + name));
    // show() alone would leave a minimised window minimised. Other states, such as maximised, are
    // kept.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

}  // namespace lumarith
