/*
 * Builds lines of text that remember the columns of their clickable numbers. Joining with + shifts
 * those columns, so numbers can be composed into points and longer lines without being tracked by
 * the caller.
 */
#include "display/text.h"

#include <algorithm>

#include "core/charset.h"

namespace lumarith {

NumberId NumberId::operator+(int places) const {
    NumberId later = *this;
    later.index_ += places;
    return later;
}

// Without a first id the following numbers have none either, so callers need not ask.
Clickable operator+(const Clickable& first, int places) {
    return first ? Clickable(*first + places) : std::nullopt;
}

Text::Text(std::string chars, const Clickable& id) : chars_(std::move(chars)) {
    if (id) {
        numbers_.push_back({0, length(), *id});
    }
}

int Text::length() const {
    return columns(chars_);
}

Text& Text::operator+=(const Text& more) {
    // The numbers come before the characters, because `length()` must still be that of the left
    // part. Joining "(" and "12" puts the number at column 1.
    for (const Number& number : more.numbers_) {
        numbers_.push_back({length() + number.column, number.length, number.id});
    }
    chars_ += more.chars_;
    return *this;
}

Text operator+(Text left, const Text& right) {
    left += right;
    return left;
}

std::string linie(int count, char c) {
    return std::string(static_cast<std::size_t>(std::max(count, 0)), c);
}

// A text that is already longer than `length` stays as it is, since `linie` gives nothing for a
// negative count.
Text right_aligned(const Text& text, int length) {
    return linie(length - text.length()) + text;
}

Text zahl_text(double wert, const Clickable& id, int stellen) {
    return {zstr(wert, stellen), id};
}

Text punkt_text(const Vektor& p, const Clickable& first, int stellen) {
    return "(" + zahl_text(p.x, first, stellen) + "/" + zahl_text(p.y, first + 1, stellen) + "/" +
           zahl_text(p.z, first + 2, stellen) + ")";
}

Text punkt_text(TPunkt2 p, const Clickable& first, int stellen) {
    return "(" + zahl_text(p.x, first, stellen) + "/" + zahl_text(p.y, first + 1, stellen) + ")";
}

}  // namespace lumarith
