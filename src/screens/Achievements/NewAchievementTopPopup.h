#pragma once
// The small popup at the top of the screen that announces a step the moment it is reached:
// it grows in, waits and shrinks away. A new announcement cuts the running one off.
#include <memory>
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/Achievements/IAchievementScreens.h"

class NewAchievementTopPopup final : public engine::Component, public PlayerTask::IAchievementTopPopup {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Image> m_Icon;
    engine::Ref<ui::Image> m_Background;  // its alpha is animated
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<ui::Text> m_Text;
    engine::Ref<engine::GameObject> m_Scalable;
    float m_ShowTime = 0.2f;
    float m_WaitTime = 2.f;

    NewAchievementTopPopup& SetIcon(const std::string& sprite);
    NewAchievementTopPopup& SetText(const std::string& text);
    void Show();
    // The player's close button.
    void Close();

    void Announce(const std::string& iconSprite, const std::string& text) override { SetIcon(iconSprite).SetText(text).Show(); }

protected:
    void OnDestroy() override;

private:
    void StopAnimation();
    void SetLook(float alpha, float scale);
    float BackgroundAlpha() const { return m_Background ? m_Background->color.a : 0.f; }

    std::shared_ptr<tween::Sequence> m_Tween;
};

HOLLIN_CLASS(NewAchievementTopPopup, .MonoController().Implements<PlayerTask::IAchievementTopPopup>());
