#pragma once
// What a production master reads beside its lines, each standing in neutral (no booster, ad,
// achievement, card, research or passive boost adds anything, no manager is placed, the scene
// has no lines), for a test that wires a real master over a few real neighbours: the master
// takes them through injected fields, so the container must hold one of each.
//
//   production_tests::IncomeNeighbours m_Neighbours;            // before the FakeBeans
//   m_Neighbours.GiveAllBut<IBoosterController>(m_Fakes);        // the test's booster is real
//   m_Context = Wire({boosters, m_Neighbours.HardPrices(), master});
//
// The shafts' hard prices come as the game's class, a component of the container
// (`HardPrices()`), which reads the configs provider the container must also hold.
#include <string>
#include <type_traits>

#include "FakeBeans.h"
#include "production/IProductionControllersContainer.h"
#include "production/Interfaces/IAchievementController.h"
#include "production/Interfaces/IAdsBonusController.h"
#include "production/Interfaces/IBoosterController.h"
#include "production/Interfaces/ICardsCollection.h"
#include "production/Interfaces/IManagerController.h"
#include "production/Interfaces/IPassiveBoostController.h"
#include "production/Interfaces/IResearchLocationBonus.h"
#include "production/ShaftHardPrice/ShaftHardPriceController.h"
#include "RegisteredComponent.h"

namespace production_tests {

namespace neutral {
class Lines final : public IProductionControllersContainer {
public:
    IProductionController* GetProductionController(ProductionGroup) override { return nullptr; }
};
class Boosters final : public IBoosterController {
public:
    float Effect() const override { return 1; }
    double GetBonusForTimeRegion(const DateTime&, float) const override { return 1; }
    engine::Event<float>& OnEffectChange() override { return effect; }
    engine::Event<float, float>& OnEffectChangeWithTime() override { return effectWithTime; }
    engine::Event<float> effect;
    engine::Event<float, float> effectWithTime;
};
class Ads final : public IAdsBonusController {
public:
    float GetLocationBonus(const LocationKey&) const override { return 1; }
    double GetBonusForTimeRegion(const LocationKey&, const DateTime&, float) const override { return 1; }
    engine::Event<>& OnLocatalAds() override { return changed; }
    engine::Event<> changed;
};
class Achievements final : public IAchievementController {
public:
    float GetTotalBonus() const override { return 0; }
    engine::Event<>& OnNewLevelEvent() override { return levelled; }
    engine::Event<> levelled;
};
class Managers final : public IManagerController {
public:
    bool HasPlacedManager(const LineKey&) const override { return false; }
    bool HasPlacedManager(const LocationKey&, const LineKey&) const override { return false; }
    engine::Event<LineKey, const ProductionEffect*>& OnEffectActivated() override { return activated; }
    engine::Event<LineKey, const ProductionEffect*, std::string>& OnEffectEnded() override { return ended; }
    engine::Event<LineKey, bool>& OnManagerPlaced() override { return placed; }
    void RemoveAllEffects() override {}
    void ResetPrestige(const LocationKey&) override {}
    engine::Event<LineKey, const ProductionEffect*> activated;
    engine::Event<LineKey, const ProductionEffect*, std::string> ended;
    engine::Event<LineKey, bool> placed;
};
class Cards final : public ICardsCollection {
public:
    float GetPassiveBonus() const override { return 1; }
    engine::Event<CharacterKey>& OnCardSelected() override { return selected; }
    engine::Event<CharacterKey>& OnCardLevelUp() override { return levelled; }
    engine::Event<CharacterKey> selected, levelled;
};
class Research final : public IResearchLocationBonus {
public:
    float GetLocationProductionBonus(const LocationKey&) const override { return 1; }
};
class PassiveBoosts final : public IPassiveBoostController {
public:
    float GetBoostIncrement(ProdParamType, const LineKey&) const override { return 0; }
    float GetBoostAtLocation(PassiveBoostType, const LocationKey&) const override { return 0; }
    float GetBoostAtLocation(PassiveBoostType, const LineKey&, const LocationKey&) const override { return 0; }
    float GetBoostAtIsland(PassiveBoostType, Island) const override { return 0; }
};
}  // namespace neutral

class IncomeNeighbours {
public:
    // Gives a neutral stand-in as the bean of every interface the master reads but those
    // listed, which the test's container holds for real.
    template <typename... Real>
    void GiveAllBut(testing_support::FakeBeans& fakes) {
        GiveUnless<IProductionControllersContainer, Real...>(fakes, m_Lines);
        GiveUnless<IBoosterController, Real...>(fakes, m_Boosters);
        GiveUnless<IAdsBonusController, Real...>(fakes, m_Ads);
        GiveUnless<IAchievementController, Real...>(fakes, m_Achievements);
        GiveUnless<IManagerController, Real...>(fakes, m_Managers);
        GiveUnless<ICardsCollection, Real...>(fakes, m_Cards);
        GiveUnless<IResearchLocationBonus, Real...>(fakes, m_Research);
        GiveUnless<IPassiveBoostController, Real...>(fakes, m_Passive);
    }
    // The shafts' hard prices are the game's own class, to which the master hands its income.
    CoreGameplay::ShaftHardPrice::ShaftHardPriceController* HardPrices() {
        if (!m_HardPrices)
            m_HardPrices = testing_support::MakeRegistered<CoreGameplay::ShaftHardPrice::ShaftHardPriceController>("ShaftHardPriceController");
        return m_HardPrices;
    }

private:
    template <typename Interface, typename... Real, typename Fake>
    static void GiveUnless(testing_support::FakeBeans& fakes, Fake& fake) {
        if constexpr (!(std::is_same_v<Interface, Real> || ...)) fakes.Add<Interface>(fake);
    }

    neutral::Lines m_Lines;
    neutral::Boosters m_Boosters;
    neutral::Ads m_Ads;
    neutral::Achievements m_Achievements;
    neutral::Managers m_Managers;
    neutral::Cards m_Cards;
    neutral::Research m_Research;
    neutral::PassiveBoosts m_Passive;
    CoreGameplay::ShaftHardPrice::ShaftHardPriceController* m_HardPrices = nullptr;
};

}  // namespace production_tests
