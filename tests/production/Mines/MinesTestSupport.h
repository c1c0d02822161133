#pragma once
// The mines of a location as the game scene holds them, and locations whose shafts have
// tables the tests choose.
#include <map>
#include <memory>
#include <vector>

#include "../ProductionTestSupport.h"
#include "../ShaftTestSupport.h"
#include "FakeBeans.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "production/ILocationsViewCollector.h"
#include "production/LocationConfig.h"
#include "production/Mines/MinesController.h"
#include "production/Mines/MinesPrefab.h"
#include "production/Interfaces/IHardCurrencyController.h"
#include "production/ShaftHardPrice/ShaftHardPriceController.h"

namespace mines_tests {

using Utility::Datas::BigIntegerWrapper;

class FakeHardWallet final : public IHardCurrencyController {
public:
    bool CanBuy(const BigIntegerWrapper& price) const override { return money >= price; }
    void Buy(const BigIntegerWrapper& price, const std::string& type, const std::string& item) override {
        if (money < price) {
            missing.push_back(price - money);
            return;
        }
        money -= price;
        charged.push_back(price);
        spentOn.push_back(type + "/" + item);
        changed.Invoke(money);
    }
    engine::Event<const Utility::Datas::IReadOnlyBigIntegerWrapper&>& AfterChangeValueEvent() override { return changed; }
    BigIntegerWrapper money;
    std::vector<BigIntegerWrapper> charged, missing;
    std::vector<std::string> spentOn;
    engine::Event<const Utility::Datas::IReadOnlyBigIntegerWrapper&> changed;
};

// Hands every location the shaft view of the line tests: walks of 2 s at the table's speed.
class FakeViewCollector final : public ILocationsViewCollector {
protected:
    std::shared_ptr<const void> GetLocationViewAssetOfType(std::type_index type, const std::string&) override {
        if (type != typeid(MineViewConfig)) return nullptr;
        return shaft_tests::MakeGroup(shaft_tests::MakeTable({{0, 1, 1, 1, 1}}))->ViewConfig();
    }
};

// A location whose shaft i costs 10 x (i + 1) to open; each level has `workers` miners that
// dig `cargo` in 2 s and walk 2 s each way: cargo / 6 per miner and second.
inline std::shared_ptr<LocationConfig> MakeLocation(const LocationKey& key, double cargo = 12, double workers = 3, int rows = 10) {
    auto config = std::make_shared<LocationConfig>();
    config->location = key;
    LocationConfig::LineConfigs lines;
    for (int shaft = 0; shaft < MinesController::m_MaxMinesCount; ++shaft) {
        std::vector<std::array<double, 5>> table;
        for (int level = 0; level < rows; ++level) table.push_back({10.0 * (shaft + 1) * (level + 1), 2, cargo / 2, cargo, workers});
        lines.push_back(shaft_tests::MakeTable(table, LineKey::Mine(shaft), key));
    }
    config->SetProdConfigs(&lines);
    auto milestones = std::make_shared<BigUpdateConfig>();
    milestones->group = ProductionGroup::Mine;
    milestones->big_update_levels = {5};
    milestones->reward_by_prestige = {1};
    milestones->skin_update_levels = {};
    config->big_updates.push_back(milestones);
    config->m_AssetNamesCollection.m_AssetNamesByGroup = {{{"mines/"}, ProductionGroup::Mine}};
    return config;
}

struct MinesScene {
    MinesController* controller = nullptr;
    BuyMineBlock* block = nullptr;
    BuyMineButton* soft = nullptr;
    BuyMineButton* hard = nullptr;
    std::vector<MineLine*> shafts;
};

// The scene's mines, with a purchase animation of 1 s.
inline MinesScene BuildMines() {
    MinesScene scene;
    scene.controller = MinesPrefab::Build();
    scene.shafts = scene.controller->AllMines();
    scene.block = scene.controller->buy_block.Get();
    scene.soft = scene.block->SoftBuyButton();
    scene.hard = scene.block->HardBuyButton();
    scene.block->animationAddedMine->timeDurationAnim = 1.0f;
    return scene;
}

// No table: the shafts' hard prices keep the one they were given.
class NoTables final : public Common::ConfigsProviding::IConfigsProvider {
public:
    Utility::Datas::Result<std::shared_ptr<Common::ConfigsProviding::IConfig>> TryGetConfig(const std::type_info&) override { return {}; }
};

// The mines controller takes its neighbours from its container: a container over the mines
// and the scene components given (the game's own classes among them).
inline std::shared_ptr<Hollin::ApplicationContext> WireMines(MinesController* mines, std::vector<engine::Component*> components = {}) {
    components.push_back(mines);
    return production_tests::WireRegistered<MinesController>(components);
}

// A press of the player: only a visible button that takes input reacts.
inline bool Press(BuyMineButton* button) {
    if (!button || !button->GetGameObject()->ActiveInHierarchy() || !button->Interactable()) return false;
    button->button->onClick.Invoke();
    return true;
}

}  // namespace mines_tests
