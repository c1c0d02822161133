/*
 * Gives a span of columns that can be compared, printed and used as a key in unordered containers.
 */
#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "core/TextUtility.h"

namespace CSVParser {

// A column span, both ends included.
struct Size {
    int start = 0;
    int end = 0;

    constexpr Size() = default;
    constexpr Size(int start_, int end_) : start(start_), end(end_) {}
    // Columns 2 to 4 give 3; a default span runs from 0 to 0, so it counts one column, not none.
    constexpr int Length() const { return end - start + 1; }
    // "(start:end)".
    std::string ToString() const { return TextUtility::Concat({"(", std::to_string(start), ":", std::to_string(end), ")"}); }
    constexpr bool operator==(const Size&) const = default;
};

// Seed and value are mixed differently, so order matters and spans such as 1:2 and 2:1 tend to
// hash apart.
inline std::size_t HashCombine(std::size_t seed, std::size_t value) { return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2)); }

}  // namespace CSVParser

template <>
struct std::hash<CSVParser::Size> {
    std::size_t operator()(const CSVParser::Size& s) const noexcept {
        return CSVParser::HashCombine(std::hash<int>{}(s.start), std::hash<int>{}(s.end));
    }
};
