#pragma once
// The rich-text tags of the game's texts: <b>, <i>, <size=N> (also N%, +N, -N) and
// <color=#RRGGBB[AA]> or a colour name, each closed by its </tag>. Anything else in angle
// brackets is shown as it is.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace ui {

struct TextRun {
    std::string text;
    float fontSize = 36;
    bool bold = false;
    bool italic = false;
    engine::Color color{};
    bool operator==(const TextRun&) const = default;
};

class RichText {
public:
    // Runs of text with their style, in order; neighbouring runs of one style are merged.
    static std::vector<TextRun> Parse(std::string_view text, float fontSize, engine::Color color, bool bold = false, bool italic = false);
    // The text the player reads, without the tags.
    static std::string Strip(std::string_view text);
    // "#RGB", "#RRGGBB", "#RRGGBBAA" or a name (red, green, blue, white, black, yellow, ...).
    static std::optional<engine::Color> ParseColor(std::string_view value);
};

}  // namespace ui
