#include "results/rechenweg/rechenweg_window.h"

#include <QScrollBar>
#include <QShortcut>

#include "platform/files.h"
#include "platform/qt_text.h"
#include "results/rechenweg/methodentext.h"
#include "results/rechenweg/rechenweg.h"

namespace lumarith::rechenweg {
namespace {

/// Many times the file that comes with the program.
constexpr std::size_t largest_file = 1 << 20;
/// Below the owner's menu, and over the drawing rather than the results, to which the texts refer.
constexpr QPoint place(40, 30);
/// For the window's own frame and the owner's status bar.
constexpr int room_below = 52;

/// The method file of the current directory, or else the program's own.
std::optional<std::string> lies_methoden() {
    const auto bytes = try_read_file(qt(methodendatei), largest_file);
    return bytes ? bytes : try_read_file(":/" + qt(methodendatei), largest_file);
}

}  // namespace

THelp::THelp(const Zustand& zustand, const StateSignal& signal, QWidget& owner)
    : PageView(&owner), zustand_(zustand) {
    // As a dialog it stays in front of its owner.
    setWindowFlags(Qt::Dialog);
    setWindowTitle("Hilfedatei");
    setAttribute(Qt::WA_DeleteOnClose);
    // Two more columns make up for the margins.
    resize((usual_columns + 2) * char_width(font_height) + verticalScrollBar()->sizeHint().width(),
           owner.height() - place.y() - room_below);
    move(owner.mapToGlobal(place));
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);
    connect(&signal, &StateSignal::changed, this, &THelp::refresh);
    refresh();
}

void THelp::refresh() {
    show_page(rechenverfahren_ausgeben(zustand_, lies_methoden()),
              init_colors(zustand_.ansicht.pinsel).auf(hellgrau));
}

}  // namespace lumarith::rechenweg
