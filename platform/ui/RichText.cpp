/*
 * Turns tagged text into runs of uniformly styled characters. Parse scans once, collecting plain
 * characters in a pending buffer; each recognised tag flushes that buffer under the style in force
 * and then changes the style. Bold and italic are nesting counters, while size and colour keep
 * stacks of the values to return to. Strip reuses Parse, so both agree on what counts as a tag.
 */
#include "platform/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <utility>

namespace ui {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

// Succeeds only if the whole view is a number, so "12abc" gives nothing. std::from_chars takes a
// leading minus but no leading plus, which is why the size tag strips '+' before calling.
std::optional<float> ParseFloat(std::string_view v) {
    float out = 0;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    if (ec != std::errc{} || ptr != v.data() + v.size()) return std::nullopt;
    return out;
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// One saved entry for the size or colour stack. Each closing tag reads back only its own field, so
// the two kinds may overlap without disturbing each other.
struct Style {
    float size;
    bool bold;
    bool italic;
    engine::Color color;
};

}  // namespace

std::optional<engine::Color> RichText::ParseColor(std::string_view value) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        std::vector<int> digits;
        for (char c : hex) {
            int d = Hex(c);
            if (d < 0) return std::nullopt;
            digits.push_back(d);
        }
        auto channel = [&](std::size_t i, bool shortForm) {
            // A short digit is doubled: 'f' is 15 * 17 = 255 and '8' is 136, the same as "88". The
            // long form joins two digits, so "80" is 128.
            return shortForm ? (digits[i] * 17) / 255.f : (digits[2 * i] * 16 + digits[2 * i + 1]) / 255.f;
        };
        if (digits.size() == 3 || digits.size() == 4) {
            return engine::Color{channel(0, true), channel(1, true), channel(2, true), digits.size() == 4 ? channel(3, true) : 1.f};
        }
        if (digits.size() == 6 || digits.size() == 8) {
            return engine::Color{channel(0, false), channel(1, false), channel(2, false), digits.size() == 8 ? channel(3, false) : 1.f};
        }
        return std::nullopt;
    }
    static const std::pair<const char*, engine::Color> names[] = {
        {"black", {0, 0, 0, 1}},        {"white", {1, 1, 1, 1}},     {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},        {"blue", {0, 0, 1, 1}},      {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.5f, 0, 1}},    {"purple", {0.63f, 0.13f, 0.94f, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"cyan", {0, 1, 1, 1}},     {"magenta", {1, 0, 1, 1}},
    };
    std::string name = Lower(value);
    for (auto& [n, c] : names)
        if (name == n) return c;
    return std::nullopt;
}

std::vector<TextRun> RichText::Parse(std::string_view text, float fontSize, engine::Color color, bool bold, bool italic) {
    std::vector<TextRun> runs;
    std::vector<Style> sizes, colors;
    // A base style counts as one open level, so a lone </b> in text that starts bold turns bold
    // off.
    int boldDepth = bold ? 1 : 0, italicDepth = italic ? 1 : 0;
    float size = fontSize;
    engine::Color current = color;
    std::string pending;

    auto flush = [&] {
        if (pending.empty()) return;
        TextRun run{std::move(pending), size, boldDepth > 0, italicDepth > 0, current};
        // A moved-from string has no guaranteed content, so it is cleared before more text is
        // collected.
        pending.clear();
        // Tags that cancel out, as in "a<b></b>c", leave equal styles on both sides, and the text
        // joins the previous run.
        if (!runs.empty()) {
            TextRun& last = runs.back();
            if (last.fontSize == run.fontSize && last.bold == run.bold && last.italic == run.italic && last.color == run.color) {
                last.text += run.text;
                return;
            }
        }
        runs.push_back(std::move(run));
    };

    // Applies one tag; false when it is not a tag we know, so it is shown as text.
    auto apply = [&](std::string_view tag) -> bool {
        std::string_view name = tag, value;
        if (auto eq = tag.find('='); eq != std::string_view::npos) {
            name = tag.substr(0, eq);
            value = tag.substr(eq + 1);
        }
        std::string n = Lower(name);
        // The tag must carry no value: "<b=1>" falls through to the end and is shown as text.
        if (n == "b" && value.empty()) { flush(); ++boldDepth; return true; }
        if (n == "/b") { flush(); if (boldDepth > 0) --boldDepth; return true; }
        if (n == "i" && value.empty()) { flush(); ++italicDepth; return true; }
        if (n == "/i") { flush(); if (italicDepth > 0) --italicDepth; return true; }
        if (n == "size" && !value.empty()) {
            value = Unquote(value);
            float next = size;
            if (!value.empty() && value.back() == '%') {
                auto v = ParseFloat(value.substr(0, value.size() - 1));
                // Failing before the flush leaves the style and the stacks untouched, so the tag
                // can be shown literally.
                if (!v) return false;
                // Percentages apply to the size in force, so they compound when nested: 50% inside
                // 50% of 40 gives 10.
                next = size * *v / 100.f;
            } else {
                if (value.size() > 2 && Lower(value.substr(value.size() - 2)) == "px") value = value.substr(0, value.size() - 2);
                bool relative = value.front() == '+' || value.front() == '-';
                auto v = ParseFloat(value.front() == '+' ? value.substr(1) : value);
                if (!v) return false;
                // With 36 in force, "+4" gives 40, "-6" gives 30 and "20" gives 20. A minus sign
                // therefore means a step down, not a negative size.
                next = relative ? size + *v : *v;
            }
            if (next < 0) next = 0;
            // Flushing must come before the size changes, because flush stamps the pending text
            // with the current values.
            flush();
            sizes.push_back({size, false, false, current});
            size = next;
            return true;
        }
        if (n == "/size") {
            flush();
            if (!sizes.empty()) {
                size = sizes.back().size;
                sizes.pop_back();
            } else {
                // An unmatched closing tag returns to the size the caller passed in.
                size = fontSize;
            }
            return true;
        }
        if (n == "color" && !value.empty()) {
            auto c = ParseColor(value);
            if (!c) return false;
            flush();
            colors.push_back({size, false, false, current});
            current = *c;
            return true;
        }
        if (n == "/color") {
            flush();
            if (!colors.empty()) {
                current = colors.back().color;
                colors.pop_back();
            } else {
                current = color;
            }
            return true;
        }
        return false;
    };

    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            // Without a later '>' the '<' is ordinary text.
            auto close = text.find('>', i + 1);
            if (close != std::string_view::npos && apply(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        // After an unknown tag only the '<' is consumed, so scanning resumes right behind it. In
        // "<x<b>" the first attempt sees "x<b" and fails, yet the <b> inside is still applied.
        pending += text[i++];
    }
    flush();
    return runs;
}

// Size and colour affect only how the text is split into runs, so placeholder values do here.
// Unknown tags stay in the result, as they do on screen.
std::string RichText::Strip(std::string_view text) {
    std::string out;
    for (auto& run : Parse(text, 1, {})) out += run.text;
    return out;
}

}  // namespace ui
