#pragma once
// Tells the player a pass has ended; its close callback announces what the end collected.
#include <functional>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/BattlePass/IBattlePassSkin.h"
#include "ui/Windows/Window.h"

class BattlePassEndWindow final : public Window {
public:
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<ui::Button> m_OkButton;
    engine::Ref<ui::Image> m_WindowImage;
    engine::Ref<ui::Image> m_HeaderImage;
    engine::Ref<ui::Image> m_TopImage;
    engine::Ref<ui::Image> m_Pattern;
    engine::Ref<ui::Image> m_BottomImage;
    engine::Ref<ui::Image> m_Gradient;
    engine::Ref<ui::Image> m_Shine;
    engine::Ref<ui::Text> m_HeaderText;
    engine::Ref<ui::Text> m_Description;
    engine::Ref<ui::Text> m_ButtonText;

    void InitWindow();
    void SetSkinConfig(const IBattlePassSkin& skin);
    void SetCloseCallback(std::function<void()> action) { m_CloseCallback = std::move(action); }

protected:
    void AtInit() override {}
    void AtShow() override { GetGameObject()->SetActive(true); }
    void AtClose() override;

private:
    std::function<void()> m_CloseCallback;
};
