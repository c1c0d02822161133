/*
 * Declares the info window's widgets as parallel arrays, where one index ties together a heading,
 * its icon and its paragraph.
 */
#pragma once
// Explains a pass: three headed paragraphs with two highlighted words each.
#include <array>

#include "core/TextFormatter.h"
#include "screens/BattlePass/BattlePassFramedWindow.h"

class BattlePassInfoWindow final : public BattlePassFramedWindow {
public:
    std::array<engine::Ref<ui::Image>, 3> m_TitleImages;
    std::array<engine::Ref<ui::Text>, 3> m_TitleTexts;
    std::array<engine::Ref<ui::Image>, 3> m_Icons;
    engine::Ref<ui::Image> m_MiddlePanel;
    std::array<engine::Ref<ui::Text>, 3> m_Descriptions;
    // Opaque yellow by default; SetSkinConfig does not change it, so highlights look alike under
    // each skin.
    engine::Color m_ColorSelectedText{1, 0.85f, 0.2f, 1};

    void InitWindow();
    void SetSkinConfig(const IBattlePassSkin& skin);

private:
    Utility::TextFormatter m_TextFormatter;
};
