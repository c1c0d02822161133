#pragma once
// Helpers of the manager tests: a manager config with round numbers, seat views and a line
// controller that record what the manager controller tells them, and the neighbours the
// controller reads (research, wallet, equipment, analytics).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../ProductionTestSupport.h"
#include "../ShaftTestSupport.h"
#include "core/Hollin/ApplicationContext.h"
#include "core/Hollin/ClassInfo.h"
#include "FakeBeans.h"
#include "platform/engine/GameObject.h"
#include "production/IProductionController.h"
#include "production/IResearchBoosts.h"
#include "production/Locations.h"
#include "production/Managers/IManagerEquipmentEffects.h"
#include "production/Managers/IManagerHirePriceBonus.h"
#include "production/Managers/IManagerSeat.h"
#include "production/Managers/ManagerBigConfig.h"
#include "production/Managers/ManagerController.h"

namespace managers_tests {

using Utility::Datas::BigIntegerWrapper;

// Every kind of every group, with the same values per rarity:
// Common 2 for 30 s then 120 s, Rarу 3 for 20 s then 60 s, Zedo 4 for 40 s then 100 s,
// Legendary 5 for 60 s then 90 s. Shafts cost 100, 200, 400, then 400; the lift 50; the
// warehouse 60. Every weight table draws Common only, so the pity rules show plainly.
inline nlohmann::json TestConfigJson() {
    const std::map<std::string, std::vector<std::string>> groups{{"Mine", {"MineSpeed", "Sale", "MoveSpeed"}},
                                                                 {"Lift", {"LoadSpeed", "Sale", "MoveSpeed", "CargoAmount"}},
                                                                 {"Trade", {"LoadSpeed", "Sale", "MoveSpeed", "CargoAmount"}}};
    const std::map<std::string, std::string> effects{
        {"MineSpeed", "RssPerSec"}, {"LoadSpeed", "RssPerSec"}, {"Sale", "UpgradeCost"}, {"MoveSpeed", "MoveTime"}, {"CargoAmount", "CargoAmount"}};
    nlohmann::json configs = nlohmann::json::array();
    int id = 0;
    for (const auto& [group, types] : groups)
        for (const auto& type : types)
            configs.push_back({{"group", group},
                               {"type", type},
                               {"effect_type", effects.at(type)},
                               {"influence", "Big"},
                               {"id", id++},
                               {"effect_sprite", "glow_" + type},
                               {"type_params",
                                {{{"rarity", "Common"}, {"effect", 2}, {"active_time", 30}, {"cd_time", 120}},
                                 {{"rarity", "Rary"}, {"effect", 3}, {"active_time", 20}, {"cd_time", 60}},
                                 {{"rarity", "Zedo"}, {"effect", 4}, {"active_time", 40}, {"cd_time", 100}},
                                 {{"rarity", "Legendary"}, {"effect", 5}, {"active_time", 60}, {"cd_time", 90}}}}});
    nlohmann::json looks = nlohmann::json::array();
    for (const char* sex : {"Male", "Female"})
        for (const char* group : {"Mine", "Lift", "Trade"})
            for (const char* rarity : {"Common", "Rary", "Zedo", "Legendary"})
                looks.push_back({{"sex", sex}, {"group", group}, {"rarity", rarity}, {"preafb", std::string("Characters/Managers/") + sex},
                                 {"icon", std::string("icon_") + group}});
    nlohmann::json locations = nlohmann::json::array();
    for (const char* location : {"Location1", "Location2"})
        locations.push_back({{"key", {{"island", "Island1"}, {"location", location}}}, {"configs", "All"}});
    return {{"configs", configs},
            {"view_sets", {{"All", looks}}},
            {"view_location_configs", {{{"island", "Island1"}, {"configs", locations}}}},
            {"names", {{{"id", 0}, {"sex", "Male"}, {"en", "Bram"}}, {{"id", 1}, {"sex", "Female"}, {"en", "Agna"}}}},
            {"mine_hire_price", {100, 200, 400}},
            {"lift_hire_price", {50}},
            {"trade_hire_price", {60}},
            {"managerColors", {{{"rarity", "Common"}, {"sprite", "glow_common"}, {"color", {1, 0.5, 0}}}}},
            {"managerParticle", {{{"type", "MineSpeed"}, {"material", "sparks_mine"}}}},
            {"common_weights", {{{"rarity", "Common"}, {"weight", 1}}}},
            {"rary_weights", {{{"rarity", "Common"}, {"weight", 1}}}},
            {"zedo_weights", {{{"rarity", "Common"}, {"weight", 1}}}}};
}

// A seat that keeps what it was told to show.
class FakeSeat final : public IManagerSeat {
public:
    void Init(const LineKey& line) override { key = line; }
    LineKey Key() const override { return key; }
    std::shared_ptr<IManagerData> Data() const override { return data; }
    void SetManager(std::shared_ptr<IManagerData> manager, const std::string& sprite, Character* character) override {
        data = std::move(manager);
        effectSprite = sprite;
        hasFigure = character != nullptr;
        ++seated;
    }
    void SetFree() override {
        data = nullptr;
        hasFigure = false;
        glow = false;
        ++freed;
    }
    void SetState(TimerState value) override { state = value; }
    void SetEffect(const std::shared_ptr<EffectConfig>&) override { glow = true; }
    void DeactiveEffect() override { glow = false; }
    engine::Event<IManagerSeat&>& OnClick() override { return click; }
    engine::Event<std::shared_ptr<IManagerData>, LineKey>& OnActivated() override { return activated; }

    LineKey key;
    std::shared_ptr<IManagerData> data;
    std::string effectSprite;
    bool hasFigure = false;
    bool glow = false;
    TimerState state = TimerState::Ready;
    int seated = 0, freed = 0;
    engine::Event<IManagerSeat&> click;
    engine::Event<std::shared_ptr<IManagerData>, LineKey> activated;
};

// A line controller with effect groups per line, as the shaft, lift and warehouse
// controllers keep them: an ability's start adds its effect, its end removes its source.
class FakeLines final : public engine::Component, public IProductionController {
public:
    engine::Event<int, int>& OnUpgraded() override { return upgraded; }
    ProductionGroup Group() const override { return ProductionGroup::Mine; }
    Worker* GetWorker(int) override { return nullptr; }
    BigIntegerWrapper GetProductivity(const LocationKey&) override { return BigIntegerWrapper(0); }
    LineUpgradeButton* GetUpgradeButton(int) override { return nullptr; }
    Utility::UIElements::CustomEventTrigger* GetProductionTrigger(int) override { return nullptr; }
    int GetLevelAtLine(int) override { return 0; }
    int GetMaxLevel(int) override { return 0; }
    BigIntegerWrapper GetValueAtLine(int) override { return BigIntegerWrapper(0); }
    std::vector<EffectAtLine> GetAllEffects() override {
        std::vector<EffectAtLine> out;
        for (auto& [line, groups] : lines) {
            std::vector<std::pair<ProdParamType, EffectsGroup>> effects;
            for (auto& [type, group] : groups) effects.emplace_back(type, group);
            out.emplace_back(line, std::move(effects));
        }
        return out;
    }

    void Listen(ManagerController& managers) {
        subscriptions.push_back(managers.OnEffectActivated().Subscribe([this](LineKey line, const ProductionEffect* effect) {
            lines[line][effect->type].SetEffect(*effect);
            activated.push_back({line, effect->type, ""});
        }));
        subscriptions.push_back(managers.OnEffectEnded().Subscribe([this](LineKey line, const ProductionEffect* effect, std::string reason) {
            if (!stubborn) lines[line][effect->type].RemoveAllEffectsOfSource(effect->source);
            ended.push_back({line, effect->type, reason});
        }));
    }
    // The number of effects on the line's parameter.
    std::size_t Count(const LineKey& line, ProdParamType type) { return lines[line][type].effects.size(); }

    struct Call {
        LineKey line;
        ProdParamType type;
        std::string reason;
    };
    std::map<LineKey, std::map<ProdParamType, EffectsGroup>> lines;
    std::vector<Call> activated, ended;
    // A listener that never removes what ends.
    bool stubborn = false;
    engine::Event<int, int> upgraded;
    std::vector<engine::Subscription> subscriptions;
};

class FakeResearch final : public IResearchBoosts, public IManagerHirePriceBonus {
public:
    float GetBoostInteract(TypeBoostInteract type, ProductionGroup) const override {
        auto it = boosts.find(type);
        return it == boosts.end() ? 0.0f : it->second;
    }
    float GetManagerHirePriceBonus(ProductionGroup) const override { return hirePrice; }
    std::map<TypeBoostInteract, float> boosts;
    float hirePrice = 1;
};

// The equipment of a game where no manager wears an item.
class NoEquipment final : public IManagerEquipmentEffects {
public:
    void AddEffect(const IManagerData&) override {}
    void RemoveEffect(const IManagerData&) override {}
    void RemoveAllEffect() override {}
};

// The manager controller takes the research, the wallet and the equipment from its container:
// gives the test's fakes as beans of every container that boots while `fakes` lives (and to
// the Find callers, as Provide does).
// `withEquipment` false leaves the equipment to the game's own class the program registers.
template <typename Wallet, typename Equipment>
void GiveControllerNeighbours(testing_support::FakeBeans& fakes, FakeResearch& research, Wallet& wallet, Equipment& equipment,
                              bool withEquipment = true) {
    fakes.Add<IResearchBoosts, IManagerHirePriceBonus>(research);
    fakes.Add<ISoftCurrencyController>(wallet);
    if (withEquipment) fakes.Add<IManagerEquipmentEffects>(equipment);
}

}  // namespace managers_tests
