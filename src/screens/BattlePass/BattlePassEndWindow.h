#pragma once
// Tells the player a pass has ended; its close callback announces what the end collected.
#include <functional>

#include "screens/BattlePass/BattlePassFramedWindow.h"

class BattlePassEndWindow final : public BattlePassFramedWindow {
public:
    engine::Ref<ui::Button> m_OkButton;
    engine::Ref<ui::Image> m_Gradient;
    engine::Ref<ui::Image> m_Shine;
    engine::Ref<ui::Text> m_Description;
    engine::Ref<ui::Text> m_ButtonText;

    void InitWindow();
    void SetSkinConfig(const IBattlePassSkin& skin);
    void SetCloseCallback(std::function<void()> action) { m_CloseCallback = std::move(action); }

protected:
    void AtClose() override;

private:
    std::function<void()> m_CloseCallback;
};
