#pragma once
// Rich-text tags of the text component.
#include <string>
#include <string_view>

#include "core/TextUtility.h"
#include "platform/engine/Math.h"

class RichText {
public:
    static std::string Bold(std::string_view text) { return TextUtility::Concat({"<b>", text, "</b>"}); }
    static std::string Italic(std::string_view text) { return TextUtility::Concat({"<i>", text, "</i>"}); }
    static std::string Size(std::string_view text, int size) {
        return TextUtility::Concat({"<size=", std::to_string(size), ">", text, "</size>"});
    }
    static std::string Color(std::string_view text, std::string_view hex) { return TextUtility::Concat({"<color=#", hex, ">", text, "</color>"}); }
    // The colour as RRGGBB, without alpha.
    static std::string Color(std::string_view text, const engine::Color& color) { return Color(text, ToHex(color, false)); }

    // Upper-case hexadecimal RRGGBB or RRGGBBAA; each channel is rounded to 0..255.
    static std::string ToHex(const engine::Color& color, bool withAlpha);
};
