/*
 * Converts UTF-8 to QString by length, without needing a terminating zero.
 */
#pragma once

#include <string_view>

#include <QString>

namespace lumarith {

inline QString qt(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace lumarith
