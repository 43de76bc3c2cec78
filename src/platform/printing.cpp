#include "platform/printing.h"

#include <algorithm>
#include <new>
#include <utility>

#include <QBuffer>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include "platform/file_dialogs.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/painter.h"
#include "platform/print_system.h"
#include "platform/qt_text.h"

namespace lumarith {
namespace {

constexpr int drawing_factor = 7;
constexpr int page_factor = 6;
constexpr int coarse_factor = 4;
constexpr int reference_dpi = 300;
constexpr double margin_mm = 15;

/// A drawing is shrunk for small paper only, where its instructions would no longer fit into it.
constexpr int least_side = 600;
/// At this size the labels of a drawing have 8.6 points.
constexpr double least_inches_per_pixel = 0.01;

/// Qt's dialog would try the file out, which blocks on a pipe, and would ask about replacing it long before a
/// job does so. It leaves the file alone if its field is disabled when the button is accepted.
void leave_file_unchecked(const QDialogButtonBox& buttons, QLineEdit* field) {
    QObject::connect(&buttons, &QDialogButtonBox::clicked, field, [field] {
        if (field->isEnabled()) {
            field->setEnabled(false);
            QTimer::singleShot(0, field, [field] { field->setEnabled(true); });
        }
    });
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
        if (auto* field = dialog.findChild<QLineEdit*>("filename")) {
            leave_file_unchecked(*buttons, field);
        }
    }
    if (dialog.exec() == QDialog::Accepted) {
        file_chosen_ = true;
    }
}

void Printing::print(const PrintJob& job, const std::function<Drawing(int)>& drawing,
                     const Palette& palette) {
    run(job, [&](QPainter& painter, QPagedPaintDevice& paper) {
        const int dpi = printer().resolution();
        const double room = std::min(paper.width(), paper.height());
        const double dots = std::max(dots_per_pixel(drawing_factor, dpi), least_inches_per_pixel * dpi);
        const int side = std::max(least_side, static_cast<int>(room / dots));
        const double scale = std::min(dots, room / side);
        painter.scale(scale, scale);
        paint(painter, drawing(side), in_colour_mode(palette));
        return true;
    });
}

void Printing::print(const PrintJob& job, const Page& page) {
    run(job, [&](QPainter& painter, QPagedPaintDevice& paper) {
        const Pixel extent = page.extent();
        const double scale = std::min(dots_per_pixel(page_factor, printer().resolution()),
                                      paper.width() / std::max(1.0, extent.x));
        for (double top = 0; top < extent.y;) {
            if (top > 0 && !paper.newPage()) {
                return false;
            }
            const double bottom = page.sheet_end(top, paper.height() / scale);
            painter.setTransform(QTransform::fromScale(scale, scale).translate(0, -top));
            paint(painter, page, in_colour_mode(set_color_print()), top, bottom);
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

Palette Printing::in_colour_mode(Palette palette) {
    // A printer does this itself, but the writer of PDF knows no such mode.
    if (printer().colorMode() == QPrinter::GrayScale) {
        for (Rgb& colour : palette.farben) {
            const int gray = qGray(colour.r, colour.g, colour.b);
            colour = {gray, gray, gray};
        }
    }
    return palette;
}

void Printing::run(const PrintJob& job, const Sheets& sheets) {
    if (!ask_ok_cancel(owner_, {"Drucken", job.question})) {
        return;
    }
    try {
        reporting_errors(owner_, [&] {
            if (printer().outputFormat() == QPrinter::PdfFormat) {
                print_to_file(qt(job.title), sheets);
            } else {
                print_to_printer(qt(job.title), sheets);
            }
        });
    } catch (const std::bad_alloc&) {
        // A PDF is made in memory, and a large one may not fit.
        show_error(owner_, {"Drucken", "Der Arbeitsspeicher reicht nicht."});
    }
}

void Printing::print_to_file(const QString& title, const Sheets& sheets) {
    // The file of the set-up serves one job: the next would only replace it.
    const bool chosen = std::exchange(file_chosen_, false);
    if (const auto target =
            ask_for_pdf(owner_, chosen ? printer().outputFileName() : title + ".pdf", chosen)) {
        target->write(as_pdf(title, sheets));
    }
}

void Printing::print_to_printer(const QString& title, const Sheets& sheets) {
    // Qt hands the job over in a temporary PDF, and would not notice if that were cut short.
    check_temporary_room(as_pdf(title, sheets));

    printer().setDocName(title);
    QPainter painter;
    const bool painted = painter.begin(&printer()) && sheets(painter, printer()) && painter.end() &&
                         printer().printerState() != QPrinter::Error;
    const auto refusal = painted ? refusal_of_last_job() : std::nullopt;
    if (!painted || refusal) {
        show_error(owner_, {"Drucken", "Der Druckauftrag an\n" + printer().printerName().toStdString() +
                                           "\nist fehlgeschlagen." + (refusal ? "\n" + *refusal : "")});
    }
}

std::string Printing::as_pdf(const QString& title, const Sheets& sheets) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    writer.setResolution(printer().resolution());
    writer.setPageLayout(printer().pageLayout());
    // Nothing can fail in memory.
    QPainter painter(&writer);
    sheets(painter, writer);
    painter.end();
    return buffer.data().toStdString();
}

}  // namespace lumarith
