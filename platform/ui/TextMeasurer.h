#pragma once
// How wide a piece of text is and how tall its lines are. The front end plugs in its font;
// without one a simple estimate serves headless runs and tests.
#include <memory>
#include <string_view>

#include "platform/engine/Event.h"

namespace ui {

struct TextStyle {
    float fontSize = 36;
    bool bold = false;
    bool italic = false;
};

class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    virtual float Width(std::string_view utf8, const TextStyle& style) = 0;
    virtual float LineHeight(const TextStyle& style) = 0;
};

// Every character (code point) is 0.5 of the font size wide, bold ones 0.55; lines are 1.2
// of the font size tall.
class DefaultTextMeasurer : public ITextMeasurer {
public:
    float Width(std::string_view utf8, const TextStyle& style) override;
    float LineHeight(const TextStyle& style) override;
};

class TextMeasurer {
public:
    static ITextMeasurer& Get();
    // nullptr puts the default back.
    static void Set(std::shared_ptr<ITextMeasurer> measurer);
    // Raised after Set: every font measures differently now, so texts that keep sizes of
    // their own must drop them.
    static engine::Event<>& OnChanged();
};

std::size_t CountCodePoints(std::string_view utf8);

}  // namespace ui
