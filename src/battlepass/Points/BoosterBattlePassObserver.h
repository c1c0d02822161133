#pragma once
// Booster activations earn the booster pass the activated booster's price.
#include "battlepass/Points/IBattlePassCounter.h"
#include "battlepass/Points/IBattlePassObserver.h"
#include "platform/engine/Event.h"

class BoosterBattlePassObserver final : public IBattlePassObserver {
public:
    // Null: no boosters in the scene; the pass earns nothing.
    explicit BoosterBattlePassObserver(engine::Event<float>* onBoosterActivate) : m_OnBoosterActivate(onBoosterActivate) {}

    std::string ID() const override { return "booster_pass"; }
    void StartBattlePass() override;
    void SetSetting(IBattlePassCounter* counter) override { m_Counter = counter; }
    void OffBattlePass() override { m_Subscription.Reset(); }

private:
    engine::Event<float>* m_OnBoosterActivate;
    IBattlePassCounter* m_Counter = nullptr;
    engine::Subscription m_Subscription;
};
