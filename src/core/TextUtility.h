#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

class TextUtility {
public:
    // The parts one after another, in one allocation.
    static std::string Concat(std::initializer_list<std::string_view> parts) {
        std::size_t size = 0;
        for (auto p : parts) size += p.size();
        std::string out;
        out.reserve(size);
        for (auto p : parts) out.append(p);
        return out;
    }
    // `text` without any occurrence of `value`; unchanged when it has none (or value is empty).
    static std::string FindAndRemove(std::string_view text, std::string_view value) { return Replace(text, value, {}); }
    // Every occurrence of `from` replaced by `to`, left to right.
    static std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
        if (from.empty()) return std::string(text);
        std::string out;
        out.reserve(text.size());
        std::size_t start = 0;
        for (std::size_t at; (at = text.find(from, start)) != std::string_view::npos; start = at + from.size()) {
            out.append(text, start, at - start);
            out.append(to);
        }
        out.append(text, start, std::string_view::npos);
        return out;
    }
};
