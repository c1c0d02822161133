/*
 * Runs a shaft's miners with the real ManagerController over faked neighbours, to see what a
 * placed manager does to the digging, to its seat in the scene and to the window data. SetUp
 * provides the beans and builds the shaft, Start creates the controller and takes it through its
 * start-up, and Bind gives the line its table, data and boosts. Tests buy through ListenBuyManager
 * and read the results from the ore, the seat and the fake windows.
 */
#include <gtest/gtest.h>

#include "ManagersTestSupport.h"
#include "platform/ui/Image.h"
#include "production/Managers/IManagersReviewWindow.h"
#include "production/Managers/IManagersWindows.h"
#include "production/Managers/Manager.h"

namespace managed_shaft_tests_file {

using namespace managers_tests;
using namespace shaft_tests;

class FakeWindows final : public IManagersWindows, public IManagersReviewWindow {
public:
    void Init(BuyCallback, SwitchTypeCallback) override {}
    void SetManagersWindow(std::shared_ptr<ManagersWindowViewSettings> data, ManagerType category, bool open) override {
        shown = std::move(data);
        this->category = category;
        // Once an opening has been asked for it stays noted, even if a later call passes false.
        // UpdateManagersWindow replaces the data but leaves this flag and the category alone.
        opened = opened || open;
    }
    void UpdateManagersWindow(std::shared_ptr<ManagersWindowViewSettings> data, ManagerType, bool) override { shown = std::move(data); }
    void SetReviewWindow(std::shared_ptr<ManagersWindowViewSettings> data, int, bool) override { review = std::move(data); }
    std::shared_ptr<ManagersWindowViewSettings> shown, review;
    // Begins as a kind that no test expects, so a MineSpeed read later must have come through
    // SetManagersWindow.
    ManagerType category = ManagerType::Super;
    bool opened = false;
};

// A shaft with the real manager controller: a placed manager keeps its miners going, as
// the shaft asks the controller after every cycle.
class ManagedShaftTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Provided.push_back(Hollin::Beans::Provide<ILocationsState>(&m_Locations));
        GiveControllerNeighbours(m_Fakes, m_Research, m_Wallet, m_NoItems);
        m_Provided.push_back(Hollin::Beans::Provide<IPassiveBoostController>(&m_Passive));
        m_Provided.push_back(Hollin::Beans::Provide<ICardsController>(&m_Cards));
        m_Provided.push_back(Hollin::Beans::Provide<IPrestigeController>(&m_Prestige));
        m_Provided.push_back(Hollin::Beans::Provide<services::IAnalyticEvents>(&m_Analytics));
        // Purchases draw on this wallet, so it is filled before a test can buy; the seat test buys
        // two managers from it.
        m_Wallet.money = BigIntegerWrapper(1000);
        m_Shaft = BuildShaft();
        m_Data = std::make_shared<ProductionLineData>();
    }
    // The controller through its start-up, with a seat view on the first shaft when asked.
    void Start(Manager* seat = nullptr) {
        m_Managers = engine::GameObject::Create("Managers")->AddComponent<ManagerController>();
        m_Managers->big_config = ManagerBigConfig::FromJson(TestConfigJson(), "test");
        m_Managers->SetIsTutorMode(true);
        // The views go in before the start-up calls, as the seat must already show itself empty
        // when Start returns. Without a seat the list still holds one entry, a null one, so the
        // controller has to cope with a missing view.
        m_Managers->manager_views.SetViews(nullptr, nullptr, {seat});
        Hollin::Register<ManagerController>();
        m_Context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
        m_Context->InitContext({m_Managers});
        m_Managers->PreInit();
        m_Managers->Load(nullptr);
        m_Managers->Initing();
        m_Managers->PostInit();
    }
    void Bind() {
        std::vector<std::array<double, 5>> table;
        // The five rows differ in the first column alone, which runs 0, 100, 200, 300, 400.
        for (int i = 0; i < 5; ++i) table.push_back({100.0 * i, 2, 5, 10, 2});
        m_Shaft.line->SetMine(MakeGroup(MakeTable(table)), m_Data, nullptr, &m_Balance, nullptr, &m_Equipment, &m_SuperManagers,
                              &m_Achievements, {&m_Passive, &m_Cards, &m_Prestige, nullptr});
    }
    // Copied, so a reading that a test keeps for comparison cannot change along with the line's
    // own container.
    BigIntegerWrapper Ore() const { return m_Shaft.line->ContainerAmount().Copy(); }

    production_tests::FakeLocations m_Locations;
    FakeWallet m_Wallet;
    FakePassiveBoosts m_Passive;
    FakeCards m_Cards;
    FakePrestige m_Prestige;
    FakeAnalytics m_Analytics;
    FakeBalance m_Balance;
    FakeEquipment m_Equipment;
    FakeSuperManagers m_SuperManagers;
    // A member and not a local of the test that uses it, because m_Fakes keeps it registered
    // beyond the end of the test body.
    FakeWindows m_Windows;
    FakeAchievements m_Achievements;
    FakeResearch m_Research;
    NoEquipment m_NoItems;
    testing_support::FakeBeans m_Fakes;
    std::vector<engine::Subscription> m_Provided;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
    ManagerController* m_Managers = nullptr;
    ShaftScene m_Shaft;
    std::shared_ptr<ProductionLineData> m_Data;
};

TEST_F(ManagedShaftTest, APlacedManagerKeepsTheShaftDiggingWithoutTaps) {
    Start();
    // The first purchase for a line fills its empty seat at once; a further one, as in the seat
    // test, leaves the new manager free.
    m_Managers->ListenBuyManager(LineKey::Mine(0));
    ASSERT_TRUE(m_Managers->HasPlacedManager(LineKey::Mine(0)));
    // The line is bound with the manager already in place. No tap is simulated in this test, so
    // the ore below depends on the manager restarting the miners.
    Bind();
    Seconds(30, 0.25);
    const BigIntegerWrapper afterHalfMinute = Ore();
    EXPECT_GE(afterHalfMinute, BigIntegerWrapper(60));  // two miners, more than three cycles each
    Seconds(30, 0.25);
    EXPECT_GT(Ore(), afterHalfMinute);

    // Taken off, the miners finish their cycle and wait for a tap.
    auto manager = m_Managers->GetManagerData(LineKey::Mine(0));
    m_Managers->DiscardManager(manager, LineKey::Mine(0));
    // Ten seconds let the cycles already begun run out, so ore still on its way is not mistaken
    // for new digging; the 20 seconds after that must add nothing.
    Seconds(10, 0.25);
    const BigIntegerWrapper stopped = Ore();
    Seconds(20, 0.25);
    EXPECT_EQ(Ore(), stopped);
    for (MineWorker* miner : m_Shaft.line->Workers()) EXPECT_TRUE(miner->IsIdle());
}

TEST_F(ManagedShaftTest, TheShaftsSeatShowsItsManagerTheGlowAndTheWindowData) {
    FakeWindows& windows = m_Windows;
    // Registered before Start, so the windows are there when the controller is created and
    // initialised.
    m_Fakes.Add<IManagersWindows, IManagersReviewWindow>(windows);
    auto* seatObject = engine::GameObject::Create("Seat");
    auto* seat = seatObject->AddComponent<Manager>();
    seat->empty_view = engine::GameObject::Create("empty_view", seatObject);
    seat->effectActivateManager = engine::GameObject::Create("glow", seatObject)->AddComponent<ui::Image>();
    // Switched off by hand, so that finding it active later proves that the ability turned it on.
    seat->effectActivateManager->GetGameObject()->SetActive(false);
    Start(seat);
    EXPECT_TRUE(seat->empty_view->ActiveSelf());

    m_Managers->ListenBuyManager(LineKey::Mine(0));
    auto placed = m_Managers->GetManagerData(LineKey::Mine(0));
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(seat->Data(), placed);
    ASSERT_NE(seat->Character(), nullptr);  // the figure of the config's look
    EXPECT_FALSE(seat->empty_view->ActiveSelf());
    EXPECT_EQ(seat->EffectSprite(), "glow_MineSpeed");

    // The ability button of the seat starts the ability; the glow takes the rarity's look.
    seat->OnActivated.Invoke(placed, LineKey::Mine(0));
    EXPECT_EQ(placed->Timer().TimerState(), TimerState::Active);
    EXPECT_TRUE(seat->effectActivateManager->GetGameObject()->ActiveSelf());
    // Two looks are involved: the sprite reported by EffectSprite goes by the manager's kind,
    // while the one put on the glow goes by its rarity.
    EXPECT_EQ(seat->effectActivateManager->sprite, "glow_common");

    // A tap on the seat opens the managers window on the manager's category: nobody free yet.
    m_Managers->ListenBuyManager(LineKey::Mine(0));
    seat->OnClick.Invoke(*seat);
    EXPECT_TRUE(windows.opened);
    EXPECT_EQ(windows.category, ManagerType::MineSpeed);
    ASSERT_NE(windows.shown, nullptr);
    ASSERT_EQ(windows.shown->GroupViewManagersSettings().Views().size(), 1u);  // the second one, free
    std::shared_ptr<ManagerViewSettings> card;
    // This overload answers whether a manager is placed and also hands out its card through the
    // second argument.
    ASSERT_TRUE(m_Managers->HasPlacedManager(LineKey::Mine(0), card));
    ASSERT_NE(card, nullptr);
    m_Managers->ShowReviewWindow();
    ASSERT_NE(windows.review, nullptr);
    EXPECT_EQ(windows.review->GroupViewManagersSettings().Views().size(), 1u);  // the placed one

    // The seat's scene goes; the controller carries on without it.
    engine::Object::Destroy(seatObject);
    // Lets a frame pass after Destroy before the controller is used again. The manager's data is
    // held by shared pointer, so it can still be discarded once the seat has gone.
    Frames(1);
    m_Managers->DiscardManager(placed, LineKey::Mine(0));
    EXPECT_FALSE(m_Managers->HasPlacedManager(LineKey::Mine(0)));
}

}  // namespace
