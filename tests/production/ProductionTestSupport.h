#pragma once
// Helpers of the production tests: stand-in neighbours that tests drive, offered through the
// container as the real controllers are, and components on fresh objects.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "EngineFixture.h"
#include "core/Hollin/ApplicationContext.h"
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/GameObject.h"
#include "production/IBlockersState.h"
#include "production/IEventMineView.h"
#include "production/ILocationsViewSource.h"
#include "production/IMinesState.h"
#include "production/Locations.h"
#include "production/Managers/WorkCompleteProcessor.h"
#include "core/Hollin/Beans.h"

namespace production_tests {

class FakeLocations final : public ILocationsState, public ILocationsViewSource {
public:
    LocationKey CurrentKey() const override { return current; }
    std::optional<std::vector<LocationKey>> OpenedLocationKeys() const override { return std::nullopt; }
    std::string GetCurrentSpriteCurrency() const override { return currency; }
    std::shared_ptr<const ParalaxConfig> GetParalaxConfigAtLocation(const LocationKey& key) override {
        auto it = backdrops.find(key);
        return it == backdrops.end() ? nullptr : it->second;
    }

    LocationKey current{Island::Island1, Location::Location1};
    std::string currency = "coin_island1";
    std::map<LocationKey, std::shared_ptr<const ParalaxConfig>> backdrops;
};

class FakeEventMine final : public IEventMineView {
public:
    int IDEvent() const override { return index; }
    const EventWorkerClothes* GetCurrentEventClothes() const override { return &clothes; }

    int index = 0;
    EventWorkerClothes clothes;
};

class FakeBlockers final : public IBlockersState {
public:
    int BlockersOpen() const override { return opened; }
    engine::Event<>& OnBlockRemoved() override { return removed; }
    void Open() {
        ++opened;
        removed.Invoke();
    }

    int opened = 0;
    engine::Event<> removed;
};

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
        added.Invoke(count - 1);
    }

    int count = 0;
    engine::Event<int> added;
};

// The engine reset at the end of each test clears what the container was offered.
class ProductionTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Neighbours.push_back(Hollin::Beans::Provide<ILocationsState>(&m_Locations));
        m_Neighbours.push_back(Hollin::Beans::Provide<ILocationsViewSource>(&m_Locations));
        m_Neighbours.push_back(Hollin::Beans::Provide<IEventMineView>(&m_EventMine));
        m_Neighbours.push_back(Hollin::Beans::Provide<IBlockersState>(&m_Blockers));
        m_Neighbours.push_back(Hollin::Beans::Provide<IMinesState>(&m_Mines));
    }

    FakeLocations m_Locations;
    FakeEventMine m_EventMine;
    FakeBlockers m_Blockers;
    FakeMines m_Mines;
    std::vector<engine::Subscription> m_Neighbours;
};

// Whether a class of the class table answers for `type`: a plain bean that one test of the
// program registered is made in every later container, so a fake beside it would be a second
// candidate.
inline bool ClassAnswers(std::type_index type) {
    for (const auto& info : Hollin::ClassTable::All())
        for (const auto& cast : info->casts)
            if (cast.type == type) return true;
    return false;
}

// Enters the work-complete step, a plain bean of the production root that every container
// makes, in the class table while it lives, unless the program registered it already.
class WorkCompleteRegistration {
public:
    WorkCompleteRegistration() {
        if (!Hollin::ClassTable::Find(typeid(WorkCompleteProcessor))) m_Scoped.emplace(HollinClassOf(Hollin::ClassTag<WorkCompleteProcessor>{}));
    }

private:
    std::optional<Hollin::ClassTable::Scoped> m_Scoped;
};

// The work-complete step a container made, over its beans.
inline IWorkCompleteProcessor& ProcessorOf(Hollin::ApplicationContext& context) {
    return *context.GetBean(Hollin::QualifiedTypeName<IWorkCompleteProcessor>()).As<IWorkCompleteProcessor>();
}

template <typename T>
T* Make(const std::string& name, engine::GameObject* parent = nullptr) {
    return engine::GameObject::Create(name, parent)->AddComponent<T>();
}

// The container over the given scene components of `Classes` (registered here as the
// composition root registers them), with their fields filled as the game scene's boot fills
// them from the beans the test gave (FakeBeans) before.
template <typename... Classes>
std::shared_ptr<Hollin::ApplicationContext> WireRegistered(const std::vector<engine::Component*>& components) {
    Hollin::Register<Classes...>();
    auto context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
    context->InitContext(components);
    return context;
}

}  // namespace production_tests
