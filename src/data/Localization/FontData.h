#pragma once
// Font and layout settings of a localized text, as a scene stores them.
#include <string>

#include "platform/ui/Text.h"

namespace Localization {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct FontData {
    std::string m_Font;  // the font's name; empty: no font, nothing is drawn
    int m_FontSize = 14;
    FontStyle m_FontStyle = FontStyle::Normal;
    bool m_BestFit = false;
    int m_MinSize = 10;
    int m_MaxSize = 40;
    ui::TextAlignment m_Alignment = ui::TextAlignment::TopLeft;
    bool m_AlignByGeometry = false;
    bool m_RichText = true;
    HorizontalWrapMode m_HorizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_VerticalOverflow = VerticalWrapMode::Truncate;
    float m_LineSpacing = 1.0f;

    static FontData defaultFontData() { return {}; }

    // Once the record is read from a scene: sizes into 0..300, the best-fit range around the
    // font size.
    void OnAfterDeserialize();
    void OnBeforeSerialize() {}
};

}  // namespace Localization
