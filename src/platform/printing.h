#pragma once

#include <functional>
#include <memory>

#include "display/drawing.h"
#include "display/page.h"
#include "display/print_job.h"

class QPainter;
class QPrinter;
class QWidget;

namespace lumarith {

/// The printer of one window. It is looked for only when it is first needed, since that can take seconds.
class Printing {
public:
    explicit Printing(QWidget& owner);
    ~Printing();

    void set_up();
    void print(const PrintJob& job, const Drawing& drawing, const Palette& palette);
    void print(const PrintJob& job, const Page& page);

private:
    QPrinter& printer();
    /// `paint` returns false if it failed.
    void run(const PrintJob& job, const std::function<bool(QPainter&)>& paint);

    QWidget& owner_;
    std::unique_ptr<QPrinter> printer_;
    /// The set-up has named a file, and no job has used it yet.
    bool file_chosen_ = false;
};

/// The printer's dots for one pixel, where that leaves room: `factor`/2 at 300 dpi, the same size on finer
/// printers, and 2 on coarser ones.
double dots_per_pixel(int factor, int dpi);

}  // namespace lumarith
