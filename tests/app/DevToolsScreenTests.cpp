// The developer test mode in the whole game, tapped as a developer does: seven taps on the
// hidden spot and the access code bring the cheats button, and every cheat of the panel
// changes what it says.
#include <gtest/gtest.h>

#include <functional>

#include "GameScreenFixture.h"
#include "UiDriver.h"
#include "ads/Interstitial/InterstitialController.h"
#include "ads/TimeService/TimeService.h"
#include "continents/ContinentController.h"
#include "progression/Expeditions/ExpeditionController.h"
#include "ads/Tickets/AdvertisingTicketController.h"
#include "equipment/FragmentsBriefcaseController.h"
#include "equipment/SuperManagerFragmentController.h"
#include "platform/engine/Files.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/services/Desktop/SandboxAdNetwork.h"
#include "platform/services/Desktop/ScheduleFileNotifications.h"
#include "production/Mine/MineLine.h"
#include "production/Mines/MinesController.h"
#include "screens/Dev/CheatButtons.h"
#include "screens/Dev/DevInputField.h"
#include "services/Notifications/NotificationsController.h"
#include "services/Testing/DebugController.h"
#include "services/Testing/DevelopmentStatistics.h"
#include "services/Testing/TestController.h"
#include "tutorial/Tutorial/HardTutorialController.h"
#include "ui/Hud/BottonPanelModul.h"
#include "ui/Windows/WindowController.h"
#include "world/Currency/ContinentCurrencyController.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/Locations/LocationsController.h"

namespace dev_tools_screen_tests_file {

using game_screen_test::GameScreenTest;
using testing_support::UiDriver;
using T = IndicatorType;
using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;

// Helpers for tests that play the whole game without a window. They look objects up by path at
// each call rather than keeping pointers, so a test can ask for the same control before and after
// the panel around it opens. Press is the way to a control of the cheat panel; the probes and
// labels are read after it returns.
class DevToolsScreenTest : public GameScreenTest {
protected:
    engine::GameObject* Hud() const { return GUIController::Instance()->GetGameUI()->GetGameObject(); }
    // The panels along the bottom edge sit in the HUD's safe area, which the banner raises.
    engine::GameObject* Find(const std::string& path) const {
        // The path is tried from the HUD root first and under SafeArea second. An object found in
        // neither place gives the result of the second lookup, so a caller with a doubtful path
        // has to check it, as Press does.
        if (engine::GameObject* object = Hud()->Find(path)) return object;
        return Hud()->Find("SafeArea/" + path);
    }
    engine::GameObject* Cheats() const { return Find("cheats_button"); }
    engine::GameObject* Panel() const { return Find("DebugPanel"); }
    // The name may itself be a path: "TestAdsPanel/RewardReady" is looked up as
    // "DebugPanel/TestAdsPanel/RewardReady".
    engine::GameObject* Control(const std::string& name) const { return Find("DebugPanel/" + name); }
    // A failed ASSERT ends only this helper, not the test that called it. gtest marks the test
    // failed, and the caller's next line still runs without the press having happened.
    void Press(const std::string& name) {
        engine::GameObject* control = Control(name);
        ASSERT_TRUE(control) << name;
        // The object under the control's centre is taken before the click, because the click may
        // change the screen. It serves only the failure message, which prints "-" when there is no
        // centre, no object hit or no parent.
        auto center = UiDriver::ScreenCenter(control);
        engine::GameObject* hit = center ? UiDriver::HitAt(*center) : nullptr;
        ASSERT_TRUE(UiDriver::Click(control)) << name << " could not be pressed, covered by " << (hit ? hit->GetName() : "-") << " of "
                                              << (hit && hit->GetParent() ? hit->GetParent()->GetName() : "-");
        // One frame passes after the click, so the caller reads the state with that frame's
        // updates done.
        Frames(1);
    }
    // The balance in full digits. The HUD counter shows the short form, so the tests compare that
    // one with ToShortValue instead.
    static std::string Hard() { return HardCurrencyController::Instance()->CurrencyValue()->ToString(); }
};

TEST_F(DevToolsScreenTest, SevenTapsOnTheHiddenSpotAndTheCodeShowTheCheatsButtonWhoseAddGemsRaisesTheCounter) {
    ASSERT_TRUE(ReachGame());
    EXPECT_FALSE(Cheats()->ActiveInHierarchy());
    engine::GameObject* field = Find("TestCodeField");
    // Six taps must leave the field closed and the seventh must open it. The 6 is written out
    // here, so a change of the tap count in TestController has to be made here too.
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(UiDriver::Click(Find("TestTapSpot")));
    EXPECT_FALSE(field->ActiveInHierarchy());
    ASSERT_TRUE(UiDriver::Click(Find("TestTapSpot")));
    ASSERT_TRUE(field->ActiveInHierarchy());
    auto* input = field->GetComponent<DevInputField>();
    // A wrong word, given one character at a time as a keyboard would give it, must leave the
    // button hidden at its last letter.
    for (char c : std::string("Miner")) input->Type(std::string(1, c));
    EXPECT_FALSE(Cheats()->ActiveInHierarchy());
    input->SetText("");
    // The code is read from TestController rather than spelled out, so this part follows a change
    // of the code.
    for (char c : TestController::CHEAT()) input->Type(std::string(1, c));
    EXPECT_TRUE(Cheats()->ActiveInHierarchy());

    OpenTheCheatPanel();
    EXPECT_EQ(Text(T::Hard), "0");
    Press("hardMoney");
    EXPECT_EQ(Hard(), "1000");
    EXPECT_EQ(Text(T::Hard), BigIntegerWrapper(1000).ToShortValue());
    // The cheat does not add the same amount each time: the first press takes the balance from 0
    // to 1000, the second from 1000 to 1000000. The soft money rows of the table below go through
    // the same steps.
    Press("hardMoney");
    EXPECT_EQ(Text(T::Hard), BigIntegerWrapper(1000000).ToShortValue());
    EXPECT_EQ(UiDriver::TextOf(Control("Status")), "Cash: " + BigIntegerWrapper(1000000).ToShortValue());
}

TEST_F(DevToolsScreenTest, AStoredTestModeBringsTheCheatsButtonAtTheStartWithoutATap) {
    // Stored before ReachGame, since the start of the game is what has to find it. Saving it
    // afterwards would test something else.
    TestController::Save(1);
    ASSERT_TRUE(ReachGame());
    EXPECT_TRUE(Cheats()->ActiveInHierarchy());
    // And the continent cheats, which the game scene asks the test mode for.
    EXPECT_TRUE(ContinentController::Instance()->IsOpenCheats());
    OpenTheCheatPanel();
    // The tutorial is behind this game: its skip is not offered.
    EXPECT_FALSE(Control("skipTutor")->ActiveSelf());
}

TEST_F(DevToolsScreenTest, EachCheatChangesWhatItSays) {
    ASSERT_TRUE(ReachGame());
    // The closed state is checked first, so that the open state after the switch can only come
    // from the test mode.
    EXPECT_FALSE(ContinentController::Instance()->IsOpenCheats());
    SwitchOnTheTestMode();
    // The test mode brings the continent mines window's free-open buttons.
    EXPECT_TRUE(ContinentController::Instance()->IsOpenCheats());
    // A shaft to upgrade and figures to walk.
    Soft().AddValueAtIsland(BigIntegerWrapper(1000), Island::Island1);
    // The shaft is bought through the real purchase button, paid from the 1000 soft money just
    // added.
    ASSERT_TRUE(UiDriver::Click(MinesController::Instance()->buy_block->soft_button.Get()));
    Seconds(4);
    // An ASSERT, because the updateAllShaft row reads the level of GetMine(0) without checking
    // that the shaft exists.
    ASSERT_EQ(MinesController::Instance()->GetMinesCount(), 1);
    OpenTheCheatPanel();
    // The id the SuperManagerFragments row works with; its expected "1:30" is this 1 followed by
    // the new total.
    Control("SuperManagerId")->GetComponent<DevInputField>()->SetText("1");

    // Keeps the last fragment event as "id:total", and "none" until one arrives. It is declared
    // before the subscription that writes to it, so it is still alive when the subscription object
    // goes.
    std::string fragments = "none";
    auto added = Hollin::Beans::Find<SuperManagerFragmentController>()->OnAddSuperManagerFragments.Subscribe(
        [&fragments](int id, int total) { fragments = std::to_string(id) + ":" + std::to_string(total); });
    // Each probe turns its state into text, so that balances, flags and labels can share one
    // table.
    const auto soft = [] { return Soft().GetCurrencyValue(Island::Island1)->ToString(); };
    const auto tickets = [] { return std::to_string(Hollin::Beans::Find<AdvertisingTicketController>()->TicketCount()); };
    const auto gems = [] {
        auto& c = *ContinentCurrencyController::Instance();
        return c.GetCurrencyValue(ContinentCurrencyType::BlueGems)->ToShortValue() + " " + c.GetCurrencyValue(ContinentCurrencyType::PurpleGems)->ToShortValue() +
               " " + c.GetCurrencyValue(ContinentCurrencyType::YellowGems)->ToShortValue();
    };
    // Gives back a probe for one stored key. A key that was never written reads as "0", the same
    // as one switched off.
    const auto pref = [](const char* key) { return [key] { return std::to_string(engine::PlayerPrefs::GetInt(key, 0)); }; };
    // Reads the object's own switch, not whether its parents are active too.
    const auto active = [this](const char* path) { return [this, path] { return std::string(Find(path)->ActiveSelf() ? "shown" : "hidden"); }; };
    // Compares numbers, not text: with plus(10), "5" before needs "15" after. Both probes must
    // give whole numbers, as stoll throws on anything else.
    const auto plus = [](long long n) {
        return [n](const std::string& before, const std::string& after) { return std::stoll(after) == std::stoll(before) + n; };
    };
    // Looks only at the state after the press. The wanted text is captured by value, so the check
    // keeps its own copy when the argument is gone.
    const auto is = [](std::string value) { return [value](const std::string&, const std::string& after) { return after == value; }; };
    const std::string crystals = BigIntegerWrapper(DebugPanel::CrystalsAmount).ToShortValue();

    // One press and its check: probe is called before and after the press, and expect receives
    // both texts in that order.
    struct Row {
        std::string control;
        std::function<std::string()> probe;
        std::function<bool(const std::string&, const std::string&)> expect;
    };
    // The rows run in one game and build on each other, so their order matters. The soft money is
    // reset to 0 first so that the next press gives 1000, and a control listed twice is switched
    // on by the first row and off by the second.
    const std::vector<Row> rows = {
        {"softMoneyReset", soft, is("0")},
        {"softMoney", soft, is("1000")},
        {"softMoney", soft, is("1000000")},
        {"hardMoney", Hard, is("1000")},
        {"hardMoneyReset", Hard, is("0")},
        {"m_Tickets", tickets, plus(10)},
        {"m_TicketsReset", tickets, is("0")},
        {"m_Crystals", gems, is(crystals + " " + crystals + " " + crystals)},
        {"m_CrystalsReset", gems, is("0 0 0")},
        {"m_EnableStats", active("FPSShower"), is("shown")},
        {"m_EnableStats", active("FPSShower"), is("hidden")},
        {"updateAllShaft", [] { return std::to_string(MinesController::Instance()->GetMine(0)->Level()); }, plus(10)},
        {"assetBundlesTestingToggle", pref("PPABTestingFlag"), is("1")},
        {"m_ToggleAttribution", pref(DebugPanel::AttributionPreference), is("1")},
        {"m_ToggleAttributionSandbox", pref(DebugPanel::AttributionSandboxPreference), is("1")},
        {"m_ToggleAttributionSandbox", pref(DebugPanel::AttributionSandboxPreference), is("0")},
        {"BriefcaseFragments", [] { return std::to_string(FragmentsBriefcaseController::Instance()->GetFragmentsCount("Common")); }, plus(100)},
        {"PlaytimeTest", [] { return std::to_string(Hollin::Beans::Find<Core::Ads::TimeService::TimeService>()->PlaytimeInSeconds()); }, plus(30 * 60)},
        {"m_CompleteTask", [this] { return UiDriver::TextOf(Control("Status")); }, is("Tasks are done on a continent only")},
        {"WalkTest", [this] { return std::to_string(Control("WalkTest")->GetComponent<WalkAllFiguresButton>()->Walked()); },
         [](const std::string&, const std::string& after) { return std::stoi(after) > 0; }},
        // Thirty fragments unlock the manager at once, whose reveal then covers the screen.
        {"SuperManagerFragments", [&fragments] { return fragments; }, is("1:30")},
        // Every location, then every continent mine counts as started.
        {"OpenAllLocation",
         [] {
             // Two facts in one text: "open" for the first location of Island2, then the number of
             // open continent locations, so "open 30" checks both.
             return std::string(LocationsController::Instance()->IsLocationOpen(LocationKey(Island::Island2, Location::Location1)) ? "open" : "closed") + " " +
                    std::to_string(ContinentController::Instance()->GetCountOpenLocation());
         },
         is("open 30")},
        {"SpeedUpExpedition", [] { return std::to_string(static_cast<int>(ExpeditionController::DEBUG_DEVIDER)); }, is("3600")},
        {"m_ToggleIsTopBannerShow", [this] { return UiDriver::TextOf(Control("Status")); }, is("Top banner: on")},
        {"m_ToggleIsTopBannerShow", [this] { return UiDriver::TextOf(Control("Status")); }, is("Top banner: off")},
        {"InterstitialTestToggle", [] { return std::string(Hollin::Beans::Find<InterstitialController>()->IsEnabled() ? "on" : "off"); },
         [](const std::string& before, const std::string& after) { return before != after; }},
    };
    // A row that fails its check does not stop the loop, so one run reports every wrong cheat.
    // Later rows may then start from a state they did not expect.
    for (const Row& row : rows) {
        const std::string before = row.probe();
        Press(row.control);
        const std::string after = row.probe();
        EXPECT_TRUE(row.expect(before, after)) << row.control << ": " << before << " -> " << after;
        // What a cheat opens is put away before the next.
        if (WindowController::Instance()->HasActiveWindow()) {
            // A window left open could cover the next control, and Press would then fail for a
            // reason that has nothing to do with that cheat.
            WindowController::Instance()->CloseAll();
            Seconds(1);
        }
    }
    // The divider is static and the SpeedUpExpedition row left it at 3600. It outlives this test's
    // game, so without the reset later tests in the same process would start with it.
    ExpeditionController::DEBUG_DEVIDER = 1;
    // The toggles show what they stored.
    EXPECT_EQ(Control("InterstitialTestToggle")->GetComponent<ui::Toggle>()->IsOn(), Hollin::Beans::Find<InterstitialController>()->IsEnabled());
    // Attribution was pressed once and must show on; its sandbox toggle was pressed twice and must
    // show off again.
    EXPECT_TRUE(Control("m_ToggleAttribution")->GetComponent<ui::Toggle>()->IsOn());
    EXPECT_FALSE(Control("m_ToggleAttributionSandbox")->GetComponent<ui::Toggle>()->IsOn());

    // The notification test: at the next focus loss only the test notification is scheduled.
    WindowController::Instance()->CloseAll();
    Seconds(1);
    Press("m_PushTest");
    // The focus loss is reported straight to the controller, and the schedule file it leaves in
    // the data folder is read next.
    Hollin::Beans::Find<NotificationsController>()->OnFocus(false);
    auto schedule = engine::ReadWholeFile(m_DataDir / services::ScheduleFileNotifications::FileName);
    ASSERT_TRUE(schedule);
    EXPECT_NE(schedule->find("Test Test Test"), std::string::npos);
}

TEST_F(DevToolsScreenTest, TheStatisticsPageListsTheAnalyticsSdksAndTheCodeFieldOfThePanelLocksTheModeAgain) {
    ASSERT_TRUE(ReachGame());
    OpenTheCheatPanel();
    Press("Statistics");
    engine::GameObject* page = Control("DevelopmentStatistics");
    ASSERT_TRUE(page->ActiveInHierarchy());
    auto* info = Panel()->GetComponent<DevelopmentStatisticsInfo>();
    // An ASSERT, since the lines below index all three items.
    ASSERT_EQ(info->Items().size(), 3u);
    EXPECT_EQ(info->Items()[0]->Diagnostics()->Name(), "Product Analytics");
    EXPECT_EQ(info->Items()[1]->Diagnostics()->Name(), "Second Analytics");
    // The third item stands in the list without diagnostics behind it, so its pointer is null and
    // must not be followed for a name.
    EXPECT_EQ(info->Items()[2]->Diagnostics(), nullptr);
    EXPECT_NE(UiDriver::TextOf(info->Items()[1]->GetGameObject()).find("Initialized:"), std::string::npos);
    ASSERT_TRUE(UiDriver::Click(page->Find("Back")));
    EXPECT_FALSE(page->ActiveInHierarchy());

    Press("TestCode");
    auto* lock = Control("TestCodeInput")->GetComponent<DevInputField>();
    ASSERT_TRUE(lock->GetGameObject()->ActiveInHierarchy());
    // One character that is not the code is enough to lock the mode. The stored value is checked
    // as well as the button, because a stored 1 would bring the button back at the next start.
    lock->Type("x");
    EXPECT_FALSE(Cheats()->ActiveInHierarchy());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(TestController::m_PPSaveKey), 0);
}

TEST_F(DevToolsScreenTest, TheTutorialSkipIsOfferedWhileTheTutorialRuns) {
    // Both this flag and the stored test mode have to be set before ReachGame, which takes the
    // game past its start.
    m_KeepTutorial = true;
    TestController::Save(1);
    ASSERT_TRUE(ReachGame());
    auto* tutorial = Hollin::Beans::Find<Core::Tutorial::HardTutorialController>();
    ASSERT_FALSE(tutorial->IsTutorComplete());
    DebugPanel* panel = DebugController::Instance()->GetDebugPanel();
    // The panel is switched on directly and the skip is invoked through onClick, with no taps. The
    // checks after it run without a frame in between, so the button must hide within the call
    // itself.
    panel->GetGameObject()->SetActive(true);
    ASSERT_TRUE(panel->skipTutor->GetGameObject()->ActiveSelf());
    panel->skipTutor->onClick.Invoke();
    EXPECT_TRUE(tutorial->IsTutorComplete());
    EXPECT_FALSE(panel->skipTutor->GetGameObject()->ActiveSelf());
}

TEST_F(DevToolsScreenTest, TheAdsTestPageShowsWhatTheNetworkHasLoadedAndItsButtonsAskTheAdServiceForEachKind) {
    ASSERT_TRUE(ReachGame());
    // The cast gives null if another kind of ad network is registered, and the ASSERT then ends
    // the test before the sandbox controls are used.
    auto* network = dynamic_cast<services::SandboxAdNetwork*>(Hollin::Beans::Find<services::IAdsMediation>());
    ASSERT_TRUE(network);
    OpenTheCheatPanel();
    // An ad now stays up for five seconds, so the waits of eight seconds below outlast it by
    // three.
    network->SetShowSeconds(5);
    Seconds(2);
    Press("AdsTest");
    ASSERT_TRUE(Control("TestAdsPanel")->ActiveInHierarchy());
    // Reads both labels afresh at each call, so one comparison covers the two kinds of ad.
    const auto texts = [this] {
        return UiDriver::TextOf(Control("TestAdsPanel/InterstitialReady")) + " " + UiDriver::TextOf(Control("TestAdsPanel/RewardReady"));
    };
    EXPECT_EQ(texts(), "Interstitial ready:True Reward ready:True");

    // The network runs dry: the interstitial shown is not replaced, and the line says so.
    network->SetFill(false);
    // The capture stays open for the rest of the test, so its counts add up: 1 after the
    // interstitial, 2 after the rewarded video.
    testing_support::LogCapture log;
    Press("TestAdsPanel/ShowInterstitial");
    ASSERT_TRUE(network->Current());
    EXPECT_EQ(network->Current()->unit, services::AdUnit::Interstitial);
    Seconds(8);
    EXPECT_FALSE(network->Current());
    EXPECT_EQ(log.Count(TestAdsPanel::kCompleteLine), 1);
    // The rewarded video was loaded before the network ran dry and has not been shown, so it stays
    // ready while the interstitial does not.
    EXPECT_EQ(texts(), "Interstitial ready:False Reward ready:True");
    // Nothing loaded: a press shows nothing.
    Press("TestAdsPanel/ShowInterstitial");
    EXPECT_FALSE(network->Current());
    network->SetFill(true);
    // Time for the network to load a new interstitial once it fills again.
    Seconds(5);
    EXPECT_EQ(texts(), "Interstitial ready:True Reward ready:True");

    Press("TestAdsPanel/ShowRewarded");
    ASSERT_TRUE(network->Current());
    EXPECT_EQ(network->Current()->unit, services::AdUnit::Rewarded);
    EXPECT_EQ(network->Current()->placement, TestAdsPanel::kPlacement);
    // Read while the video is still up: the loaded one is used, and its replacement is ready only
    // at the check eight seconds later.
    EXPECT_EQ(texts(), "Interstitial ready:True Reward ready:False");
    Seconds(8);
    EXPECT_EQ(log.Count(TestAdsPanel::kCompleteLine), 2);
    EXPECT_EQ(texts(), "Interstitial ready:True Reward ready:True");

    Press("TestAdsPanel/Close");
    EXPECT_FALSE(Control("TestAdsPanel")->ActiveInHierarchy());
    Press("AdsTest");
    EXPECT_TRUE(Control("TestAdsPanel")->ActiveInHierarchy());
}

}  // namespace
