/*
 * Checks how window animators time their show, close, temporary hide and restore, and what sounds,
 * callbacks and back gestures go with them. Make builds a window with the chosen animator and runs
 * Init; the test then calls the window directly and steps simulated time to either side of the
 * expected end. Count turns the animator's completion events into m_Shown and m_Closed. FakeFlyer
 * supplies the hide animation that reward and chest animators wait for, and LockableWindow
 * supplies the lock that can refuse a back gesture.
 */
#include <gtest/gtest.h>

#include "WindowTestScene.h"
#include "platform/engine/Time.h"
#include "ui/Windows/Animators/BouncePopup.h"
#include "ui/Windows/Animators/ExecCheastOpen.h"
#include "ui/Windows/Animators/ExecGetReward.h"
#include "ui/Windows/Animators/ExecGetRewardBooster.h"
#include "ui/Windows/Animators/ExecGetShopBoost.h"
#include "ui/Windows/Animators/ExecVericalParalax.h"
#include "ui/Windows/Animators/IChestHideTween.h"
#include "ui/Windows/Animators/IFlyerHideTween.h"
#include "ui/Windows/Animators/ILockExitWindow.h"
#include "ui/Windows/Animators/IRouletteFlyer.h"

namespace window_animator_tests_file {

using namespace windows_test;

// One frame at 60 Hz. Waits stop half a frame before or after an expected end, so that the next
// frame is the one that crosses it.
constexpr double kFrame = 1.0 / 60.0;

// A flyer whose hide animation moves it down over half a second.
class FakeFlyer final : public engine::Component, public IFlyerHideTween, public IChestHideTween, public IRouletteFlyer {
public:
    engine::Event<bool> showButtonPanel;
    int hides = 0;
    // Counts the request and returns a sequence whose setter does nothing. Only its length of 0.5
    // s matters to the animator waiting for it.
    std::shared_ptr<tween::Sequence> TweenHideFlyer() override {
        ++hides;
        auto s = tween::Sequence::Create();
        s->Append(tween::Tween::Float(0, 1, 0.5f, [](float) {}));
        return s;
    }
    // Leads to the same sequence and the same counter, so a chest's hide also takes 0.5 s and
    // raises hides.
    std::shared_ptr<tween::Sequence> PlayHide() override { return TweenHideFlyer(); }
    engine::Event<bool>& OnShowButtonPanel() override { return showButtonPanel; }
};

// Exit kind and lock are plain fields, so a test can set both just before it sends a back gesture.
class LockableWindow final : public RecordingWindow, public ILockExitWindow {
public:
    LockExitKind kind = LockExitKind::DailyReward;
    bool locked = false;
    LockExitKind ExitKind() const override { return kind; }
    bool IsExitLocked() const override { return locked; }
};

class WindowAnimatorTest : public WindowsTest {
protected:
    // Returns the window together with its animator in its own type. The cast is unchecked and
    // holds because MakeWindow was given the same Exec.
    template <typename Exec>
    std::pair<WindowA*, Exec*> Make(const std::function<void(Exec&)>& configure = {}) {
        WindowA* w = MakeWindow<WindowA, Exec>("A", Root(), configure);
        w->Init();
        return {w, static_cast<Exec*>(w->Exec())};
    }
    // Runs until just past `seconds`, so an animation of that length has ended.
    void Past(double seconds) { Seconds(seconds + kFrame / 2); }
    int m_Shown = 0, m_Closed = 0;
    std::vector<engine::Subscription> m_Subs;
    // Keeps the subscriptions in m_Subs for the life of the fixture. Both counters belong to the
    // fixture, so counting a second animator in one test would add to the same numbers.
    void Count(WindowExec* exec) {
        m_Subs.push_back(exec->OnShowComplete.Subscribe([this] { ++m_Shown; }));
        m_Subs.push_back(exec->OnCloseComplete.Subscribe([this] { ++m_Closed; }));
    }
};

TEST_F(WindowAnimatorTest, ThePopupGrowsFromASmallScaleAndFadesInOverItsTime) {
    auto [w, exec] = Make<ExecPopup>();
    Count(exec);
    auto* group = w->GetGameObject()->GetComponent<ui::CanvasGroup>();
    // Cleared by hand, so the alpha of 1 at the end can only come from the show.
    group->alpha = 0;
    w->Show();
    EXPECT_FLOAT_EQ(w->GetGameObject()->localScale.x, 0.3f);
    Seconds(0.1);
    EXPECT_GT(w->GetGameObject()->localScale.x, 0.3f);
    EXPECT_LT(w->GetGameObject()->localScale.x, 1.0f);
    // Together with the 0.1 s above this stops at about 0.192 s, just short of the popup's 0.2 s.
    // The single frame after it reaches about 0.208 s, where the show has to be reported.
    Seconds(0.2 - 0.1 - kFrame / 2);
    EXPECT_EQ(m_Shown, 0);
    Frames(1);
    EXPECT_EQ(m_Shown, 1);
    EXPECT_FLOAT_EQ(w->GetGameObject()->localScale.z, 1.0f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);

    w->Close();
    Past(0.2);
    EXPECT_EQ(m_Closed, 1);
    EXPECT_FLOAT_EQ(w->GetGameObject()->localScale.y, 0.3f);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(m_Sounds.Played(), (std::vector<SoundType>{SoundType::button_click, SoundType::button_click}));
}

TEST_F(WindowAnimatorTest, APopupThatDoesNotAnimateItsShowNeverReportsIt) {
    auto [w, exec] = Make<ExecPopup>([](ExecPopup& e) { e.needExecShow = false; });
    Count(exec);
    bool restored = false;
    w->Show();
    w->TempUnhide([&] { restored = true; });
    // Five times the popup's 0.2 s, so a callback that was merely late would still be caught.
    Seconds(1);
    EXPECT_EQ(m_Shown, 0);
    EXPECT_FALSE(restored);
    w->Close();
    Past(0.2);
    EXPECT_EQ(m_Closed, 1);  // closing still animates
}

TEST_F(WindowAnimatorTest, ACloseDuringTheShowKillsTheShowUnreported) {
    auto [w, exec] = Make<ExecPopup>();
    Count(exec);
    w->Show();
    Seconds(0.1);
    // The show is halfway through its 0.2 s. The 0.5 s that follow cover both the close and the
    // rest of the show, so a show left running would be counted.
    w->Close();
    Seconds(0.5);
    EXPECT_EQ(m_Shown, 0);
    EXPECT_EQ(m_Closed, 1);
}

TEST_F(WindowAnimatorTest, TheBounceOvershootsByATenthAndSettlesInTwoHalves) {
    auto [w, exec] = Make<BouncePopup>();
    engine::GameObject* panel = w->GetGameObject()->Find("Panel");
    // This animator scales the transform it is given, here the panel inside the window, so the
    // checks read the panel's scale.
    exec->_rectTransform = panel->GetComponent<ui::RectTransform>();
    Count(exec);
    w->Show();
    // The first half of the 0.3 s show ends at a scale of 1.1. The second 0.15 s brings it back to
    // 1, and only then is the show reported.
    Seconds(0.15);
    EXPECT_NEAR(panel->localScale.x, 1.1f, 1e-4);
    EXPECT_EQ(m_Shown, 0);
    Past(0.15);
    EXPECT_NEAR(panel->localScale.x, 1.0f, 1e-4);
    EXPECT_EQ(m_Shown, 1);

    // A temporary hide only waits a tenth of a second.
    bool hidden = false;
    w->TempHide([&] { hidden = true; });
    Seconds(0.1 - kFrame / 2);
    EXPECT_FALSE(hidden);
    Frames(1);
    EXPECT_TRUE(hidden);
}

TEST_F(WindowAnimatorTest, TheBounceBackGestureClosesOnlyWhenAskedTo) {
    auto [w, exec] = Make<BouncePopup>();
    w->Show();
    // The callback exists even while _needToClose is off, in which case calling it leaves the
    // window open.
    exec->GetBackClickCallback()();
    EXPECT_TRUE(w->IsOpen());
    exec->_needToClose = true;
    exec->GetBackClickCallback()();
    EXPECT_FALSE(w->IsOpen());

    auto [p, popup] = Make<ExecPopup>();
    EXPECT_TRUE(static_cast<bool>(popup->GetBackClickCallback()));
    popup->needToClosebyBack = false;
    // This animator answers with an empty function, not with one that does nothing, so a caller
    // has to test it before calling.
    EXPECT_FALSE(static_cast<bool>(popup->GetBackClickCallback()));
}

class ParalaxTest : public WindowAnimatorTest {
protected:
    void SetUp() override {
        // The base has to run first, because Make places its window under the scene's Root().
        WindowAnimatorTest::SetUp();
        std::tie(w, exec) = Make<ExecVericalParalax>();
        mainPanel = w->GetGameObject()->Find("Panel")->GetComponent<ui::RectTransform>();
        mainPanel->SetAnchoredPosition({0, 100});
        auto* strip = engine::GameObject::Create("Strip", w->GetGameObject());
        strip->AddComponent<ui::RectTransform>()->SetSizeDelta({1080, 50});
        top = strip->AddComponent<ui::Image>();
        // The animator moves this panel and fades the strip assigned below. Both are set here
        // because each test starts with Show.
        exec->main_panel = mainPanel;
        exec->m_TopDummy = top;
        Count(exec);
    }
    WindowA* w = nullptr;
    ExecVericalParalax* exec = nullptr;
    ui::RectTransform* mainPanel = nullptr;
    ui::Image* top = nullptr;
};

TEST_F(ParalaxTest, TheContentSlidesUpFromBelowInItsTimeAndBackDownOnClose) {
    w->Show();
    // 600 high, resting 100 above the middle: it starts one height plus its lower offset down.
    const float lowerOffset = 100 - 600 * 0.5f;
    // With these numbers the lower offset is 100 - 300 = -200, so the panel starts 600 - 200 = 400
    // below its rest, at y = -300.
    EXPECT_FLOAT_EQ(mainPanel->GetAnchoredPosition().y, 100 - (600 + lowerOffset));
    EXPECT_NEAR(top->color.a, 0, 1e-6);
    Seconds(0.6 - kFrame / 2);
    EXPECT_EQ(m_Shown, 0);
    Frames(1);
    EXPECT_EQ(m_Shown, 1);
    EXPECT_FLOAT_EQ(mainPanel->GetAnchoredPosition().y, 100);
    EXPECT_FLOAT_EQ(top->color.a, 1);

    w->Close();
    Past(0.3);
    EXPECT_NEAR(top->color.a, 0, 1e-6);  // the strip fades in half the time
    // Halfway through the 0.6 s close the strip is already gone while the panel is still on its
    // way down.
    EXPECT_LT(mainPanel->GetAnchoredPosition().y, 100);
    Seconds(0.3);
    EXPECT_EQ(m_Closed, 1);
    EXPECT_FLOAT_EQ(mainPanel->GetAnchoredPosition().y, 100);  // back at rest, hidden
    EXPECT_FALSE(Visible(w));
    EXPECT_EQ(m_Sounds.Played(), (std::vector<SoundType>{SoundType::window_whoosh, SoundType::window_whoosh_close}));
}

TEST_F(ParalaxTest, ATemporaryHideAndShowStartsOneHeightLowerAndStillEndsAtRest) {
    w->Show();
    Seconds(0.7);
    bool hidden = false, back = false;
    w->TempHide([&] { hidden = true; });
    Seconds(0.7);
    ASSERT_TRUE(hidden);
    const float bottom = mainPanel->GetAnchoredPosition().y;
    w->TempUnhide([&] { back = true; });
    // The distance from rest to bottom is laid off once more below the bottom. A bottom of -300,
    // for example, is 400 under the rest at 100 and gives a start of -700.
    EXPECT_FLOAT_EQ(mainPanel->GetAnchoredPosition().y, bottom - (100 - bottom));
    Seconds(0.7);
    EXPECT_TRUE(back);
    EXPECT_FLOAT_EQ(mainPanel->GetAnchoredPosition().y, 100);
}

TEST_F(WindowAnimatorTest, RewardAnimatorsShowAtOnceAndCloseWithTheFlyersHide) {
    auto [w, exec] = Make<ExecGetReward>();
    auto* flyer = w->GetGameObject()->AddComponent<FakeFlyer>();
    exec->tweenFluyer = flyer;
    Count(exec);
    w->Show();
    // No time has passed, so the show was reported inside the Show call.
    EXPECT_EQ(m_Shown, 1);
    w->Close();
    Seconds(0.5 - kFrame / 2);
    EXPECT_EQ(m_Closed, 0);
    Frames(1);
    EXPECT_EQ(m_Closed, 1);

    bool hidden = false;
    w->TempHide([&] { hidden = true; });
    // Runs to about 0.508 s, when the flyer's 0.5 s are over but the extra 0.1 s is not. The next
    // wait ends at about 0.617 s, past both.
    Past(0.5);
    EXPECT_FALSE(hidden);  // a tenth more
    Past(0.1);
    EXPECT_TRUE(hidden);
    // One hide for the close and one for the temporary hide. Each asks the flyer for a fresh
    // sequence.
    EXPECT_EQ(flyer->hides, 2);
}

TEST_F(WindowAnimatorTest, TheRoulettesFlyerDrivesTheBottomPanel) {
    auto [w, exec] = Make<ExecGetReward>();
    auto* flyer = w->GetGameObject()->AddComponent<FakeFlyer>();
    exec->tweenFluyer = flyer;
    // The window is not shown here. Activating the object and running one frame is all the
    // animator gets before the event is raised.
    w->GetGameObject()->SetActive(true);
    Frames(1);
    flyer->showButtonPanel.Invoke(true);
    EXPECT_EQ(m_Panels.calls, (std::vector<std::string>{"bottom:1b"}));
}

TEST_F(WindowAnimatorTest, BoosterPopupsShowAfterAMomentWhateverTheTimeScale) {
    auto [w, exec] = Make<ExecGetRewardBooster>();
    Count(exec);
    // Stops scaled time, so a wait of 0.05 s can end only if the animator counts unscaled time.
    engine::Time::SetTimeScale(0);
    w->Show();
    EXPECT_EQ(m_Shown, 0);
    Seconds(0.05 + kFrame / 2);
    EXPECT_EQ(m_Shown, 1);
    // The scale is set through a static call, so it is put back here. A failed EXPECT does not end
    // the test, so this line is still reached.
    engine::Time::SetTimeScale(1);

    // Without its tween the popup still closes.
    w->Close();
    // Checked without any wait: with no hide animation to wait for, the close is reported inside
    // the call and a line goes to the log.
    EXPECT_EQ(m_Closed, 1);
    EXPECT_TRUE(m_Log.Contains("has no hide animation"));
}

TEST_F(WindowAnimatorTest, TheChestWindowClosesWithTheChestsHide) {
    auto [w, exec] = Make<ExecCheastOpen>();
    exec->cheast = w->GetGameObject()->AddComponent<FakeFlyer>();
    Count(exec);
    w->Show();
    EXPECT_EQ(m_Shown, 1);
    w->Close();
    Seconds(0.5 + kFrame / 2);
    EXPECT_EQ(m_Closed, 1);
}

TEST_F(WindowAnimatorTest, RewardBackGesturesCloseTheirPopupUnlessItIsLocked) {
    struct Case {
        LockExitKind kind;
        bool locked;
        int animator;  // 0 reward, 1 booster, 2 shop booster, 3 chest
        bool closes;
    };
    // An animator closes only for the exit kinds it handles. The reward animator accepts
    // DailyReward and RewardWheel but not ShopBoost, while the shop booster accepts ShopBoost but
    // not DailyReward. The locked rows repeat a kind that closes when unlocked, so the lock alone
    // makes the difference.
    const Case cases[] = {
        {LockExitKind::DailyReward, false, 0, true}, {LockExitKind::DailyReward, true, 0, false}, {LockExitKind::RewardWheel, false, 0, true},
        {LockExitKind::ShopBoost, false, 0, false},  {LockExitKind::RewardWheel, false, 1, true}, {LockExitKind::ShopBoost, false, 2, true},
        {LockExitKind::DailyReward, false, 2, false}, {LockExitKind::ChestOpen, false, 3, true},  {LockExitKind::ChestOpen, true, 3, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        auto* object = WindowSystemBuilder::MakeFullScreen(("W" + std::to_string(n++)).c_str(), Root());
        auto* window = object->AddComponent<LockableWindow>();
        window->kind = c.kind;
        window->locked = c.locked;
        WindowExec* exec = nullptr;
        switch (c.animator) {
            case 0: exec = object->AddComponent<ExecGetReward>(); break;
            case 1: exec = object->AddComponent<ExecGetRewardBooster>(); break;
            case 2: exec = object->AddComponent<ExecGetShopBoost>(); break;
            default: exec = object->AddComponent<ExecCheastOpen>(); break;
        }
        window->Init();
        // Marks the window open without Show, so no show animation is involved and IsOpen
        // afterwards tells only whether the gesture closed it.
        window->SetIsOpen(true);
        exec->GetBackClickCallback()();
        // n was already raised when the object was named, so the first row is reported as case 1
        // although its object is W0.
        EXPECT_EQ(!window->IsOpen(), c.closes) << "case " << n;
    }
}

}  // namespace
