#pragma once
#include <string>

class TextConstants {
public:
    // The font material's colour property for the text underlay.
    const std::string& UnderlayColorKey() const { return m_UnderlayColorKey; }
    const std::string& FormatColor() const { return m_FormatColor; }

private:
    std::string m_UnderlayColorKey = "_UnderlayColor";
    std::string m_FormatColor = "<color=#{0}>{1}</color>";
};
