#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QMainWindow>

#include "display/drag.h"
#include "display/drawing.h"
#include "display/form.h"
#include "display/menu.h"
#include "display/page.h"
#include "display/report.h"
#include "platform/printing.h"
#include "platform/state_signal.h"

class QToolBar;

namespace lumarith {

class DrawingView;
class PageView;
class Panes;

/// A top-level window with a menu, a square drawing and, to its right, a pane of results. A subclass says
/// what the two show and what the mouse does to the state. After each command, button, click and drag the
/// frame sends the signal, and it follows the signal whoever sent it.
///
/// A frame with a parent is deleted when it is closed, or with that parent.
class Frame : public QMainWindow {
    Q_OBJECT

public:
    ~Frame() override;

    DrawingView& drawing_view() const { return *drawing_view_; }
    PageView& page_view() const { return *page_view_; }
    /// The item of the menu with that command number, or null.
    QAction* action(int command) const;

protected:
    /// Esc and the close box ask `close_question`, and only Yes closes.
    Frame(StateSignal& signal, const std::string& caption, Message close_question, QWidget* parent = nullptr);

    virtual Drawing drawing(int side) const = 0;
    virtual Palette drawing_palette() const = 0;
    virtual Page page() const = 0;
    virtual Palette page_palette() const = 0;
    /// What a press of the left button takes hold of.
    virtual Drag grab(Pixel mouse, int side) = 0;
    virtual bool results_follow_drag() const = 0;
    /// A number of the page was clicked: `delta` is 1 for the left button and -1 for the right.
    virtual void step(NumberId number, int delta) = 0;

    void set_menu(const std::vector<MenuItem>& items);
    void set_buttons(const std::vector<AxisButton>& buttons);

    Dialogs& dialogs() { return *dialogs_; }
    /// Asks for a file and writes or appends the report.
    void save_report(const Report& report);
    void set_up_printer();
    void print_drawing(const PrintJob& job, const Palette& palette);
    void print_page(const PrintJob& job);

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void add_items(QWidget& menu, const std::vector<MenuItem>& items);
    void run_on(QAction& action, const std::function<void()>& run);
    void connect_mouse();
    void refresh();

    StateSignal& signal_;
    Message close_question_;
    std::unique_ptr<Dialogs> dialogs_;
    Printing printing_;
    DrawingView* drawing_view_;
    PageView* page_view_;
    QToolBar* buttons_;
    Panes* panes_;
    std::map<int, std::pair<QAction*, MenuItem>> commands_;
    Drag drag_;
};

}  // namespace lumarith
