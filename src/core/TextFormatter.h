#pragma once
#include <string>
#include <string_view>

#include "core/TextConstants.h"
#include "platform/engine/Math.h"

namespace Utility {

// Highlights parts of a localized text in a colour.
class TextFormatter {
public:
    // mainText is a format; {0} becomes highlightText in the colour (RRGGBBAA).
    std::string HighlightText(std::string_view mainText, std::string_view highlightText, const engine::Color& color) const;
    // The same with {1} as a second highlighted text in the same colour.
    std::string HighlightText(std::string_view mainText, std::string_view highlightText, std::string_view highlightTwoText,
                              const engine::Color& color) const;

private:
    std::string Colored(std::string_view text, const engine::Color& color) const;
    TextConstants m_Constants;
};

}  // namespace Utility
