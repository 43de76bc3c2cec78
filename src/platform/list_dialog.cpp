/*
 * Shows a text file in a list that decodes its rows on demand. While the file is read, the model
 * measures the longest line, which fixes one size for all rows; after that it only answers the
 * view's queries. A file that was cut gets one more row with a notice.
 */
#include "platform/list_dialog.h"

#include <QAbstractListModel>
#include <QListView>
#include <QScreen>
#include <QVBoxLayout>

#include "core/charset.h"
#include "platform/files.h"
#include "platform/painter.h"
#include "platform/qt_text.h"

namespace lumarith {
namespace {

constexpr int font_height = 15;
constexpr int tab_width = 8;
const QString cut_short = "(Die Datei ist zu lang und wird nur bis hier gezeigt.)";

/// Tabs become blanks, and other control characters a sign that keeps the row on one line.
QString printable(std::string_view line) {
    QString row;
    for (const QChar c : qt(from_windows_1252(line))) {
        if (c == '\t') {
            // Fills up to the next multiple of eight: after three characters a tab gives five
            // blanks, after eight it gives eight.
            row += QString(tab_width - row.size() % tab_width, ' ');
        } else {
            row += c.category() == QChar::Other_Control ? QChar(QChar::ReplacementCharacter) : c;
        }
    }
    return row;
}

/// Reads and decodes a line only when it comes into view.
class Lines : public QAbstractListModel {
public:
    Lines(const QString& name, QObject* parent)
        : QAbstractListModel(parent),
          lines_(name, TList::most_bytes, TList::most_lines,
                 [this](std::string_view line) {
                     const auto tabs = static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t'));
                     // An upper bound that spares decoding: "a\\tb" counts as 3 + 8 = 11 but takes
                     // 9 columns. For an empty or blank line the search gives npos, and adding 1
                     // wraps it to 0.
                     longest_ = std::max(longest_, line.find_last_not_of(' ') + 1 + tabs * tab_width);
                 }),
          rows_(static_cast<int>(lines_.size() + (lines_.cut() ? 1 : 0))) {
        if (lines_.cut()) {
            longest_ = std::max<std::size_t>(longest_, cut_short.size());
        }
        row_size_ = {static_cast<int>(longest_ + 1) * char_width(font_height), font_height};
    }

    int rowCount(const QModelIndex& /*parent*/) const override { return rows_; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::SizeHintRole) {
            return row_size_;
        }
        if (role != Qt::DisplayRole) {
            return {};
        }
        const auto row = static_cast<std::size_t>(index.row());
        // The one row beyond the lines exists only if the file was cut.
        return row < lines_.size() ? printable(lines_[row]) : cut_short;
    }

private:
    /// Before `lines_`, which finds it.
    std::size_t longest_ = 0;
    FileLines lines_;
    // Must follow `lines_`, whose size its initialiser reads.
    int rows_;
    QSize row_size_;
};

}  // namespace

TList::TList(const QString& name, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Dateiausgabe");
    // The dialog is the parent because a view does not take ownership of its model.
    auto* lines = new Lines(name, this);
    auto* list = new QListView;
    list->setFont(fixed_font(font_height));
    // Holds because the model gives the same size for every row, and spares the view from
    // measuring each one.
    list->setUniformItemSizes(true);
    list->setTextElideMode(Qt::ElideNone);
    list->setModel(lines);
    (new QVBoxLayout(this))->addWidget(list);
    resize(90 * char_width(font_height), screen()->availableSize().height() * 4 / 5);
}

}  // namespace lumarith
