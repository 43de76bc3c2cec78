#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/punkt2.h"
#include "core/vektor.h"
#include "core/zahltext.h"

namespace lumarith {

/// Says which given number is shown: an object, named by an enum of the window's own, and the place of the
/// number in it.
class NumberId {
public:
    template <class Object>
    requires std::is_enum_v<Object>
    explicit NumberId(Object object, int index = 0) : object_(static_cast<int>(object)), index_(index) {}

    template <class Object>
    Object object() const {
        return static_cast<Object>(object_);
    }
    int index() const { return index_; }

    /// The number that stands `places` further on in the same object.
    NumberId operator+(int places) const;
    bool operator==(const NumberId&) const = default;

private:
    int object_;
    int index_;
};

/// Empty for a number that cannot be clicked.
using Clickable = std::optional<NumberId>;

Clickable operator+(const Clickable& first, int places);

/// One line of text that knows where its given numbers stand. Strings convert to it and join it with +.
class Text {
public:
    struct Number {
        int column;
        int length;
        NumberId id;
    };

    Text() = default;
    Text(const char* chars) : chars_(chars) {}
    Text(std::string chars) : chars_(std::move(chars)) {}
    /// All of `chars` is one number.
    Text(std::string chars, const Clickable& id);

    const std::string& str() const { return chars_; }
    const std::vector<Number>& numbers() const { return numbers_; }
    /// In characters.
    int length() const;

    Text& operator+=(const Text& more);

private:
    std::string chars_;
    std::vector<Number> numbers_;
};

Text operator+(Text left, const Text& right);

/// `count` times the character; empty for a count below 1.
std::string linie(int count, char c = ' ');
Text right_aligned(const Text& text, int length);

Text zahl_text(double wert, const Clickable& id = {}, int stellen = dezimalen);
/// "(x/y/z)". The coordinates get `first` and the ids that follow it.
Text punkt_text(const Vektor& p, const Clickable& first = {}, int stellen = dezimalen);
/// "(x/y)".
Text punkt_text(TPunkt2 p, const Clickable& first = {}, int stellen = dezimalen);

}  // namespace lumarith
