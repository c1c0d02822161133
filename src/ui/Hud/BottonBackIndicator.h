#pragma once
// The booster strip of the HUD: the multiplier of the running boosters and the time left of
// the one that ends first, counting down; hidden while no booster runs.
#include <vector>

#include "core/Timer/TweenTimer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

class BottonBackIndicator final : public engine::Component {
public:
    // ---- set in the scene ----
    std::vector<engine::Ref<ui::Text>> multipliers;
    std::vector<engine::Ref<ui::Text>> timesLeft;
    std::vector<engine::Ref<engine::GameObject>> backgrounds;

    // Listens to the boosters; once, from the indicator row's start-up.
    void Init();
    void SetTimer(float multiplier, float seconds);
    float TimeLeft() const { return m_Timer.TimeLeft(); }

protected:
    void OnDestroy() override { m_Timer.KillTimer(); }

private:
    void ShowBackgrounds(bool shown);
    void WriteTimeLeft(float seconds);

    TweenTimer m_Timer;
    engine::Subscription m_Subscription;
};
