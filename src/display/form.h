#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/zahltext.h"

namespace lumarith {

/// The description of a dialog. Its controls point to the values that they show, and write them back on OK.
struct Form {
    struct Element {
        enum class Kind {
            label,
            field,
            output,
            check_box,
            radios,
            row,
            stack,
            brackets,
            power,
            fraction,
            group
        };

        Element(Kind element_kind, std::string element_text = {}, std::vector<Element> element_parts = {})
            : kind(element_kind), text(std::move(element_text)), parts(std::move(element_parts)) {}
        /// A text stands for a label.
        Element(const char* label) : Element(Kind::label, label) {}

        Kind kind;
        std::string text;
        std::vector<Element> parts;
        std::string* value = nullptr;
        bool* checked = nullptr;
        int* chosen = nullptr;
        /// The characters that an output has room for; the value that a radio button stands for.
        int number = 0;
        /// Tab visits the controls by rank, and those of one rank in the order of the description.
        int rank = 0;
    };

    std::string caption;
    /// From top to bottom. The labels that begin rows are aligned with one another.
    std::vector<Element> lines;
};

/// The pieces that forms are made of.
namespace form {

using Element = Form::Element;

Element label(std::string text);
/// A field for a number.
Element field(std::string& text);
/// A result, which cannot be edited.
Element output(std::string text, int columns = feldlaenge);
Element check_box(std::string text, bool& checked);

struct Choice {
    std::string text;
    int value;
};
/// A titled box of radio buttons.
Element radios(std::string title, const std::vector<Choice>& choices, int& chosen);

/// Side by side, centred on one line.
Element row(std::vector<Element> parts);
/// One below the other. The labels that begin rows are aligned with one another.
Element stack(std::vector<Element> parts);
/// A row between tall brackets: a vector is `brackets({stack(...)})`, a matrix has two stacks.
Element brackets(std::vector<Element> parts);
Element squared(Element base);
Element fraction(Element numerator, Element denominator);
/// A stack in a titled box.
Element group(std::string title, std::vector<Element> parts);
/// Gives all controls within the element that rank in the order of Tab.
Element ranked(int rank, Element element);

}  // namespace form

struct Message {
    std::string caption;
    std::string text;
};

/// The way a command talks to the user.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    /// True for OK.
    virtual bool run(const Form& form) = 0;
    virtual void error(const Message& message) = 0;

    /// Runs the form until it is cancelled, which gives false, or confirmed with input that is accepted.
    /// Input is refused with `refusal` if a field fails `zahl_zulaessig`, or else if `accept` says no.
    bool ask(const Form& form, const Message& refusal, const std::function<bool()>& accept = {});
};

/// The refusal of the main window and of the triangle.
Message eingabefehler();

}  // namespace lumarith
