/*
 * Builds the window around the drawing and the results, and runs its cycle of change and redraw.
 * Menu items, buttons, clicks and drags first alter the state through callbacks or the subclass's
 * virtual functions, and then emit the shared signal. refresh answers that signal by fetching the
 * page, the palettes and the menu states anew, so nothing that is shown has to be updated by hand.
 * During a drag a lighter signal can redraw the drawing alone.
 */
#include "platform/frame.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/axis_icon.h"
#include "platform/drawing_view.h"
#include "platform/file_dialogs.h"
#include "platform/form_dialog.h"
#include "platform/message_box.h"
#include "platform/page_view.h"
#include "platform/painter.h"
#include "platform/panes.h"
#include "platform/qt_text.h"

namespace lumarith {
namespace {

/// The longest of the usual lines are the triangle's equations. Were the width to follow the text, the figure
/// would jump with each click.
constexpr int usual_columns = 58;

// The layout is installed on the pane, so adding the two widgets makes the pane their parent and
// owner.
QWidget* results_pane(QToolBar* buttons, PageView* view) {
    auto* caption = new QLabel("Ergebnisse:");
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    caption->setContentsMargins(6, 0, 10, 0);
    buttons->addWidget(caption);
    buttons->setIconSize(axis_icon_size);
    // The style's own mark of the focus would vanish behind the frame of the icon.
    buttons->setStyleSheet("QToolButton:focus { border: none; background: palette(highlight); }");

    auto* pane = new QWidget;
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(buttons);
    layout->addWidget(view);
    return pane;
}

}  // namespace

// Members are initialised in the order of their declaration, so the two views and the buttons must
// stay declared before `panes_`, whose initialiser takes them. The lambdas may run only once the
// subclass is constructed, because they call pure virtual functions.
Frame::Frame(StateSignal& signal, const std::string& caption, Message close_question, QWidget* parent)
    : QMainWindow(parent),
      signal_(signal),
      close_question_(std::move(close_question)),
      dialogs_(std::make_unique<WindowDialogs>(*this)),
      printing_(*this),
      drawing_view_(new DrawingView([this](int side) { return drawing(side); },
                                    [this] { return drawing_palette(); }, this)),
      page_view_(new PageView),
      buttons_(new QToolBar),
      panes_(new Panes(drawing_view_, results_pane(buttons_, page_view_))) {
    setWindowTitle(qt(caption));
    // A frame without a parent is left to whoever created it.
    setAttribute(Qt::WA_DeleteOnClose, parent != nullptr);
    setContextMenuPolicy(Qt::NoContextMenu);
    setCentralWidget(panes_);
    resize(screen()->availableSize() * 0.9);
    page_view_->setFocus();

    connect(&signal_, &StateSignal::changed, this, &Frame::refresh);
    // Redraws only the drawing; the page and the menu keep their last state until `changed` is
    // sent.
    connect(&signal_, &StateSignal::dragged, drawing_view_, qOverload<>(&QWidget::update));
    connect_mouse();
}

Frame::~Frame() = default;

QAction* Frame::action(int command) const {
    const auto found = commands_.find(command);
    return found != commands_.end() ? found->second.first : nullptr;
}

void Frame::set_menu(const std::vector<MenuItem>& items) {
    add_items(*menuBar(), items);
}

// An item with items of its own becomes a submenu, even if it also has a `run`; one with only a
// `run` becomes a command, and one with neither a separator.
void Frame::add_items(QWidget& menu, const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
        if (!item.items.empty()) {
            auto* submenu = new QMenu(qt(item.text), &menu);
            menu.addAction(submenu->menuAction());
            add_items(*submenu, item.items);
        } else if (item.run) {
            QAction* entry = menu.addAction(qt(item.text));
            // The menu help reads this number back to find the hint and the help page.
            entry->setData(item.command);
            entry->setCheckable(item.checked != nullptr);
            // The copy keeps `checked` and `enabled` for refresh. Numbers must be unique, since a
            // later item takes the place of an earlier one with the same number.
            commands_[item.command] = {entry, item};
            run_on(*entry, item.run);
        } else {
            menu.addAction(QString())->setSeparator(true);
        }
    }
}

void Frame::set_buttons(const std::vector<AxisButton>& buttons) {
    for (const AxisButton& button : buttons) {
        QAction* entry =
            buttons_->addAction(axis_icon(button.axis, button.arrow, devicePixelRatio()), qt(button.text));
        entry->setData(button.command);
        // Tab reaches the button, but a click on it leaves the keyboard focus where it was.
        buttons_->widgetForAction(entry)->setFocusPolicy(Qt::TabFocus);
        run_on(*entry, button.run);
    }
}

// The lambda holds its own copy of `run`, because it is called long after the reference has ended.
// The signal follows the call, so that listeners see the new state.
void Frame::run_on(QAction& action, const std::function<void()>& run) {
    connect(&action, &QAction::triggered, this, [this, run] {
        run();
        emit signal_.changed();
    });
}

void Frame::connect_mouse() {
    connect(page_view_, &PageView::clicked, this, [this](NumberId number, int delta) {
        step(number, delta);
        emit signal_.changed();
    });
    connect(drawing_view_, &DrawingView::pressed, this, [this](Pixel mouse) {
        drag_ = grab(mouse, drawing_view_->side());
        drawing_view_->announce(drag_.origin ? "Koordinatensystem verschieben:" : "");
    });
    connect(drawing_view_, &DrawingView::moved, this, [this](Pixel mouse) {
        if (drag_.move) {
            drag_.move(mouse);
            // If the results follow, everything is refreshed at each move, otherwise only the
            // drawing.
            emit(results_follow_drag() ? signal_.changed() : signal_.dragged());
        }
    });
    connect(drawing_view_, &DrawingView::released, this, [this](Pixel mouse) {
        // Ends the drag before the callback and the signal run, so that they find none in
        // progress.
        const Drag drag = std::exchange(drag_, {});
        // `drop` takes precedence over `move`. A drag with only a `move` gets the final position
        // once more, and `changed` then brings the results up to date. With neither, no signal is
        // sent.
        if (const auto& last = drag.drop ? drag.drop : drag.move) {
            last(mouse);
            emit signal_.changed();
        }
    });
}

void Frame::refresh() {
    for (const auto& [number, command] : commands_) {
        const auto& [entry, item] = command;
        // An item without `checked` is never ticked, and one without `enabled` is always
        // available.
        entry->setChecked(item.checked && item.checked());
        entry->setEnabled(!item.enabled || item.enabled());
    }
    page_view_->show_page(page(), page_palette());
    // The pane needs room for the wider of the two: the row of buttons or a usual line of text.
    panes_->keep_for_pane(std::max(buttons_->sizeHint().width(), page_view_->width_for(usual_columns)));
    panes_->set_ground(qt(drawing_palette().hintergrund));
    drawing_view_->update();
}

void Frame::save_report(const Report& report) {
    save_report_as(*this, report);
}

void Frame::set_up_printer() {
    printing_.set_up();
}

void Frame::print_drawing(const PrintJob& job, const Palette& palette) {
    printing_.print(
        job, [this](int side) { return drawing(side); }, palette);
}

void Frame::print_page(const PrintJob& job) {
    printing_.print(job, page());
}

void Frame::showEvent(QShowEvent* event) {
    // Comes first, so that the window has its content before it appears.
    refresh();
    QMainWindow::showEvent(event);
}

void Frame::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Goes through closeEvent, so Esc asks the same question as the close box.
        close();
    } else {
        QMainWindow::keyPressEvent(event);
    }
}

void Frame::closeEvent(QCloseEvent* event) {
    // A hidden window closes without asking. A question left without an answer counts as No.
    if (isVisible() && !ask_yes_no(*this, close_question_).value_or(false)) {
        event->ignore();
        return;
    }
    // Hidden, the windows of this one neither keep the program running nor ask their own questions.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The menu bar and the panes are direct children too, but not windows, and are left alone.
        if (child->isWindow()) {
            child->hide();
        }
    }
}

}  // namespace lumarith
