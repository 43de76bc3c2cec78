/*
 * Prepares Markdown pages in two stages. loadResource changes the text before Qt parses it, so
 * that formulas stay on one line; once the page is set, sourceChanged starts style_page, which
 * formats the finished blocks and tables. Resizing only shifts the margins that centre the column.
 */
#include "platform/help_browser.h"

#include <algorithm>

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextTable>

namespace lumarith {
namespace {

constexpr int widest_column = 860;
constexpr int page_margin = 18;
constexpr int indent = 24;
constexpr QColor heading_colour(23, 48, 92);
constexpr QColor shade(232, 240, 250);
constexpr QColor rule_colour(185, 195, 210);

// The first kind that fits decides, so a quote inside a list is styled as a quote. Plain blocks in
// table cells keep their margins.
void style_block(const QTextBlock& block) {
    QTextCursor cursor(block);
    QTextBlockFormat format = block.blockFormat();
    if (format.headingLevel() > 0) {
        format.setTopMargin(format.headingLevel() == 1 ? 0 : 16);
        format.setBottomMargin(6);
        QTextCharFormat letters;
        letters.setForeground(heading_colour);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        // Merging changes the colour alone and keeps the size and weight that the heading already
        // has.
        cursor.mergeCharFormat(letters);
    } else if (format.hasProperty(QTextFormat::BlockQuoteLevel)) {
        // What an example asks the reader to type.
        format.setBackground(shade);
        format.setLeftMargin(indent);
        format.setTopMargin(0);
        format.setBottomMargin(0);
    } else if (block.textList() != nullptr) {
        format.setTopMargin(3);
        format.setBottomMargin(3);
    } else if (cursor.currentTable() == nullptr) {
        format.setTopMargin(9);
        format.setBottomMargin(9);
    }
    cursor.setBlockFormat(format);
}

void style_table(QTextTable& table) {
    QTextTableFormat format = table.format();
    format.setTopMargin(9);
    format.setBorder(0.5);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setCellSpacing(0);
    format.setBorderBrush(rule_colour);
    format.setCellPadding(5);
    table.setFormat(format);
}

/// Style sheets do not apply to Markdown.
void style_page(QTextDocument& page) {
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        style_block(block);
    }
    for (QTextFrame* frame : page.rootFrame()->childFrames()) {
        // The cast gives null for frames that are not tables.
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            style_table(*table);
        }
    }
}

}  // namespace

HelpBrowser::HelpBrowser() {
    // Fixed colours keep the page dark on white under a dark system theme too.
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);
    setFrameShape(NoFrame);
    setFont(QFont(font().family(), 11));
    document()->setDocumentMargin(page_margin);
    document()->setIndentWidth(indent);
    // Each new page arrives with Qt's default formats, so the styling has to be repeated for every
    // source, also after going back.
    connect(this, &QTextBrowser::sourceChanged, this, [this] { style_page(*document()); });
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    // A line must not break within a formula, a vector or a point.
    static const QRegularExpression around_operator(R"( ([-−+=×:>≥]) )");
    // The lookarounds leave the digits unconsumed, so in "1; 2; −3" both gaps match, although they
    // share the 2. The operator pattern needs a blank on either side, which spares list and quote
    // marks in the first column.
    static const QRegularExpression within_vector(R"((?<=\d); (?=[−\d]))");
    return QString::fromUtf8(QTextBrowser::loadResource(type, name).toByteArray())
        .replace(around_operator, "\u00A0\\1\u00A0")
        .replace(within_vector, ";\u00A0");
}

void HelpBrowser::resizeEvent(QResizeEvent* event) {
    // A width of 1060 leaves 100 on each side; at 860 or less the margins vanish.
    const int spare = std::max(0, width() - widest_column) / 2;
    setViewportMargins(spare, 0, spare, 0);
    QTextBrowser::resizeEvent(event);
}

}  // namespace lumarith
