#pragma once
// The mole of the jackpot button: it pops up, dives back, or leaves with a merry spin once
// its reward is collected. The animator's hide clips call CompleteHide when they end.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/ui/Animator.h"

class MoleAnimationController final : public engine::Component, public ui::IAnimationEventReceiver {
public:
    static constexpr const char* HideTrigger = "Hide";
    static constexpr const char* FunnyHideTrigger = "FunnyHide";
    static constexpr const char* ResetTrigger = "Reset";
    static constexpr const char* CompleteHideEvent = "CompleteHide";

    // ---- set in the scene ----
    engine::Ref<ui::Animator> m_Animator;

    void Show();
    void Hide(std::function<void()> callback);
    void HideFunny(std::function<void()> callback);
    // The end of a hide clip: the stored callback, once.
    void CompleteHide();

    bool WasHide() const { return m_WasHide; }

    void OnAnimationEvent(const ui::AnimationEvent& event) override;

protected:
    // The clips move the mole itself: it sinks as it hides and spins as it leaves merrily.
    void LateUpdate() override;

private:
    void StartHide(const char* trigger, std::function<void()> callback);

    std::function<void()> m_CompleteCallback;
    bool m_WasHide = false;
};

