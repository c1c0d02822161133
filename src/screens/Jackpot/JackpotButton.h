#pragma once
// The jackpot button on the mine screen, one for both kinds: the plain mole, or the party
// mole during a rob party, with the coin of the location the reward is paid in.
#include <functional>

#include "events/Jackpot/Mechanic/IButtonManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "screens/Jackpot/MoleAnimationController.h"

class JackpotButton final : public engine::Component, public Jackpot::JackpotMechanic::Runtime::IButtonManager {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Button> m_JackpotButton;
    engine::Ref<MoleAnimationController> m_AnimationController;
    engine::Ref<MoleAnimationController> m_AnimationControllerParty;
    engine::Ref<ui::Image> m_CurrencyIcon;

    ui::Image* CurrencyIcon() const { return m_CurrencyIcon.Get(); }
    bool IsShow() const { return m_IsShow; }

    void Init(std::function<void()> clickCallback) override;
    void ShowButton(bool party) override;
    void HideButton(bool party) override;
    void SetInteractable(bool interactable) override;
    void HideFunnyButton(bool party) override;

protected:
    void OnDestroy() override { m_OnLocationChange = {}; }

private:
    MoleAnimationController* Mole(bool party) const { return (party ? m_AnimationControllerParty : m_AnimationController).Get(); }
    void RefreshIcon();
    std::function<void()> HideCompletion();

    bool m_IsShow = false;
    std::function<void()> m_ClickCallback;
    bool m_WasInitialized = false;
    engine::Subscription m_OnLocationChange;
};

