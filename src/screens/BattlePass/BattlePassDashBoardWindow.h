#pragma once
// The banner after a new level of a pass; it closes itself after ten seconds of real time.
#include <memory>

#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/BattlePass/IBattlePassSkin.h"
#include "ui/Windows/Window.h"

class BattlePassDashBoardWindow final : public Window {
public:
    static constexpr float m_TimeClose = 10;

    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<ui::Image> m_WindowImage;
    engine::Ref<ui::Image> m_Icon;
    engine::Ref<ui::Image> m_BackGradient;
    engine::Ref<ui::Text> m_Text;

    void InitWindow();
    void SetSkinConfig(const IBattlePassSkin& skin);
    bool HasCloseTimer() const { return m_CloseTimer && m_CloseTimer->IsActive(); }

protected:
    void AtClose() override;
    void OnEnable() override;
    void OnDestroy() override { StopTimer(); }

private:
    void StopTimer();

    tween::TweenPtr m_CloseTimer;
};
