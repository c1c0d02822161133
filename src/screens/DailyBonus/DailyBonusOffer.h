#pragma once
// The daily bonus's card in the shop: its button opens the day cards. Hidden, it takes its
// section of the shop page and that section's tab button with it.
#include <functional>

#include "core/Hollin/ClassInfo.h"
#include "events/DailyBonus/IDailyBonusOffer.h"
#include "platform/engine/Component.h"
#include "platform/ui/Button.h"

class DailyBonusOffer final : public engine::Component, public IDailyBonusOffer {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Button> m_ButtonOpen;
    // The shop section the card stands in, and its tab (both optional).
    engine::Ref<engine::GameObject> m_Section;
    engine::Ref<ui::Button> m_TabButton;

    void InitOffer(std::function<void()> action) override;
    void SetActive() override { Show(true); }
    void SetInactive() override { Show(false); }
    bool IsActive() const override;
    // Raised when the card is shown or hidden, so the page can lay its sections out again.
    engine::Event<bool> OnShownChanged;

private:
    void Show(bool shown);
    std::function<void()> m_Action;
};

HOLLIN_CLASS(DailyBonusOffer, .MonoController().Implements<IDailyBonusOffer>());
