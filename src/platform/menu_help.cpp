#include "platform/menu_help.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include "platform/help_viewer.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"

namespace lumarith {
namespace {

void send_key(QObject& receiver, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&receiver, &press);
}

/// Watches a window and its menus.
class MenuWatcher : public QObject {
public:
    MenuWatcher(QMainWindow& window, MenuHelp help)
        : QObject(&window), window_(window), help_(std::move(help)) {
        window.installEventFilter(this);
        watch(*window.menuBar());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::StatusTip) {
            // Qt clears the status bar with an empty tip, but the last hint is to stay.
            return static_cast<QStatusTipEvent*>(event)->tip().isEmpty();
        }
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
            f1_in(*watched);
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            show_grey_hint(*watched, static_cast<QMouseEvent*>(event)->position().toPoint());
        }
        return false;
    }

private:
    void watch(QWidget& menu) {
        menu.installEventFilter(this);
        for (QAction* item : menu.actions()) {
            if (item->menu() != nullptr) {
                watch(*item->menu());
            } else {
                item->setStatusTip(qt(help_.hint(item->data().toInt())));
            }
        }
    }

    /// Qt highlights no grey item, but what it would do is worth saying all the same.
    void show_grey_hint(QObject& watched, QPoint mouse) {
        const auto* menu = qobject_cast<QMenu*>(&watched);
        QAction* item = menu != nullptr ? menu->actionAt(mouse) : nullptr;
        if (item != nullptr && !item->isEnabled() && !item->isSeparator() && item->menu() == nullptr) {
            item->showStatusText(&window_);
        }
    }

    void f1_in(QObject& focus) {
        // The mouse highlights an item of the bar without giving the bar the focus.
        const auto* menu = qobject_cast<QMenu*>(&focus);
        const QAction* item = menu != nullptr ? menu->activeAction() : window_.menuBar()->activeAction();
        if (item != nullptr && item->menu() == nullptr) {
            explain(item->data().toInt());
        } else if (&focus == &window_) {
            HelpViewer::of(window_).show_index();
        } else if (item != nullptr) {
            // A submenu has no page of its own: it opens, so that one of its items can be asked about.
            send_key(focus, Qt::Key_Return);
        }
    }

    void explain(int command) {
        leave_menus();
        if (const auto context = help_.context(command)) {
            HelpViewer::of(window_).show_context(*context);
        } else {
            show_note(window_, {"Achtung",
                                "Zu diesem Menüpunkt exisiert keine direkte Hilfe !\n"
                                "Bitte starten Sie das Hilfesystem !"});
        }
    }

    void leave_menus() {
        while (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
        send_key(*window_.menuBar(), Qt::Key_Escape);
    }

    QMainWindow& window_;
    MenuHelp help_;
};

}  // namespace

void add_menu_help(QMainWindow& window, const MenuHelp& help) {
    window.setStatusBar(new QStatusBar);
    new MenuWatcher(window, help);
}

}  // namespace lumarith
