#pragma once
// The booster card of the boosters window and of the activation popup: it grows out of the
// tapped card and, when the player goes on, sends the booster flying into its active slot.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

class ActivateBoosterTween final : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<engine::GameObject> m_CardTransform;
    engine::Ref<engine::GameObject> m_BoosterOnCard;
    std::vector<engine::Ref<engine::GameObject>> m_DescriptionsOnCard;
    engine::Ref<engine::GameObject> m_BoosterFly;
    engine::Ref<engine::GameObject> m_BoosterActivated;
    engine::Ref<ui::CanvasGroup> m_BlueCard;
    engine::Ref<engine::GameObject> m_ActivatePanel;
    engine::Ref<ui::Image> m_BackImage;  // optional dimmer

    std::function<void()> OnActivateCallback;

    void PlayShowTween(engine::Vector3 startPos);
    // Ignored while the booster is flying; `onCallback` runs when it lands.
    void PlayActivateTween(std::function<void()> onCallback);
    bool IsFlying() const { return m_FlyTween && m_FlyTween->IsPlaying(); }

protected:
    void OnDestroy() override;

private:
    tween::TweenPtr BuildCardShow(float d);
    tween::TweenPtr BuildFlight(float d);
    void StartIdle();

    tween::TweenPtr m_ShowTween, m_FlyTween, m_IdleTween;
};
