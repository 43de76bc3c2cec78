#pragma once

#include <functional>
#include <map>
#include <vector>

#include <QDialog>

#include "display/form.h"

// Declares a Qt dialog made from a Form, and the Dialogs implementation that is bound to one
// window. Frame creates one such object for itself and hands it to its subclasses as Dialogs.
class QLayout;

namespace lumarith {

/// The dialog that a form describes.
class FormDialog : public QDialog {
    Q_OBJECT

public:
    FormDialog(const Form& form, QWidget* parent);

    /// Writes the values back.
    void accept() override;

private:
    QWidget* build(const Form::Element& element);
    QWidget* build_field(const Form::Element& element);
    QWidget* build_check_box(const Form::Element& element);
    QWidget* build_radios(const Form::Element& element);
    QWidget* build_power(const Form::Element& element);
    QWidget* build_fraction(const Form::Element& element);
    QLayout* side_by_side(const std::vector<Form::Element>& parts);
    QLayout* stacked(const std::vector<Form::Element>& parts, int spacing);

    // A rank may occur more than once: iteration goes by ascending rank, and equal ranks keep the
    // order of insertion.
    std::multimap<int, QWidget*> controls_by_rank_;
    std::vector<std::function<void()>> write_backs_;
};

/// Modal dialogs and boxes over one window.
class WindowDialogs : public Dialogs {
public:
    explicit WindowDialogs(QWidget& owner) : owner_(owner) {}

    bool run(const Form& form) override;
    void error(const Message& message) override;

private:
    // Not owned: the widget must outlive this object.
    QWidget& owner_;
};

}  // namespace lumarith
