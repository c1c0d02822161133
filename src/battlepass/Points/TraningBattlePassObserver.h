#pragma once
// Progress on the map earns the training pass its points: a first location on an island, a
// further location, a new shaft, a prestige reset.
#include <functional>
#include <memory>

#include "battlepass/Points/BattlePassPointsSettingsConfig.h"
#include "battlepass/Points/IBattlePassCounter.h"
#include "battlepass/Points/IBattlePassObserver.h"
#include "platform/engine/Event.h"
#include "production/LocationKeys.h"

class TraningBattlePassObserver final : public IBattlePassObserver {
public:
    struct Sources {
        engine::Event<LocationKey>* m_OnLocationBuy = nullptr;
        engine::Event<int>* m_OnMineAdded = nullptr;
        engine::Event<LocationKey>* m_ResetPrestigeLocation = nullptr;
        // Bought locations of an island, after the purchase.
        std::function<int(Island)> m_CountBoughtMinesAtIsland;
    };

    // Without settings the observer reports nothing.
    TraningBattlePassObserver(Sources sources, std::shared_ptr<const BattlePassPointsSettingsConfig> settings)
        : m_Sources(std::move(sources)), m_Settings(std::move(settings)) {}

    std::string ID() const override { return "traning_pass"; }
    void StartBattlePass() override;
    void SetSetting(IBattlePassCounter* counter) override { m_Counter = counter; }
    void OffBattlePass() override;

private:
    void Report(int points);
    void OnLocationBuy(const LocationKey& key);

    Sources m_Sources;
    std::shared_ptr<const BattlePassPointsSettingsConfig> m_Settings;
    IBattlePassCounter* m_Counter = nullptr;
    engine::Subscription m_LocationBuy;
    engine::Subscription m_MineAdded;
    engine::Subscription m_Prestige;
};
