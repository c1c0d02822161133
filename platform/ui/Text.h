#pragma once
// A text element: a string with rich-text tags, drawn in its rectangle with an alignment.
// Its preferred size comes from the installed text measurer.
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/RichText.h"

namespace ui {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct TextLine {
    std::vector<TextRun> runs;
    std::vector<float> runX;  // left edge of each run from the line's start
    float width = 0;
    float height = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    float width = 0;   // widest line
    float height = 0;  // all lines
};

class Text : public Graphic, public ILayoutElement {
public:
    ENGINE_CLONEABLE(Text)

    float fontSize = 36;
    TextAlignment alignment = TextAlignment::TopLeft;
    bool richText = true;
    bool enableWordWrapping = true;
    bool bold = false;
    bool italic = false;

    const std::string& GetText() const { return m_Text; }
    // Virtual: a text that composes its own content (a localized one) may ignore it.
    virtual void SetText(std::string text) { m_Text = std::move(text); }
    // What the player reads: the text without its tags.
    std::string GetParsedText() const;
    std::vector<TextRun> GetRuns() const;

    // Lines broken at `maxWidth` (at spaces, or anywhere in a word longer than a line);
    // 0 or less breaks only at line feeds.
    TextLayout Layout(float maxWidth) const;
    // The lines as drawn in the current rectangle.
    TextLayout LayoutInRect() const;

    float GetPreferredWidth() const;
    // With word wrapping, the height at the rectangle's current width.
    float GetPreferredHeight() const;

    float MinSize(int) const override { return 0; }
    float PreferredSize(int axis) const override { return axis == 0 ? GetPreferredWidth() : GetPreferredHeight(); }
    float FlexibleSize(int) const override { return -1; }

private:
    std::string m_Text;
};

}  // namespace ui
