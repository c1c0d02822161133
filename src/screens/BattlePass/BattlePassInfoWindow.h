#pragma once
// Explains a pass: three headed paragraphs with two highlighted words each.
#include <array>

#include "core/TextFormatter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/BattlePass/IBattlePassSkin.h"
#include "ui/Windows/Window.h"

class BattlePassInfoWindow final : public Window {
public:
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<ui::Image> m_WindowImage;
    engine::Ref<ui::Image> m_HeaderImage;
    engine::Ref<ui::Text> m_HeaderText;
    std::array<engine::Ref<ui::Image>, 3> m_TitleImages;
    std::array<engine::Ref<ui::Text>, 3> m_TitleTexts;
    std::array<engine::Ref<ui::Image>, 3> m_Icons;
    engine::Ref<ui::Image> m_MiddlePanel;
    std::array<engine::Ref<ui::Text>, 3> m_Descriptions;
    engine::Color m_ColorSelectedText{1, 0.85f, 0.2f, 1};

    void InitWindow();
    void SetSkinConfig(const IBattlePassSkin& skin);

protected:
    void AtInit() override {}
    void AtShow() override { GetGameObject()->SetActive(true); }
    void AtClose() override { GetGameObject()->SetActive(false); }

private:
    Utility::TextFormatter m_TextFormatter;
};
