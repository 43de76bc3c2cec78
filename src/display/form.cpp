/*
 * Builds dialog descriptions as trees of elements and repeats a dialog until its input is
 * accepted. The functions in `form` take and return elements by value, so a description nests as
 * one expression. Controls hold the address of a caller's variable, which must outlive the form.
 * `ask` walks the finished tree to check its fields.
 */
#include "display/form.h"

#include <algorithm>

namespace lumarith {
namespace {

// An element with a `value` is judged by that text alone, another by its parts. With neither, as
// for a label, it passes, because `all_of` holds for an empty list.
bool numbers_admissible(const std::vector<Form::Element>& elements) {
    return std::all_of(elements.begin(), elements.end(), [](const Form::Element& element) {
        return element.value != nullptr ? zahl_zulaessig(*element.value) : numbers_admissible(element.parts);
    });
}

}  // namespace

namespace form {

using Kind = Element::Kind;

Element label(std::string text) {
    return {Kind::label, std::move(text)};
}

Element field(std::string& text) {
    Element element(Kind::field);
    element.value = &text;
    return element;
}

Element output(std::string text, int columns) {
    Element element(Kind::output, std::move(text));
    element.number = columns;
    return element;
}

Element check_box(std::string text, bool& checked) {
    Element element(Kind::check_box, std::move(text));
    element.checked = &checked;
    return element;
}

Element radios(std::string title, const std::vector<Choice>& choices, int& chosen) {
    Element element(Kind::radios, std::move(title));
    element.chosen = &chosen;
    for (const auto& [text, value] : choices) {
        element.parts.push_back(label(text));
        element.parts.back().number = value;
    }
    return element;
}

Element row(std::vector<Element> parts) {
    return {Kind::row, {}, std::move(parts)};
}

Element stack(std::vector<Element> parts) {
    return {Kind::stack, {}, std::move(parts)};
}

Element brackets(std::vector<Element> parts) {
    return {Kind::brackets, {}, std::move(parts)};
}

Element squared(Element base) {
    return {Kind::power, "2", {std::move(base)}};
}

Element fraction(Element numerator, Element denominator) {
    return {Kind::fraction, {}, {std::move(numerator), std::move(denominator)}};
}

Element group(std::string title, std::vector<Element> parts) {
    return {Kind::group, std::move(title), std::move(parts)};
}

// Overwrites ranks set further in, so the outermost call decides: `ranked(1, row({ranked(2, a),
// b}))` gives both parts rank 1.
Element ranked(int rank, Element element) {
    element.rank = rank;
    for (Element& part : element.parts) {
        part = ranked(rank, std::move(part));
    }
    return element;
}

}  // namespace form

bool Dialogs::ask(const Form& form, const Message& refusal, const std::function<bool()>& accept) {
    while (run(form)) {
        // `accept` is called only once the fields have passed, so it may rely on admissible
        // numbers. An empty one accepts.
        if (numbers_admissible(form.lines) && (!accept || accept())) {
            return true;
        }
        error(refusal);
    }
    return false;
}

Message eingabefehler() {
    return {"Eingabefehler !", "Die Eingabedaten ergeben nicht das gewünschte Object !"};
}

}  // namespace lumarith
