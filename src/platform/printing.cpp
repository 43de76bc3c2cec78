#include "platform/printing.h"

#include <algorithm>
#include <set>
#include <utility>

#include <QDialogButtonBox>
#include <QFile>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "platform/painter.h"
#include "platform/qt_text.h"

namespace lumarith {
namespace {

constexpr int drawing_factor = 7;
constexpr int page_factor = 6;
constexpr int coarse_factor = 4;
constexpr int reference_dpi = 300;
constexpr double margin_mm = 15;

/// Where the sheet that begins at `top` ends. The rows of a column vector stand closer than lines of text,
/// and are not parted if that can be helped.
double sheet_end(const Page& page, double top, double height) {
    std::set<double> rows;
    for (const Page::Run& run : page.runs()) {
        rows.insert(run.at.y);
    }
    const double limit = top + std::max(1.0, height - page.font_height());
    const auto first_left_over = rows.upper_bound(limit);
    if (first_left_over == rows.end()) {
        return page.extent().y;
    }
    for (auto row = first_left_over; row != rows.begin() && *row > top; --row) {
        if (*row - *std::prev(row) >= page.font_height() - 2) {
            return *row;
        }
    }
    return *first_left_over;
}

/// Qt does not notice when the disk fills up under a PDF.
bool is_complete_pdf(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) && file.seek(std::max<qint64>(0, file.size() - 16)) &&
           file.read(16).contains("%%EOF");
}

}  // namespace

double dots_per_pixel(int factor, int dpi) {
    return dpi < reference_dpi ? coarse_factor / 2.0 : factor / 2.0 * dpi / reference_dpi;
}

Printing::Printing(QWidget& owner) : owner_(owner) {}

Printing::~Printing() = default;

void Printing::set_up() {
    QPrintDialog dialog(&printer(), &owner_);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // Qt's dialog is made to start a job, and says so. This one only chooses.
    dialog.setWindowTitle("Drucker einstellen");
    if (const auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        buttons->button(QDialogButtonBox::Ok)->setText("OK");
    }
    if (dialog.exec() == QDialog::Accepted) {
        file_chosen_ = true;
    }
}

void Printing::print(const PrintJob& job, const Drawing& drawing, const Palette& palette) {
    run(job, [&](QPainter& painter) {
        const double room = std::min(printer().width(), printer().height());
        const double scale =
            std::min(dots_per_pixel(drawing_factor, printer().resolution()), room / drawing.side());
        painter.scale(scale, scale);
        paint(painter, drawing, palette);
        return true;
    });
}

void Printing::print(const PrintJob& job, const Page& page) {
    run(job, [&](QPainter& painter) {
        const Pixel extent = page.extent();
        const double scale = std::min(dots_per_pixel(page_factor, printer().resolution()),
                                      printer().width() / std::max(1.0, extent.x));
        for (double top = 0; top < extent.y;) {
            if (top > 0 && !printer().newPage()) {
                return false;
            }
            const double bottom = sheet_end(page, top, printer().height() / scale);
            painter.setTransform(QTransform::fromScale(scale, scale).translate(0, -top));
            paint(painter, page, set_color_print(), top, bottom);
            top = bottom;
        }
        return true;
    });
}

QPrinter& Printing::printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setPageMargins({margin_mm, margin_mm, margin_mm, margin_mm}, QPageLayout::Millimeter);
    }
    return *printer_;
}

void Printing::run(const PrintJob& job, const std::function<bool(QPainter&)>& paint) {
    if (!ask_ok_cancel(owner_, {"Drucken", job.question})) {
        return;
    }
    // One job must not overwrite the file of the one before it.
    const bool to_file = printer().outputFormat() == QPrinter::PdfFormat;
    if (to_file && !std::exchange(file_chosen_, false)) {
        const auto name = ask_for_pdf(owner_, qt(job.title + ".pdf"));
        if (!name) {
            return;
        }
        printer().setOutputFileName(*name);
    }
    printer().setDocName(qt(job.title));
    QPainter painter;
    const bool done =
        painter.begin(&printer()) && paint(painter) && painter.end() &&
        (to_file ? is_complete_pdf(printer().outputFileName()) : printer().printerState() != QPrinter::Error);
    if (!done) {
        const QString target = to_file ? printer().outputFileName() : printer().printerName();
        show_error(owner_,
                   {"Drucken", "Der Druckauftrag an\n" + target.toStdString() + "\nist fehlgeschlagen."});
    }
}

}  // namespace lumarith
