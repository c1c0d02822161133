/*
 * Drives a real ManagerController through hiring, activating, discarding, travelling and prestige,
 * using managers that come from a fake module rather than from the controller's own records. SetUp
 * provides the fakes first, builds the context from the lines, the module and the controller, and
 * then runs the controller's start-up steps by hand. After that the controller writes to the
 * managers, the seats, the lines and the equipment fake, and the tests read the outcome back from
 * there. The module finds a placed manager by the location, line and use flag the manager itself
 * stores, so those three must stay in step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ManagersTestSupport.h"
#include "core/RandomSource.h"
#include "production/Managers/EffectConfig.h"
#include "production/Managers/IManagerEquipmentEffects.h"
#include "production/Managers/IManagersModule.h"

// The manager controller with another kind of manager plugged in (the super managers): an
// equipped manager of the module, placed, taken off and reset by a prestige.
namespace manager_module_tests_file {

using namespace managers_tests;

const LocationKey kHome{Island::Island1, Location::Location1};
const LocationKey kAway{Island::Island1, Location::Location2};

// A super manager wearing equipment; its countdown is kept by a regular record.
class EquippedManager final : public IManagerData {
public:
    explicit EquippedManager(int id) : m_Id(id) {}
    // Const, yet it hands out a timer that can be changed: the shared pointer is const here, the
    // record behind it is not.
    IManagerTimer& Timer() const override { return m_Countdown->Timer(); }
    bool IsUse() const override { return m_InUse; }
    ::ManagerType ManagerType() const override { return ::ManagerType::Super; }
    LineKey Line() const override { return m_Line; }
    int Id() const override { return m_Id; }
    ManagerRarity Rarity() const override { return ManagerRarity::Legendary; }
    ::Sex Sex() const override { return ::Sex::Female; }
    bool IsAnimationNeeded() const override { return false; }
    bool IsItemEquipped() const override { return true; }
    int IndexEquipment() const override { return 0; }
    void SetIsNotUse() override { m_InUse = false; }
    // Line and location are stored together with the flag because the module's lookup compares all
    // three.
    void SetIsUse(const LineKey& line, const LocationKey& location) override {
        m_InUse = true;
        m_Line = line;
        m_Location = location;
    }
    // Only a running ability is turned into a cool-down; a timer in another state keeps what it
    // has. A manager taken off 5 s into its ability therefore goes to Cooldown with the full
    // length passed in. Line and location are left as they were, so the use flag alone tells that
    // the manager is off its line.
    void SetNotInUse(float cooldownSeconds) override {
        if (Timer().Active()) Timer().SetTimer(TimerState::Cooldown, cooldownSeconds);
        m_InUse = false;
    }
    void SetIsAnimationNeeded(bool) override {}
    LocationKey Location() const { return m_Location; }

private:
    int m_Id;
    bool m_InUse = false;
    LineKey m_Line = LineKey::Mine(0);
    // Starts at home, so a manager that was never placed is still listed by
    // GetAllManagersAtLocation(kHome).
    LocationKey m_Location = kHome;
    std::shared_ptr<ManagerData> m_Countdown = std::make_shared<ManagerData>();
};

// Stands in for the module that owns the super managers. The lookups work on the managers vector
// the fixture fills; the view and icon methods return null or an empty string because these tests
// look at no window.
class FakeModule final : public engine::Component, public IManagersModule {
public:
    ::ManagerType ManagerType() const override { return ::ManagerType::Super; }
    std::shared_ptr<EffectConfig> GetEffectConfig(const IManagerData&) override { return std::make_shared<EffectConfig>(); }
    std::shared_ptr<ManagersWindowViewSettings> GetWindowView() override { return nullptr; }
    // Fixed figures the first test checks against: effect 3, 10 s active, 30 s cool-down. The
    // group is read from the manager's current line, so the effect goes where the manager stands.
    ManagerInfo GetInfo(const IManagerData& data) override {
        ManagerTypeParams params;
        params.rarity = ManagerRarity::Legendary;
        params.effect = 3;
        params.active_time = 10;
        params.cd_time = 30;
        return ManagerInfo(::ManagerType::Super, ProdParamType::RssPerSec, data.Line().group, EffectInfluence::Big, params, data.Id(), "");
    }
    Character* CreateCharacter(const IManagerData&, engine::GameObject*) override { return nullptr; }
    std::string GetIcon(const IManagerData&) override { return ""; }
    std::string GetImage(const IManagerData&) override { return ""; }
    std::shared_ptr<ManagersWindowViewSettings> ConfigureWindowSettings(::ManagerType, const LineKey&) override { return nullptr; }
    std::shared_ptr<ManagerViewSettings> ConfigureManagerViewSettings(const IManagerData&) override { return nullptr; }
    std::string GetEffectIcon(const IManagerData&) override { return ""; }
    std::shared_ptr<IManagerData> GetPlacedManager(const LineKey& line) override { return GetPlacedManager(Locations::Current(), line); }
    std::shared_ptr<IManagerData> GetPlacedManager(const LocationKey& location, const LineKey& line) override {
        // The use flag has to be tested too, since a manager taken off still remembers its last
        // location and line.
        for (const auto& manager : managers)
            if (manager->IsUse() && manager->Location() == location && manager->Line() == line) return manager;
        return nullptr;
    }
    std::vector<std::shared_ptr<IManagerData>> GetAllManagersAtLocation(const LocationKey& location) override {
        std::vector<std::shared_ptr<IManagerData>> out;
        // Filters by location alone, so managers out of use are returned as well and a caller that
        // wants the placed ones must check IsUse.
        for (const auto& manager : managers)
            if (manager->Location() == location) out.push_back(manager);
        return out;
    }
    // Only notes the call and leaves the managers untouched. When a test finds them out of use
    // after a prestige, this method did not do it.
    void ResetManagersAtLocation(const LocationKey& location) override { resets.push_back(location); }

    std::vector<std::shared_ptr<EquippedManager>> managers;
    std::vector<LocationKey> resets;
};

class FakeEquipmentEffects final : public IManagerEquipmentEffects {
public:
    void AddEffect(const IManagerData& manager) override { worn.push_back(manager.Id()); }
    // Erases every entry with this id, while AddEffect does not look for duplicates. An effect
    // added twice would show as {901, 901} and fail the comparisons.
    void RemoveEffect(const IManagerData& manager) override { std::erase(worn, manager.Id()); }
    void RemoveAllEffect() override { worn.clear(); }
    std::vector<int> worn;  // ids of the managers whose equipment acts
};

// Holds the controller, its neighbours and two managers with the ids 901 and 902, by which the
// equipment fake's list is read.
class ManagerModuleTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed seed makes draws from the shared random source repeat from run to run.
        RandomSource::Shared().Seed(11);
        // The locations and the other neighbours are provided before the context is built, so they
        // are there when the controller starts.
        m_Provided.push_back(Hollin::Beans::Provide<ILocationsState>(&m_Locations));
        GiveControllerNeighbours(m_Fakes, m_Research, m_Wallet, m_Equipment);
        m_Provided.push_back(Hollin::Beans::Provide<services::IAnalyticEvents>(&m_Analytics));
        m_Wallet.money = BigIntegerWrapper(1000000);
        m_Lines = engine::GameObject::Create("Lines")->AddComponent<FakeLines>();
        m_Module = engine::GameObject::Create("SuperManagers")->AddComponent<FakeModule>();
        m_Module->managers = {std::make_shared<EquippedManager>(901), std::make_shared<EquippedManager>(902)};
        m_Controller = engine::GameObject::Create("Managers")->AddComponent<ManagerController>();
        m_Controller->big_config = ManagerBigConfig::FromJson(TestConfigJson(), "test");
        m_Controller->manager_views.mine = {&m_Mine0, &m_Mine1};
        m_Controller->manager_views.lift = &m_Lift;
        m_Controller->manager_views.trade = &m_Trade;
        Hollin::Register<ManagerController>();
        m_Context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
        m_Context->InitContext({m_Lines, m_Module, m_Controller});
        // Whatever the context's start left in the list is dropped before the lines are bound to
        // this controller.
        m_Lines->subscriptions.clear();
        m_Lines->Listen(*m_Controller);
        // The start-up steps are called by hand and in this order; Load gets null, so no saved
        // state is handed in.
        m_Controller->PreInit();
        m_Controller->Load(nullptr);
        m_Controller->Initing();
        m_Controller->PostInit();
    }
    // Imitates travelling. The effects are removed while the old location is still current; only
    // then does the current location change and the controller hear of it, in two steps.
    void Enter(const LocationKey& key) {
        m_Controller->RemoveAllEffects();
        m_Locations.current = key;
        m_Controller->LocationChanged(key);
        m_Controller->AfterLocationChanged(key);
    }

    // Declared first, so the class descriptions exist before SetUp builds the context and are
    // destroyed after the other members.
    Hollin::ClassTable::Scoped m_Classes{Hollin::Describe<FakeLines>().MonoController().Implements<IProductionController>(),
                                         Hollin::Describe<FakeModule>().MonoController().Implements<IManagersModule>()};
    production_tests::FakeLocations m_Locations;
    FakeResearch m_Research;
    shaft_tests::FakeWallet m_Wallet;
    shaft_tests::FakeAnalytics m_Analytics;
    FakeEquipmentEffects m_Equipment;
    testing_support::FakeBeans m_Fakes;
    // Declared after the fakes it provides: members are destroyed in reverse order, so the
    // provisions end before the objects they point to.
    std::vector<engine::Subscription> m_Provided;
    FakeSeat m_Mine0, m_Mine1, m_Lift, m_Trade;
    FakeLines* m_Lines = nullptr;
    FakeModule* m_Module = nullptr;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
    ManagerController* m_Controller = nullptr;
};

TEST_F(ManagerModuleTest, TheEquipmentOfAModulesManagerActsWhileItStandsOnItsLine) {
    auto first = m_Module->managers[0];
    auto second = m_Module->managers[1];
    m_Controller->HireManager(first, LineKey::Mine(0));
    // The equipment acts from the moment of hiring, before the ability is started.
    EXPECT_EQ(m_Equipment.worn, (std::vector<int>{901}));
    EXPECT_EQ(m_Controller->GetManagerData(LineKey::Mine(0)), first);
    EXPECT_EQ(m_Mine0.data, first);

    // The ability is the module's: its effect and its times.
    m_Controller->ActivateManager(first, LineKey::Mine(0));
    EXPECT_EQ(first->Timer().TimerState(), TimerState::Active);
    EXPECT_FLOAT_EQ(first->Timer().BaseTime(), 10.0f);
    // The multiplier is the effect of 3 from the module's GetInfo.
    EXPECT_DOUBLE_EQ(m_Lines->lines[LineKey::Mine(0)][ProdParamType::RssPerSec].GetEffectsMul(), 3.0);

    // Taken off: its equipment and its ability end, the other line is left as it was.
    m_Controller->HireManager(second, LineKey::Mine(1));
    m_Controller->DiscardManager(first, LineKey::Mine(0));
    // Both ids were worn before the discard; only 901 may go.
    EXPECT_EQ(m_Equipment.worn, (std::vector<int>{902}));
    EXPECT_EQ(first->Timer().TimerState(), TimerState::Cooldown);
    EXPECT_FALSE(first->IsUse());
    EXPECT_EQ(m_Mine0.data, nullptr);
    EXPECT_EQ(m_Lines->Count(LineKey::Mine(0), ProdParamType::RssPerSec), 0u);
    EXPECT_EQ(m_Mine1.data, second);

    // Away and back: the equipment of whoever stands at the location acts again.
    Enter(kAway);
    EXPECT_TRUE(m_Equipment.worn.empty());
    Enter(kHome);
    // Only 902 returns. Manager 901 still has home as its location, but it is no longer in use.
    EXPECT_EQ(m_Equipment.worn, (std::vector<int>{902}));
}

TEST_F(ManagerModuleTest, APrestigeTakesTheModulesManagersOffAndResetsTheModuleAtThatLocationOnly) {
    m_Controller->HireManager(m_Module->managers[0], LineKey::Mine(0));
    m_Controller->HireManager(m_Module->managers[1], LineKey::Lift());
    // Both managers stand at home, so a prestige elsewhere must leave the module and the worn
    // equipment alone.
    m_Controller->ResetPrestige(kAway);  // nothing recorded there yet
    EXPECT_TRUE(m_Module->resets.empty());
    EXPECT_EQ(m_Equipment.worn, (std::vector<int>{901, 902}));

    m_Controller->ResetPrestige(kHome);
    // Comparing the whole list also proves that the module was reset exactly once.
    EXPECT_EQ(m_Module->resets, (std::vector<LocationKey>{kHome}));
    EXPECT_TRUE(m_Equipment.worn.empty());
    EXPECT_FALSE(m_Module->managers[0]->IsUse());
    EXPECT_FALSE(m_Module->managers[1]->IsUse());
    EXPECT_EQ(m_Mine0.data, nullptr);
    EXPECT_EQ(m_Lift.data, nullptr);
}

}  // namespace manager_module_tests_file
