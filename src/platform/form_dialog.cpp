/*
 * Turns a tree of form elements into a modal dialog and copies the user's input back to the
 * caller's values only on OK. The constructor walks the tree through `stacked`, which calls
 * `build` for each part, and `build` returns to the two layout methods for nested parts. On the
 * way, the builders of editable controls fill two lists: `controls_by_rank_`, from which the
 * constructor then sets the tab order, and `write_backs_`, which `accept` runs. The values that
 * the elements point to must therefore outlive the dialog.
 */
#include "platform/form_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>

#include "platform/message_box.h"
#include "platform/qt_text.h"

namespace lumarith {
namespace {

using Element = Form::Element;
using Kind = Element::Kind;

constexpr int tight = 4;
constexpr int wide = 14;

/// Draws round brackets as tall as its content.
class Brackets : public QWidget {
public:
    explicit Brackets(QLayout* content) {
        // The margins keep the content clear of the strokes, which are painted in the outer
        // `bulge` pixels on each side.
        setLayout(content);
        content->setContentsMargins(bulge + tight, 2, bulge + tight, 2);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainterPath path;
        // Each stroke gets halfway from its tips to its control point. At a width of 100 the left
        // one runs from x = 9 towards -6 and so reaches 1.5, which leaves room for the pen inside
        // the widget; the right one mirrors it at 98.5.
        for (const auto& [tip, outer] :
             {std::pair(bulge, -bulge + 3), {width() - bulge, width() + bulge - 3}}) {
            path.moveTo(tip, 1);
            path.quadTo(outer, height() / 2.0, tip, height() - 1);
        }
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.strokePath(path, QPen(palette().windowText(), 1.3));
    }

private:
    static constexpr int bulge = 9;
};

QWidget* holding(QLayout* layout) {
    auto* widget = new QWidget;
    widget->setLayout(layout);
    return widget;
}

QGroupBox* titled(const std::string& title, QLayout* layout) {
    auto* box = new QGroupBox(qt(title));
    // `stacked` sets its margins to zero, which would press the content against the frame; this
    // brings back those of the style.
    layout->unsetContentsMargins();
    layout->setAlignment(Qt::AlignTop);
    box->setLayout(layout);
    return box;
}

QLabel* plain_label(const std::string& text) {
    auto* label = new QLabel(qt(text));
    // Without this, QLabel guesses the format, and text that looks like markup would not be shown
    // as written.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLineEdit* line_edit(const std::string& text, int columns) {
    auto* edit = new QLineEdit(qt(text));
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance('0') * columns + wide);
    return edit;
}

// Read-only, but a click still gives it the focus so that its text can be selected and copied. Tab
// skips it. It is at least `number` columns wide and grows with longer text.
QWidget* output(const Element& element) {
    QLineEdit* edit =
        line_edit(element.text, std::max(element.number, static_cast<int>(element.text.size())));
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    QPalette colours = edit->palette();
    colours.setBrush(QPalette::Base, colours.window());
    edit->setPalette(colours);
    return edit;
}

/// Tab stops at the chosen button, and the arrow keys reach the others.
QRadioButton* radio_button(const std::string& text) {
    auto* button = new QRadioButton(qt(text));
    button->setFocusPolicy(Qt::ClickFocus);
    // Connected before `build_radios` checks a button, so that the initial choice also becomes a
    // tab stop. A button that starts unchecked emits nothing and keeps the policy set above.
    QObject::connect(button, &QRadioButton::toggled, button, [button](bool chosen) {
        button->setFocusPolicy(chosen ? Qt::StrongFocus : Qt::ClickFocus);
    });
    return button;
}

bool is_tab_stop(const QWidget* control) {
    return (control->focusPolicy() & Qt::TabFocus) != 0;
}

bool is_box(const Element& element) {
    return element.kind == Kind::group || element.kind == Kind::radios;
}

}  // namespace

FormDialog::FormDialog(const Form& form, QWidget* parent) : QDialog(parent) {
    setWindowTitle(qt(form.caption));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(wide, wide, wide, wide);
    layout->setSpacing(wide);
    // This must come before the loop below, since building the elements is what fills
    // `controls_by_rank_`.
    layout->addLayout(stacked(form.lines, wide));
    layout->addWidget(buttons);
    // A title bar that is too narrow would cut the caption off.
    layout->addStrut(fontMetrics().horizontalAdvance(windowTitle()) * 6 / 5 + 8 * wide);

    std::vector<QWidget*> controls;
    for (const auto& [rank, control] : controls_by_rank_) {
        controls.push_back(control);
    }
    controls.push_back(buttons->button(QDialogButtonBox::Ok));
    controls.push_back(buttons->button(QDialogButtonBox::Cancel));
    // Buttons that are not chosen are linked too, although Tab skips them for now: they have their
    // place in the chain if they are chosen later.
    for (std::size_t i = 1; i < controls.size(); ++i) {
        setTabOrder(controls[i - 1], controls[i]);
    }
    (*std::find_if(controls.begin(), controls.end(), is_tab_stop))->setFocus(Qt::TabFocusReason);
}

void FormDialog::accept() {
    for (const auto& write_back : write_backs_) {
        write_back();
    }
    QDialog::accept();
}

// The widget returned has no parent yet; it gets one when the caller puts it into a layout that
// belongs to a widget.
QWidget* FormDialog::build(const Element& element) {
    switch (element.kind) {
        case Kind::label: return plain_label(element.text);
        case Kind::field: return build_field(element);
        case Kind::output: return output(element);
        case Kind::check_box: return build_check_box(element);
        case Kind::radios: return build_radios(element);
        case Kind::row: return holding(side_by_side(element.parts));
        case Kind::stack: return holding(stacked(element.parts, tight));
        case Kind::brackets: return new Brackets(side_by_side(element.parts));
        case Kind::power: return build_power(element);
        case Kind::fraction: return build_fraction(element);
        case Kind::group: return titled(element.text, stacked(element.parts, tight));
    }
    return nullptr;
}

QWidget* FormDialog::build_field(const Element& element) {
    QLineEdit* edit = line_edit(*element.value, feldlaenge);
    edit->setMaxLength(feldlaenge);
    // True only until the first editable control is built, so at most one field starts with its
    // text selected. The order of building decides this, not the rank.
    if (controls_by_rank_.empty()) {
        edit->selectAll();
    }
    controls_by_rank_.emplace(element.rank, edit);
    write_backs_.emplace_back([edit, value = element.value] { *value = edit->text().toStdString(); });
    return edit;
}

QWidget* FormDialog::build_check_box(const Element& element) {
    auto* box = new QCheckBox(qt(element.text));
    box->setChecked(*element.checked);
    controls_by_rank_.emplace(element.rank, box);
    write_backs_.emplace_back([box, checked = element.checked] { *checked = box->isChecked(); });
    return box;
}

QWidget* FormDialog::build_radios(const Element& element) {
    auto* layout = new QVBoxLayout;
    auto* group = new QButtonGroup(this);
    for (const Element& choice : element.parts) {
        QRadioButton* button = radio_button(choice.text);
        // The number serves as the button's id and comes back from `checkedId`. It must not be -1,
        // for which QButtonGroup picks an id of its own; `checkedId` also gives -1 if no button is
        // checked.
        group->addButton(button, choice.number);
        layout->addWidget(button);
        button->setChecked(choice.number == *element.chosen);
        controls_by_rank_.emplace(element.rank, button);
    }
    write_backs_.emplace_back([group, chosen = element.chosen] { *chosen = group->checkedId(); });
    return titled(element.text, layout);
}

QWidget* FormDialog::build_power(const Element& element) {
    QLabel* exponent = plain_label(element.text);
    QFont small = exponent->font();
    // QFontInfo gives a size in points even where the font was set in pixels and QFont itself
    // would answer -1. A font of 10 points becomes 8.
    small.setPointSizeF(QFontInfo(small).pointSizeF() * 0.8);
    exponent->setFont(small);
    QWidget* base = build(element.parts.front());
    // With at least two exponents' height, the exponent at the top stays in the upper half and
    // looks raised. A base of 20 pixels beside an exponent of 13 gets 26; one of 40 stays as it
    // is.
    base->setMinimumHeight(std::max(base->sizeHint().height(), 2 * exponent->sizeHint().height()));

    auto* layout = new QHBoxLayout;
    layout->setContentsMargins({});
    layout->setSpacing(1);
    layout->addWidget(base);
    layout->addWidget(exponent, 0, Qt::AlignTop);
    return holding(layout);
}

QWidget* FormDialog::build_fraction(const Element& element) {
    auto* bar = new QFrame;
    bar->setFrameStyle(QFrame::Box | QFrame::Plain);
    bar->setFixedHeight(1);

    auto* layout = new QVBoxLayout;
    layout->setContentsMargins({});
    layout->setSpacing(tight);
    // Both parts have the same stretch, so they share spare height evenly.
    layout->addWidget(build(element.parts.front()), 1, Qt::AlignHCenter);
    layout->addWidget(bar);
    layout->addWidget(build(element.parts.back()), 1, Qt::AlignHCenter);
    return holding(layout);
}

QLayout* FormDialog::side_by_side(const std::vector<Element>& parts) {
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins({});
    // Beside a box, parts get no alignment and fill the full height, so that the frames of
    // neighbouring boxes end level. Otherwise parts are centred on one line, and the stretch at
    // the end pushes them to the left.
    const bool boxes = std::any_of(parts.begin(), parts.end(), is_box);
    layout->setSpacing(boxes ? wide : tight);
    for (const Element& part : parts) {
        layout->addWidget(build(part), 0, boxes ? Qt::Alignment() : Qt::AlignVCenter);
    }
    if (!boxes) {
        layout->addStretch(1);
    }
    return layout;
}

QLayout* FormDialog::stacked(const std::vector<Element>& parts, int spacing) {
    auto* grid = new QGridLayout;
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(tight);
    grid->setVerticalSpacing(spacing);
    grid->setColumnStretch(1, 1);
    int line = 0;
    for (const Element& part : parts) {
        // A row that begins with a label is split over the two columns, so that labels end and
        // controls begin at the same place in successive lines. Anything else spans both. A row
        // needs at least one part, as `front` is read unchecked.
        if (part.kind == Kind::row && part.parts.front().kind == Kind::label) {
            grid->addWidget(build(part.parts.front()), line, 0, Qt::AlignRight | Qt::AlignVCenter);
            grid->addLayout(side_by_side({part.parts.begin() + 1, part.parts.end()}), line, 1);
        } else {
            grid->addWidget(build(part), line, 0, 1, 2);
        }
        ++line;
    }
    return grid;
}

// Blocks until the dialog closes. On true the values have already been written; on false they are
// untouched.
bool WindowDialogs::run(const Form& form) {
    return FormDialog(form, &owner_).exec() == QDialog::Accepted;
}

void WindowDialogs::error(const Message& message) {
    show_error(owner_, message);
}

}  // namespace lumarith
