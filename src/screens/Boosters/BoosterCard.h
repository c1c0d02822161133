#pragma once
// One card of the boosters window: an owned booster that can be used, one of today's pool
// that can be bought, an instant-cash booster, or a running booster with its countdown.
#include <functional>

#include "core/Timer/TweenTimer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/Boosters/BoosterDescription.h"

class BoosterCard final : public engine::Component {
public:
    static constexpr const char* m_BackSprite = "booster_card";
    static constexpr const char* m_ActiveBackSprite = "booster_card_active";
    static constexpr const char* m_BuyKey = "Booster_Buy";
    static constexpr const char* m_ActiveKey = "Booster_Active";

    // ---- set in the scene ----
    engine::Ref<ui::Image> back;
    engine::Ref<ui::Image> icon;
    engine::Ref<ui::Image> icon_small;
    engine::Ref<ui::Text> valueText;
    engine::Ref<engine::GameObject> valuePlate;
    engine::Ref<ui::Text> countText;
    engine::Ref<ui::Text> timeText;
    engine::Ref<ui::Button> button;

    BoosterDescriptionPtr description;
    engine::Event<BoosterCard*> OnClick;
    // The running countdown of the card reached its end.
    engine::Event<BoosterCard*> OnActiveTimerEnd;
    // Set by the pool that made the card.
    std::function<void(BoosterCard*)> ReturnInPool;

    int Count() const { return description ? description->Count() : 0; }
    bool IsActiveLook() const { return m_Active; }
    void SetNotActiveDesctiption(const BoosterDescriptionPtr& desc);
    void SetActiveDesctiption(const BoosterDescriptionPtr& desc);

protected:
    void Awake() override;
    void OnDestroy() override { m_Timer.KillTimer(); }

private:
    void ShowCommon(const BoosterDescription& desc);
    void WriteTimeLeft();

    TweenTimer m_Timer;
    bool m_Active = false;
};
