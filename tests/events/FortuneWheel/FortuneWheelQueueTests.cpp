// Won rewards are granted at the spin and shown one at a time from the record's queues: a
// reward won before the game was killed is shown after the next start, and not granted again.
#include <gtest/gtest.h>

#include "FortuneWheelTestSupport.h"
#include "SaveRoundTrip.h"
#include "core/RandomSource.h"
#include "platform/ui/RectTransform.h"
#include "screens/FortuneWheel/FortuneWheelPopups.h"
#include "screens/FortuneWheel/FortuneWheelScreensPrefab.h"
#include "screens/FortuneWheel/FortuneWheelView.h"
#include "screens/FortuneWheel/FortuneWheelWindow.h"
#include "screens/FortuneWheel/TweenFluyerPerRoul.h"
#include "ui/Windows/IGUIPanelsOverlay.h"

namespace fortune_wheel_queue_tests_file {

using namespace fortune_test;
using Utility::Datas::BigIntegerWrapper;

const std::string kTable = SlotsTable({{1, 1, 0}, {2, 1, 0}, {3, 1, 1}, {9, 0, 2}}) + ModuleTable(0, {{0, "Ads", 0, 0, 1}}) + ExtraTable({{7, 2}});

std::optional<RewardView> NamedView(const IReward* reward) { return RewardView("hard_currency", 1, Name(reward), "currency", "hard"); }

class FortuneWheelQueueTest : public WheelTest {
protected:
    FortuneWheelQueueTest() { m_FakeView = false; }
    void TearDown() override {
        DropScreens();
        WheelTest::TearDown();
    }
    void DropScreens() {
        m_SceneView = nullptr;
        if (m_Screens) engine::Object::DestroyImmediate(m_Screens);
        if (m_View) engine::Object::DestroyImmediate(m_View->GetGameObject());
        m_Screens = nullptr;
        m_View = nullptr;
    }
    // The view with its windows, and the wheel's start-up over them.
    FortuneWheelView& StartGame() {
        DropScreens();
        m_Screens = engine::GameObject::Create("Screens");
        m_Screens->AddComponent<ui::RectTransform>();
        engine::GameObject* windows = engine::GameObject::Create("Windows", m_Screens);
        windows->AddComponent<ui::RectTransform>();
        m_View = FortuneWheelScreensPrefab::Build(windows, nullptr);
        Hollin::Register<FortuneWheelView>();
        m_SceneView = m_View;
        std::vector<Window*> all;
        windows->GetComponentsInChildren(all, true);
        for (Window* window : all) window->Init();
        provider->SetRewardViewBuilder(NamedView);
        additional->SetRewardViewBuilder(NamedView);
        Start(Constants(3600, 7200, 0), kTable);
        return *m_View;
    }
    FortuneWheelGetRewardPopup& Popup() { return *m_View->m_RewardWindow.Get(); }
    std::string Shown() { return Popup().IsOpen() ? Popup().m_Description->GetText() : std::string("-"); }
    // Frames of 50 ms until a popup is open, for at most `seconds`.
    bool RunUntilPopup(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) {
            if (Popup().IsOpen()) return true;
            Frames(1, 0.05);
        }
        return Popup().IsOpen();
    }

    engine::GameObject* m_Screens = nullptr;
    FortuneWheelView* m_View = nullptr;
};

TEST_F(FortuneWheelQueueTest, RewardsWonBeforeAKillAreShownAfterTheRestartOneByOneAndGrantedOnce) {
    RandomSource::Shared().Seed(11);
    StartGame();
    controller->Roll(2, 0, BigIntegerWrapper(0));
    // Granted at the spin: two slots and the extra reward for two spins.
    ASSERT_EQ(collectors.granted.size(), 3u);
    const std::vector<int> won = data->NotShowedRewards();
    ASSERT_EQ(won.size(), 2u);
    EXPECT_EQ(data->NotShowedAdditionalRewards(), std::vector<int>{7});
    // The wheel turns to the first; the game is killed before any popup opened.
    Frames(10, 0.05);
    EXPECT_EQ(Shown(), "-");
    auto saved = testing_support::RoundTrip(m_DataDir, *data->GetSave());
    ASSERT_TRUE(saved);

    DropScreens();
    BuildParts();
    data->Load(std::move(saved));
    collectors.granted.clear();
    StartGame();
    // Without the wheel: the first popup at once, the rest queued behind it.
    const auto slotName = [](int id) { return "currency|None|hard|" + std::to_string(id); };
    EXPECT_EQ(Shown(), slotName(won[0]));
    EXPECT_EQ(data->NotShowedRewards(), std::vector<int>{won[1]});
    Popup().Close();
    Frames(30, 0.05);
    EXPECT_EQ(Shown(), slotName(won[1]));
    EXPECT_TRUE(data->NotShowedRewards().empty());
    Popup().Close();
    Frames(30, 0.05);
    EXPECT_EQ(Shown(), "currency|None|hard|extra7");
    EXPECT_FALSE(Popup().IsMilestoneShown()) << "with the wheel closed its strip is not on screen: the card shows it";
    EXPECT_TRUE(data->NotShowedAdditionalRewards().empty());
    Popup().Close();
    Frames(30, 0.05);
    EXPECT_EQ(Shown(), "-");
    // Shown, not granted again.
    EXPECT_TRUE(collectors.granted.empty());
    // The strip marks the extra reward collected once its popup has been seen.
    auto* strip = m_View->GetFortuneWheelWindow()->GetAdditionalRewardsContainer();
    ASSERT_EQ(strip->Views().size(), 1u);
    EXPECT_TRUE(strip->Views()[0]->IsCollectedShown());
}

TEST_F(FortuneWheelQueueTest, APacketOfSpinsIsAnimatedSlotBySlotWithTheCounterRising) {
    RandomSource::Shared().Seed(5);
    FortuneWheelView& view = StartGame();
    view.OpenMechanic();
    Frames(30, 0.05);
    FortuneWheelWindow& window = *view.GetFortuneWheelWindow();
    ASSERT_TRUE(window.IsOpen());
    controller->Roll(3, 0, BigIntegerWrapper(0));
    const std::vector<int> won = data->NotShowedRewards();
    ASSERT_EQ(won.size(), 3u);
    for (std::size_t i = 0; i < won.size(); ++i) {
        // The spin is under way: the counter holds the slot being turned to; nothing can be bought.
        EXPECT_TRUE(window.IsRolling()) << i;
        EXPECT_EQ(window.m_CountOfSpinsText->GetText(), std::to_string(i + 1)) << i;
        EXPECT_FALSE(window.m_CloseButton->interactable) << i;
        EXPECT_FALSE(window.m_GetTryButtons[0]->m_GetTryButton->interactable) << i;
        ASSERT_TRUE(RunUntilPopup(6)) << i;
        ASSERT_EQ(Shown(), "currency|None|hard|" + std::to_string(won[i])) << i;
        // It stopped on the drawn slot: that position sits under the pointer.
        SlotView* slot = window.m_Wheel->GetSlotById(won[i]);
        ASSERT_TRUE(slot);
        EXPECT_NEAR(window.m_Wheel->GetGameObject()->localRotation, slot->m_CurrentRotate - 360, 0.01f) << i;
        EXPECT_TRUE(window.m_CloseButton->interactable) << i;
        Popup().Close();
        Frames(20, 0.05);
    }
    // The extra reward the packet passed follows the slots' popups.
    EXPECT_EQ(Shown(), "currency|None|hard|extra7");
    Popup().Close();
    Frames(20, 0.05);
    EXPECT_EQ(Shown(), "-");
    EXPECT_TRUE(window.m_GetTryButtons[0]->m_GetTryButton->interactable);
}

// The HUD's bottom panel as the milestone flyer asks for it.
class RecordingPanels final : public IGUIPanelsOverlay {
public:
    std::vector<bool> bottom;
    void SetTopPanelOverlay(bool) override {}
    void SetBottomPanelOverlay(bool overlay, bool, bool) override { bottom.push_back(overlay); }
};

// On the open wheel the won milestone flies out of its strip tile, on the tile's back and titled
// with its spin count, in place of the card; the popup closes itself once the flyer has landed,
// and the bottom panel steps aside only while the flyer is in the middle.
TEST_F(FortuneWheelQueueTest, OnTheOpenWheelAWonMilestoneFliesOutOfItsTileAndThePopupClosesWhenItLands) {
    RandomSource::Shared().Seed(5);
    RecordingPanels panels;
    auto provided = Hollin::Beans::Provide<IGUIPanelsOverlay>(&panels);
    FortuneWheelView& view = StartGame();
    view.OpenMechanic();
    Frames(30, 0.05);
    FortuneWheelWindow& window = *view.GetFortuneWheelWindow();
    ASSERT_TRUE(window.IsOpen());
    controller->Roll(2, 0, BigIntegerWrapper(0));
    for (int slot = 0; slot < 2; ++slot) {
        ASSERT_TRUE(RunUntilPopup(6)) << slot;
        EXPECT_FALSE(Popup().IsMilestoneShown()) << slot;
        Popup().Close();
        Frames(20, 0.05);
    }
    ASSERT_TRUE(RunUntilPopup(1));
    ASSERT_EQ(Shown(), "currency|None|hard|extra7");
    ASSERT_TRUE(Popup().IsMilestoneShown());
    AdditionalRewardModuleView* tile = window.GetAdditionalRewardsContainer()->Views().front().Get();
    TweenFluyerPerRoul& flyer = *Popup().m_Fluyer.Get();
    EXPECT_TRUE(flyer.GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(Popup().m_FortuneWheelBaseRewardTween->GetGameObject()->ActiveSelf()) << "the card waits";
    EXPECT_EQ(flyer.title->GetText(), "Reward for 2 spin!");
    EXPECT_EQ(flyer.amountSpin->GetText(), "2");
    EXPECT_EQ(flyer.icon->sprite, tile->m_RewardView->m_RewardIcon->sprite);
    EXPECT_EQ(flyer.BackImage->sprite, tile->m_BackImage->sprite);
    EXPECT_EQ(panels.bottom, std::vector<bool>{false});
    for (int i = 0; i < 200 && Popup().IsOpen(); ++i) Frames(1, 0.05);
    EXPECT_FALSE(Popup().IsOpen()) << "closed by the landing";
    Frames(20, 0.05);
    EXPECT_FALSE(flyer.GetGameObject()->ActiveSelf());
    EXPECT_EQ(panels.bottom, (std::vector<bool>{false, true}));
    EXPECT_TRUE(data->NotShowedAdditionalRewards().empty());
    EXPECT_TRUE(tile->IsCollectedShown());
    EXPECT_TRUE(window.m_GetTryButtons[0]->m_GetTryButton->interactable);
}

}  // namespace
