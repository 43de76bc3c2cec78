#pragma once

#include <functional>
#include <memory>

#include "display/drawing.h"
#include "display/page.h"
#include "display/print_job.h"

class QPagedPaintDevice;
class QPainter;
class QString;
class QPrinter;
class QWidget;

namespace lumarith {

/// The printer of one window. It is looked for only when it is first needed, since that can take seconds.
class Printing {
public:
    explicit Printing(QWidget& owner);
    ~Printing();

    void set_up();
    /// The drawing is asked for with the side that suits the paper.
    void print(const PrintJob& job, const std::function<Drawing(int side)>& drawing, const Palette& palette);
    void print(const PrintJob& job, const Page& page);

private:
    /// Paints all sheets, and returns false if that failed.
    using Sheets = std::function<bool(QPainter&, QPagedPaintDevice&)>;

    QPrinter& printer();
    Palette in_colour_mode(Palette palette);
    void run(const PrintJob& job, const Sheets& sheets);
    void print_to_file(const QString& title, const Sheets& sheets);
    void print_to_printer(const QString& title, const Sheets& sheets);
    /// The bytes of a PDF on the printer's paper.
    std::string as_pdf(const QString& title, const Sheets& sheets);

    QWidget& owner_;
    std::unique_ptr<QPrinter> printer_;
    /// The set-up has named a file, and no job has used it yet.
    bool file_chosen_ = false;
};

/// The printer's dots for one pixel, where that leaves room: `factor`/2 at 300 dpi, the same size on finer
/// printers, and 2 on coarser ones.
double dots_per_pixel(int factor, int dpi);

}  // namespace lumarith
