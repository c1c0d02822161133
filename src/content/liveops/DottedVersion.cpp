/*
 * Splits a version text at its dots into numbers, leaving -1 in unused places: "1.4" becomes {1,
 * 4, -1, -1}.
 */
#include "content/liveops/DottedVersion.h"

#include <charconv>

namespace ForceUpdate {

std::optional<DottedVersion> DottedVersion::Parse(std::string_view text) {
    DottedVersion version;
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // An empty part covers "", "1..4" and "1.4."; the count test stops a fifth part before it
        // is written past the array; nine digits at most keep from_chars from overflowing.
        if (part.empty() || count == version.m_Parts.size() || part.size() > 9) return std::nullopt;
        for (char c : part)
            if (c < '0' || c > '9') return std::nullopt;
        long long value = 0;
        std::from_chars(part.data(), part.data() + part.size(), value);
        version.m_Parts[count++] = value;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (count < 2) return std::nullopt;
    return version;
}

}  // namespace ForceUpdate
