/*
 * Builds coloured text in two passes: Colored wraps each highlight in the colour tag, then the
 * finished pieces fill the places in mainText.
 */
#include "core/TextFormatter.h"

#include "core/CompositeFormat.h"
#include "core/RichText.h"

namespace Utility {

std::string TextFormatter::Colored(std::string_view text, const engine::Color& color) const {
    const std::string hex = RichText::ToHex(color, true);
    // The tag format supplies the "#" itself, so {0} takes the hex digits alone and {1} the text.
    return CompositeFormat::Format(m_Constants.FormatColor(), {hex, text});
}

std::string TextFormatter::HighlightText(std::string_view mainText, std::string_view highlightText, const engine::Color& color) const {
    const std::string first = Colored(highlightText, color);
    return CompositeFormat::Format(mainText, {first});
}

std::string TextFormatter::HighlightText(std::string_view mainText, std::string_view highlightText, std::string_view highlightTwoText,
                                         const engine::Color& color) const {
    const std::string first = Colored(highlightText, color);
    const std::string second = Colored(highlightTwoText, color);
    return CompositeFormat::Format(mainText, {first, second});
}

}  // namespace Utility
