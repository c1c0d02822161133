/*
 * Supplies the parts a line test puts together. The fakes answer from public fields that a test
 * sets, and several also record the calls they receive. MakeTable builds the level table,
 * MakeGroup joins it with view, milestone and resource configs, and BuildShaft creates the objects
 * of a shaft and returns handles to them. The configs refer to view pieces by key, so
 * RegisterTestPrefabs must have run before a piece is built from them; BuildShaft takes care of
 * that. RunUntilDone then drives the engine until an asynchronous step has finished.
 */
#pragma once
// Helpers of the line tests: services that tests set, a level table, and a shaft built the
// way its scene template builds it.
#include <array>
#include <map>
#include <tuple>
#include <optional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "core/CustomEventTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/Task.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/Text.h"
#include "production/BalanceSettings/ILocationsBalanceHolder.h"
#include "production/BigUpdateConfig.h"
#include "production/Mine/MineLine.h"
#include "production/Mine/MineViewConfig.h"
#include "production/ProdLineConfigsGroup.h"
#include "production/ResourceConfig.h"
#include "platform/services/IAnalyticEvents.h"
#include "production/Interfaces/ICardsController.h"
#include "production/Interfaces/IEffectHandlersCollector.h"
#include "production/Interfaces/IManagerController.h"
#include "production/Interfaces/IPassiveBoostController.h"
#include "production/Interfaces/IPrestigeController.h"
#include "production/Interfaces/ISoftCurrencyController.h"
#include "production/Interfaces/IWorkCompleteProcessor.h"
#include "core/Hollin/Beans.h"
#include "production/Views/LineViewPrefab.h"

namespace shaft_tests {

using Utility::Datas::BigIntegerWrapper;

// Holds the balance of Island1 alone. Purchases and credits are kept in order, so a test can check
// single amounts as well as the final sum.
class FakeWallet final : public ISoftCurrencyController {
public:
    BigIntegerWrapper CurrentValue() const override { return money; }
    bool CanBuy(const BigIntegerWrapper& price) const override { return money >= price; }
    // A price equal to the balance is accepted. A shortage is counted and leaves the balance, the
    // list of charges and the listeners untouched.
    void Buy(const BigIntegerWrapper& price) override {
        if (money < price) {
            ++shortages;
            return;
        }
        money -= price;
        charged.push_back(price);
        // Raised after the subtraction, so listeners see the new balance.
        changed.Invoke(money, Island::Island1);
    }
    void AddValueAtIsland(const BigIntegerWrapper& value, Island island) override {
        // Zero and negative amounts are dropped: no record, no event.
        if (value.Sign() <= 0) return;
        credited.push_back({value, island});
        // A credit to another island is recorded and announced but leaves the balance alone: with
        // 100 in hand, 50 for another island raises the event with 100 and that island.
        if (island == Island::Island1) money += value;
        changed.Invoke(money, island);
    }
    engine::Event<const Utility::Datas::IReadOnlyBigIntegerWrapper&, Island>& AfterChangeValueEvent() override { return changed; }
    BigIntegerWrapper money;
    std::vector<std::pair<BigIntegerWrapper, Island>> credited;
    engine::Event<const Utility::Datas::IReadOnlyBigIntegerWrapper&, Island> changed;
    std::vector<BigIntegerWrapper> charged;
    int shortages = 0;
};

// Placement is looked up by line; the location passed to the second overload is ignored. Editing
// `placed` raises no event, so a test that needs listeners to react must invoke placedChanged
// itself.
class FakeManagers final : public IManagerController {
public:
    bool HasPlacedManager(const LineKey& line) const override { return placed.count(line) > 0; }
    bool HasPlacedManager(const LocationKey&, const LineKey& line) const override { return placed.count(line) > 0; }
    engine::Event<LineKey, const ProductionEffect*>& OnEffectActivated() override { return activated; }
    engine::Event<LineKey, const ProductionEffect*, std::string>& OnEffectEnded() override { return ended; }
    engine::Event<LineKey, bool>& OnManagerPlaced() override { return placedChanged; }
    void RemoveAllEffects() override {}
    void ResetPrestige(const LocationKey&) override {}
    std::set<LineKey> placed;
    engine::Event<LineKey, const ProductionEffect*> activated;
    engine::Event<LineKey, const ProductionEffect*, std::string> ended;
    engine::Event<LineKey, bool> placedChanged;
};

// Answers 0 for a boost that was not set, unlike the bonus fakes further down, which answer 1.
// Lines, locations and islands are ignored, so a boost in the map applies everywhere.
class FakePassiveBoosts final : public IPassiveBoostController {
public:
    // moveIncrement is reported for MoveTime alone; other parameters get 0 whatever the map holds.
    float GetBoostIncrement(ProdParamType type, const LineKey&) const override { return type == ProdParamType::MoveTime ? moveIncrement : 0; }
    float GetBoostAtLocation(PassiveBoostType type, const LocationKey&) const override { return Find(type); }
    float GetBoostAtLocation(PassiveBoostType type, const LineKey&, const LocationKey&) const override { return Find(type); }
    float GetBoostAtIsland(PassiveBoostType type, Island) const override { return Find(type); }
    float Find(PassiveBoostType type) const {
        auto it = boosts.find(type);
        return it == boosts.end() ? 0.0f : it->second;
    }
    std::map<PassiveBoostType, float> boosts;
    float moveIncrement = 0;
};

class FakeCards final : public ICardsController {
public:
    float GetActiveCardLineBonus(ProductionGroup) const override { return bonus; }
    CharacterKey GetActiveKey(ProductionGroup group) const override { return CharacterKey{group, 1, sex}; }
    CharacterData GenerateCharacterData(ProductionGroup) override {
        CharacterData data;
        data.sex = sex;
        // Numbers the characters 1, 2, 3 and so on, so two generated ones can be told apart and
        // the count shows how many were asked for.
        data.hair = ++generated;
        return data;
    }
    float bonus = 1;
    Sex sex = Sex::Male;
    int generated = 0;
};

// An empty level stands for a location with no prestige record: FindPrestigeLevel passes the empty
// value on, while GetPrestigeLevel turns it into 0.
class FakePrestige final : public IPrestigeController {
public:
    float GetPrestigeBonus(const LocationKey&) const override { return bonus; }
    int GetPrestigeLevel() const override { return level.value_or(0); }
    std::optional<int> FindPrestigeLevel(const LocationKey&) const override { return level; }
    float bonus = 1;
    std::optional<int> level = 0;
};

class FakeSuperManagers final : public IEffectSuperManagersController {
public:
    float GetBonus(const std::string& name, const LineKey& line) const override {
        // A line entry is tried first, and the first match wins. With 2 in `bonuses` and 3 in
        // `lineBonuses` for the same name on shaft 0, shaft 0 gets 3 and other lines get 2; an
        // unknown name gets 1.
        for (const auto& [lineName, key, value] : lineBonuses)
            if (lineName == name && key == line) return value;
        auto it = bonuses.find(name);
        return it == bonuses.end() ? 1.0f : it->second;
    }
    // On every line.
    std::map<std::string, float> bonuses;
    // On one line only; ahead of `bonuses`.
    std::vector<std::tuple<std::string, LineKey, float>> lineBonuses;
};

// The line is ignored, so a bonus counts everywhere; a name that was not set gives the neutral
// factor 1.
class FakeEquipment final : public IEquipmentEffectController {
public:
    float GetBonus(const std::string& name, const LineKey&) const override {
        auto it = bonuses.find(name);
        return it == bonuses.end() ? 1.0f : it->second;
    }
    std::map<std::string, float> bonuses;
};

// Changing `bonus` is silent; a test invokes onNewLevel to announce it.
class FakeAchievements final : public IAchievementController {
public:
    float GetTotalBonus() const override { return bonus; }
    engine::Event<>& OnNewLevelEvent() override { return onNewLevel; }
    float bonus = 0;
    engine::Event<> onNewLevel;
};

class FakeAnalytics final : public services::IAnalyticEvents {
public:
    struct Sent {
        std::string name;
        nlohmann::json parameters;
        services::AnalyticType type;
    };
    // Name and parameters are stored as copies, so they can be checked after the sender's own
    // objects are gone.
    void LogEvent(const std::string& name, const nlohmann::json& parameters, services::AnalyticType type) override { sent.push_back({name, parameters, type}); }
    std::vector<Sent> sent;
};

class FakeHandlers final : public IEffectHandlersCollector {
public:
    void AddEffect(const ProductionEffect& effect, const LineKey& line, const LocationKey& location) override {
        // Keeps the effect's type and not a reference to it, so the record stays valid after the
        // effect is destroyed.
        added.push_back({effect.type, line, location});
    }
    void RemovedEffect(ProdParamType type, const LineKey& line, const LocationKey& location) override {
        removed.push_back({type, line, location});
    }
    void CompleteCycleOfWorker(Worker&, const LineKey&, const LocationKey&) override { ++cycles; }
    struct Call {
        ProdParamType type;
        LineKey line;
        LocationKey location;
    };
    std::vector<Call> added, removed;
    int cycles = 0;
};

// Keeps a share of the cargo with the line, as the teleport boost does.
class FakeWorkComplete final : public IWorkCompleteProcessor {
public:
    BigIntegerWrapper WorkComplete(Worker& worker, const LineKey&, PassiveBoostType) override {
        ++calls;
        // With `keep` at 0.25, a cargo of 200 returns 50; the default of 1 returns the full cargo.
        // The worker itself is not changed here.
        return worker.CargoAmount() * keep;
    }
    double keep = 1.0;
    int calls = 0;
};

class FakeBalance final : public CoreGameplay::BalanceSettings::ILocationsBalanceHolder {
public:
    double GetMultiplier(ProdParamType type, int, const LineKey&, const LocationKey& location) const override {
        // Tested before the location lookup, so a production factor never affects upgrade prices.
        // All other parameter types share the factor of their location, or 1 if it has none.
        if (type == ProdParamType::UpgradeCost) return cost;
        auto it = production.find(location);
        return it == production.end() ? 1.0 : it->second;
    }
    // Without a location the answer is for `current`, so a test that sets a production factor for
    // one location must also point `current` at it.
    double GetMultiplier(ProdParamType type, int level, const LineKey& line) const override {
        return GetMultiplier(type, level, line, current);
    }
    // Production factor by location; the cost factor of every location.
    std::map<LocationKey, double> production;
    double cost = 1.0;
    LocationKey current;
};

// Rows of (cost, walk, rss, cargo, workers); row i is level i.
inline std::shared_ptr<ProductionLineConfig> MakeTable(const std::vector<std::array<double, 5>>& rows,
                                                       LineKey line = LineKey::Mine(0), LocationKey location = {}) {
    std::vector<ProdInfo> infos;
    for (std::size_t i = 0; i < rows.size(); ++i)
        infos.emplace_back(static_cast<int>(i), rows[i][0], rows[i][1], rows[i][2], rows[i][3], rows[i][4], 0.0);
    auto table = std::make_shared<ProductionLineConfig>(std::move(infos));
    // The table is tied to its line and location here; by default that is the first shaft at a
    // default location key.
    table->SetConfig(line, location);
    return table;
}

// The view piece the shaft tests build: a pile of two ore sprites, a bucket and the ground.
inline const char* kTestMineView = "Tests/MineView";
inline const char* kTestFountainPiece = "Tests/FountainPiece";
inline void RegisterTestPrefabs() {
    // BuildShaft calls this for each shaft, so the check keeps a later call from registering the
    // same key again. The builders capture nothing and can safely outlive this function.
    if (!LineViewPrefab::Has(kTestMineView))
        LineViewPrefab::Register(kTestMineView, [](engine::GameObject* parent) {
            auto* root = engine::GameObject::Create("MineView", parent);
            auto* view = root->AddComponent<MineView>();
            auto* goods = engine::GameObject::Create("goods", root);
            for (const char* name : {"ore1", "ore2"}) engine::GameObject::Create(name, goods)->AddComponent<ui::SpriteRenderer>();
            view->goods = goods;
            view->bukket = engine::GameObject::Create("bukket", root);
            view->m_MeshRenderer = engine::GameObject::Create("ground", root)->AddComponent<ui::SpriteRenderer>();
            view->m_InGroundResources.emplace_back(engine::GameObject::Create("vein", root)->AddComponent<ui::SpriteRenderer>());
            return root;
        });
    if (!LineViewPrefab::Has(kTestFountainPiece))
        LineViewPrefab::Register(kTestFountainPiece, [](engine::GameObject* parent) {
            auto* root = engine::GameObject::Create("Piece", parent);
            auto* item = root->AddComponent<FountainItem>();
            // The sprite sits on the same object as the item, so a fountain piece is a single
            // object without children.
            item->m_Sprites.emplace_back(root->AddComponent<ui::SpriteRenderer>());
            return root;
        });
}

// Plain pointers into the object tree for tests to click and read. They own nothing and hold only
// while the shaft's objects exist.
struct ShaftScene {
    MineLine* line = nullptr;
    engine::GameObject* root = nullptr;
    Utility::UIElements::CustomEventTrigger* catcher = nullptr;
    ui::Button* button = nullptr;
    ui::Text* levelLabel = nullptr;
    ui::Text* amountLabel = nullptr;
    std::vector<engine::GameObject*> arrows;
};

// A shaft whose miners walk from x = 0 to x = 10 (the view config's stop position).
inline ShaftScene BuildShaft() {
    RegisterTestPrefabs();
    ShaftScene scene;
    scene.root = engine::GameObject::Create("Shaft");
    auto* line = scene.root->AddComponent<MineLine>();
    scene.line = line;
    line->a = engine::GameObject::Create("a", scene.root);
    line->b = engine::GameObject::Create("b", scene.root);
    line->workers_parent = engine::GameObject::Create("workers", scene.root);
    line->view_rootMine = engine::GameObject::Create("view_rootMine", scene.root);
    line->view_rootLiftBlock = engine::GameObject::Create("view_rootLiftBlock", scene.root);
    auto* catcherObject = engine::GameObject::Create("worker_click_catcher", scene.root);
    catcherObject->AddComponent<ui::BoxCollider2D>()->size = {20, 4};
    scene.catcher = catcherObject->AddComponent<Utility::UIElements::CustomEventTrigger>();
    // The line and the returned scene share this trigger, so an event a test raises through
    // `scene.catcher` reaches the one the line holds.
    line->worker_click_catcher = scene.catcher;
    auto* buttonObject = engine::GameObject::Create("upgrade_button", scene.root);
    auto* upgrade = buttonObject->AddComponent<LineUpgradeButton>();
    scene.button = buttonObject->AddComponent<ui::Button>();
    upgrade->m_UpdateButton = scene.button;
    scene.levelLabel = engine::GameObject::Create("level", buttonObject)->AddComponent<ui::Text>();
    upgrade->m_Level = scene.levelLabel;
    for (int i = 0; i < 3; ++i) {
        scene.arrows.push_back(engine::GameObject::Create("arrow" + std::to_string(i), buttonObject));
        // The same objects go to the button and to the scene in the same order, so
        // `scene.arrows[i]` is the button's arrow i.
        upgrade->m_Arrows.emplace_back(scene.arrows.back());
    }
    line->upgrade_button = upgrade;
    auto* containerObject = engine::GameObject::Create("container_view", scene.root);
    auto* container = containerObject->AddComponent<MineContainerView>();
    // The amount text is on the container object itself, whereas the icon below gets a child
    // object.
    scene.amountLabel = containerObject->AddComponent<ui::Text>();
    container->label = scene.amountLabel;
    container->CurrencyIcon = engine::GameObject::Create("icon", containerObject)->AddComponent<ui::Image>();
    line->container_view = container;
    line->id_label = engine::GameObject::Create("id_label", scene.root)->AddComponent<ui::Text>();
    auto* fountainObject = engine::GameObject::Create("fountain", scene.root);
    line->fountainAnim = fountainObject->AddComponent<FountainAnim>();
    // Comes last, once the references above are set, so that Preload finds a complete line.
    line->Preload();
    return scene;
}

// Walks of 2 s at the table's speed, the stop at x = 10, the look changing at level 5.
inline std::shared_ptr<ProdLineConfigsGroup> MakeGroup(std::shared_ptr<ProductionLineConfig> table,
                                                       std::vector<int> bigUpdates = {5, 10, 25},
                                                       std::vector<int> skinLevels = {5}) {
    auto view = std::make_shared<MineViewConfig>();
    // One skin level separates two looks, hence two entries here and in the animation keys. Both
    // name the same piece, so the looks differ by "pick" and "drill" and not by their objects.
    view->view_objects = {kTestMineView, kTestMineView};
    view->mine_anim_keys = {{"Mine", "pick"}, {"Mine", "drill"}};
    view->fountain_item = kTestFountainPiece;
    view->positionB = 10;
    view->stepPositionB = 0;
    view->timeMoovingMiners = {{100000.0f, 2.0f}};
    auto milestones = std::make_shared<BigUpdateConfig>();
    milestones->big_update_levels = std::move(bigUpdates);
    milestones->reward_by_prestige = {1};
    milestones->skin_update_levels = std::move(skinLevels);
    auto resource = std::make_shared<CoreGameplay::Mine::LocationsView::ResourceConfig>();
    resource->m_ResourceIcon = "ore_gold";
    resource->m_ShaftGroundMaterial = "ground_gold";
    return std::make_shared<ProdLineConfigsGroup>(view, std::move(table), milestones, resource, true, false, true);
}

// Runs frames of no time until the task is back on the main thread.
inline void RunUntilDone(const tasks::Task<>& task) {
    // The limit turns a task that never completes into a failed check instead of a hang. A task
    // that is already complete runs no frame.
    for (long i = 0; i < 50'000'000 && !task.IsCompleted(); ++i) {
        // A frame length of 0 lets the engine process pending work without moving game time, so
        // waiting longer does not carry miners further along.
        engine::Engine::Get().RunFrames(1, 0.0);
        // Gives worker threads a chance to run, since this loop would otherwise keep spinning
        // while they finish the task.
        std::this_thread::yield();
    }
}

}  // namespace shaft_tests
