#include "platform/list_dialog.h"

#include <QAbstractListModel>
#include <QListView>
#include <QScreen>
#include <QVBoxLayout>

#include "core/charset.h"
#include "platform/painter.h"
#include "platform/qt_text.h"

namespace lumarith {
namespace {

constexpr int font_height = 15;
constexpr int tab_width = 8;

/// Tabs become blanks, and other control characters a sign that keeps the row on one line.
QString printable(std::string_view line) {
    QString row;
    for (const QChar c : qt(from_windows_1252(line))) {
        if (c == '\t') {
            row += QString(tab_width - row.size() % tab_width, ' ');
        } else {
            row += c.category() == QChar::Other_Control ? QChar(QChar::ReplacementCharacter) : c;
        }
    }
    return row;
}

/// Decodes a line only when it comes into view.
class Lines : public QAbstractListModel {
public:
    Lines(std::string bytes, QObject* parent)
        : QAbstractListModel(parent),
          bytes_(std::move(bytes)),
          lines_(split_lines(bytes_, TList::most_lines)) {
        if (bytes_.size() >= TList::most_bytes || lines_.size() >= TList::most_lines) {
            lines_.emplace_back("(Die Datei ist zu lang und wird nur bis hier gezeigt.)");
        }
        std::size_t longest = 0;
        for (const std::string_view line : lines_) {
            const auto tabs = static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t'));
            longest = std::max(longest, line.find_last_not_of(' ') + 1 + tabs * tab_width);
        }
        row_size_ = {static_cast<int>(longest + 1) * char_width(font_height), font_height};
    }

    int rowCount(const QModelIndex& /*parent*/) const override { return static_cast<int>(lines_.size()); }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::SizeHintRole) {
            return row_size_;
        }
        return role == Qt::DisplayRole ? printable(lines_[index.row()]) : QVariant();
    }

private:
    std::string bytes_;
    std::vector<std::string_view> lines_;
    QSize row_size_;
};

}  // namespace

TList::TList(std::string bytes, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Dateiausgabe");
    auto* list = new QListView;
    list->setFont(fixed_font(font_height));
    list->setUniformItemSizes(true);
    list->setTextElideMode(Qt::ElideNone);
    list->setModel(new Lines(std::move(bytes), list));
    (new QVBoxLayout(this))->addWidget(list);
    resize(90 * char_width(font_height), screen()->availableSize().height() * 4 / 5);
}

}  // namespace lumarith
