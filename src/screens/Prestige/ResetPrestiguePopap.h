#pragma once
// The short note after a prestige: the location's multiplier before and after; it goes by
// itself after two seconds.
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "production/LocationKeys.h"
#include "ui/Windows/Window.h"

class ResetPrestiguePopap final : public Window {
public:
    static constexpr float m_LifeTime = 2.0f;

    // ---- set in the scene ----
    engine::Ref<ui::Text> titleText;
    engine::Ref<ui::Image> titleImage;
    engine::Ref<ui::CanvasGroup> iconIvan;
    engine::Ref<ui::Text> incomOld, incomNew;

    ResetPrestiguePopap& Set(const LocationKey& key);

protected:
    void AtShow() override;
    void AtClose() override;

private:
    tween::TweenPtr m_Timer;
};
