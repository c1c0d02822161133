/*
 * Implements the production interfaces with plain public fields that a test sets directly. Helpers
 * such as Upgrade, Place and Add change the state first and then raise the matching event, so a
 * handler that asks back already sees the new state. Events are handed out by reference, which
 * lets a test raise one itself on the same object the code under test subscribed to. FakeGame owns
 * one set of fakes and registers them under their interface types, so it must exist before
 * anything looks them up.
 */
#pragma once
// The parts of a running game that the step plug-ins and the imbalance hint watch, as small
// fakes entered in the container: shafts, lines with levels and productivities, managers and
// wallets.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Hollin/Beans.h"
#include "platform/engine/GameObject.h"
#include "production/IMinesState.h"
#include "production/IProductionController.h"
#include "production/IProductionControllersContainer.h"
#include "production/Interfaces/IHardCurrencyController.h"
#include "production/Interfaces/IManagerController.h"
#include "production/Interfaces/ISoftCurrencyController.h"
#include "production/Workers/Worker.h"

namespace tutorial_tests {

using Utility::Datas::BigIntegerWrapper;

// Nothing here finishes a cycle by itself: StartNewCycle raises `started` and returns, and a test
// invokes `completed` when the cycle is meant to end. IsIdle stays true throughout.
class FakeWorker final : public Worker {
public:
    engine::Event<Worker&>& OnCycleComplete() override { return completed; }
    engine::Event<Worker&>& OnCycleStart() override { return started; }
    void StartNewCycle() override { started.Invoke(*this); }
    void StartIdle() override {}
    bool IsIdle() const override { return true; }
    bool IsGoLift() const override { return false; }
    const BigIntegerWrapper& CargoAmount() const override { return cargo; }
    void SetCargoAmount(BigIntegerWrapper amount) override { cargo = amount; }
    engine::Event<Worker&> completed, started;
    BigIntegerWrapper cargo;
};

class FakeLines final : public IProductionController {
public:
    explicit FakeLines(ProductionGroup group) : m_Group(group) {}
    engine::Event<int, int>& OnUpgraded() override { return upgraded; }
    ProductionGroup Group() const override { return m_Group; }
    // The count check comes first because operator[] on a map would insert a null entry for the
    // line that was merely asked about.
    Worker* GetWorker(int line) override { return workers.count(line) ? workers[line] : nullptr; }
    BigIntegerWrapper GetProductivity(const LocationKey&) override { return BigIntegerWrapper(productivity); }
    LineUpgradeButton* GetUpgradeButton(int line) override { return upgradeButtons.count(line) ? upgradeButtons[line] : nullptr; }
    Utility::UIElements::CustomEventTrigger* GetProductionTrigger(int line) override { return triggers.count(line) ? triggers[line] : nullptr; }
    // Without the check an unknown line would be inserted with level 0 and read as 0 instead of
    // -1.
    int GetLevelAtLine(int line) override { return levels.count(line) ? levels[line] : -1; }
    int GetMaxLevel(int) override { return maxLevel; }
    BigIntegerWrapper GetValueAtLine(int) override { return {}; }
    std::vector<EffectAtLine> GetAllEffects() override { return {}; }
    void Upgrade(int line, int level) {
        levels[line] = level;
        upgraded.Invoke(line, level);
    }

    engine::Event<int, int> upgraded;
    std::map<int, int> levels{{0, 1}};
    // The pointers in these maps are not owned, so whatever a test enters must outlive its use
    // through the fake.
    std::map<int, Worker*> workers;
    std::map<int, LineUpgradeButton*> upgradeButtons;
    std::map<int, Utility::UIElements::CustomEventTrigger*> triggers;
    long long productivity = 0;
    int maxLevel = 400;

private:
    ProductionGroup m_Group;
};

// One counter stands for the open shafts, whichever location is asked about; the lookups for
// single shafts and their anchors return null.
class FakeMines final : public IMinesState {
public:
    int MinesCount() const override { return count; }
    engine::Event<int>& OnMineAdded() override { return added; }
    MineLine* GetMine(int) override { return nullptr; }
    engine::GameObject* GetLiftAnchor(int) override { return nullptr; }
    engine::GameObject* GetLiftBottomAnchor(int) override { return nullptr; }
    IProductContainer* GetContainer(int) override { return nullptr; }
    int GetCountOpenShaftInMine(const LocationKey&) const override { return count; }
    void KillAnimations() override {}
    void Add() {
        ++count;
        // The event carries the zero-based index of the new shaft: the first Add raises `count`
        // from 0 to 1 and sends 0.
        added.Invoke(count - 1);
    }
    int count = 0;
    engine::Event<int> added;
};

class FakeManagers final : public IManagerController {
public:
    bool HasPlacedManager(const LineKey& line) const override {
        // Inside the loop `placed` is the list entry and hides the event member of the same name.
        for (const LineKey& placed : lines)
            if (placed == line) return true;
        return false;
    }
    // The location is ignored, so a manager placed on a line counts for that line everywhere.
    bool HasPlacedManager(const LocationKey&, const LineKey& line) const override { return HasPlacedManager(line); }
    engine::Event<LineKey, const ProductionEffect*>& OnEffectActivated() override { return activated; }
    engine::Event<LineKey, const ProductionEffect*, std::string>& OnEffectEnded() override { return ended; }
    engine::Event<LineKey, bool>& OnManagerPlaced() override { return placed; }
    void RemoveAllEffects() override {}
    void ResetPrestige(const LocationKey&) override {}
    void Place(LineKey line) {
        lines.push_back(line);
        placed.Invoke(line, true);
    }
    std::vector<LineKey> lines;
    engine::Event<LineKey, const ProductionEffect*> activated;
    engine::Event<LineKey, const ProductionEffect*, std::string> ended;
    engine::Event<LineKey, bool> placed;
};

class FakeSoft final : public ISoftCurrencyController {
public:
    BigIntegerWrapper CurrentValue() const override { return BigIntegerWrapper(coins); }
    bool CanBuy(const BigIntegerWrapper& price) const override { return BigIntegerWrapper(coins) >= price; }
    // Lowers the balance without raising `changed`. A listener hears of the new balance at the
    // next AddValueAtIsland, and tests that spend coins have to follow up with one.
    void Buy(const BigIntegerWrapper& price) override { coins -= price.Value().get_si(); }
    void AddValueAtIsland(const BigIntegerWrapper& value, Island island) override {
        coins += value.Value().get_si();
        // Sends the new total, not the amount added: 50 coins plus 50 sends 100. The wrapper is a
        // temporary, so a handler that keeps the value has to copy it.
        changed.Invoke(BigIntegerWrapper(coins), island);
    }
    engine::Event<const Utility::Datas::IReadOnlyBigIntegerWrapper&, Island>& AfterChangeValueEvent() override { return changed; }
    long long coins = 0;
    engine::Event<const Utility::Datas::IReadOnlyBigIntegerWrapper&, Island> changed;
};

class FakeHard final : public IHardCurrencyController {
public:
    bool CanBuy(const BigIntegerWrapper& price) const override { return BigIntegerWrapper(gems) >= price; }
    // Spending leaves `gems` as it is; the amount changes through Add or by direct assignment.
    void Buy(const BigIntegerWrapper&, const std::string&, const std::string&) override {}
    engine::Event<const Utility::Datas::IReadOnlyBigIntegerWrapper&>& AfterChangeValueEvent() override { return changed; }
    void Add(long long amount) {
        gems += amount;
        changed.Invoke(BigIntegerWrapper(gems));
    }
    long long gems = 0;
    engine::Event<const Utility::Datas::IReadOnlyBigIntegerWrapper&> changed;
};

class FakeContainer final : public IProductionControllersContainer {
public:
    IProductionController* GetProductionController(ProductionGroup group) override {
        switch (group) {
            case ProductionGroup::Mine: return &mines;
            case ProductionGroup::Lift: return &lift;
            case ProductionGroup::Trade: return &trade;
        }
        // Reached only for a group outside the three cases, which then has no controller.
        return nullptr;
    }
    FakeLines mines{ProductionGroup::Mine}, lift{ProductionGroup::Lift}, trade{ProductionGroup::Trade};
};

// Everything above, entered in the container for as long as it lives.
struct FakeGame {
    FakeGame() {
        entries.push_back(Hollin::Beans::Provide<IMinesState>(&shafts));
        entries.push_back(Hollin::Beans::Provide<IProductionControllersContainer>(&lines));
        entries.push_back(Hollin::Beans::Provide<IManagerController>(&managers));
        entries.push_back(Hollin::Beans::Provide<ISoftCurrencyController>(&soft));
        entries.push_back(Hollin::Beans::Provide<IHardCurrencyController>(&hard));
    }
    FakeMines shafts;
    FakeContainer lines;
    FakeManagers managers;
    FakeSoft soft;
    FakeHard hard;
    // Declared last so that it is destroyed first: the registrations end while the fakes they
    // point to still exist. Moving it above them would reverse that.
    std::vector<engine::Subscription> entries;
};

}  // namespace tutorial_tests
