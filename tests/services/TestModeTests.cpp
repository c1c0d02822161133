// The developer test mode (the hidden spot, the access code, the stored switch, the second
// unlocker) and the log reader of the developer page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "EngineFixture.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "screens/Dev/CheatButtons.h"
#include "services/Diagnostics/LogsReader.h"
#include "services/Share/ShareManager.h"
#include "services/Statistics/SecondAnalyticsDiagnostics.h"
#include "services/Testing/DebugPanel.h"
#include "services/Testing/DevelopmentStatistics.h"
#include "services/Testing/TestController.h"
#include "ui/Hud/IDeveloperTestMode.h"

namespace test_mode_tests_file {

using testing_support::EngineTest;

class TestModeTest : public EngineTest {
protected:
    // The access code setting is an environment variable, which the whole process shares, so it is
    // cleared before each test here and again afterwards. A value left by the shell or by another
    // test would otherwise replace the built-in code.
    void SetUp() override {
        EngineTest::SetUp();
        ::unsetenv(TestController::AccessCodeSetting);
    }
    void TearDown() override {
        ::unsetenv(TestController::AccessCodeSetting);
        EngineTest::TearDown();
    }
    // A test controller with its code field, started as the scene's start-up starts it.
    TestController* Controller() {
        // The field is a child of the controller's object and starts hidden. It is assigned before
        // PreInit so that the controller is complete when its start-up code runs.
        auto* object = engine::GameObject::Create("TestController");
        auto* controller = object->AddComponent<TestController>();
        auto* field = engine::GameObject::Create("Field", object)->AddComponent<DevInputField>();
        field->GetGameObject()->SetActive(false);
        controller->input_field = field;
        controller->PreInit();
        return controller;
    }
    // Type appends to the text already in the field, so the code is compared again after each
    // letter, as it is with a real keyboard.
    static void TypeLetterByLetter(DevInputField& field, const std::string& text) {
        for (char c : text) field.Type(std::string(1, c));
    }
    // Asks through the bean registry, as other code would, so the answer is also false when no
    // controller is registered.
    static bool ModeOn() {
        auto* mode = Hollin::Beans::Find<IDeveloperTestMode>();
        return mode && mode->EnableDebug();
    }
};

// A log handler that keeps what it was given.
class Collect final : public Diagnostics::ILogsHandler {
public:
    std::vector<std::string> entries;
    int finished = 0;
    void OnReadEntry(const std::string& entry) override { entries.push_back(entry); }
    void OnFinish() override { ++finished; }
};

// An empty component, needed only because a coroutine has to be started on a component of a live
// object.
class RunsRoutines final : public engine::Component {};

TEST_F(TestModeTest, SixTapsShowNothingAndTheSeventhShowsTheCodeField) {
    TestController* controller = Controller();
    DevInputField* field = controller->input_field.Get();
    for (int i = 0; i < 6; ++i) controller->TestTap();
    EXPECT_FALSE(field->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(m_Log.Contains("Testing >>> count taps is 6"));
    controller->TestTap();
    EXPECT_TRUE(field->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(field->IsFocused());
    // More taps add no second listener: the code switches the mode on once.
    controller->TestTap();
    // SetText changes the text in one step, so one listener logs the line once. Had the eighth tap
    // subscribed again, the count would be 2.
    m_Log.Clear();
    field->SetText(TestController::CHEAT());
    EXPECT_EQ(m_Log.Count("Testing >> set enable"), 1);
}

TEST_F(TestModeTest, AWrongCodeLeavesTheModeOffAndTheCodeSwitchesItOnAtItsLastLetterForGood) {
    ::setenv(TestController::AccessCodeSetting, "QuarryMaster", 1);
    TestController* controller = Controller();
    EXPECT_FALSE(ModeOn());
    for (int i = 0; i < TestController::m_TargetCount; ++i) controller->TestTap();
    DevInputField& field = *controller->input_field.Get();
    // The build's own code is not the one the setting gives.
    TypeLetterByLetter(field, TestController::DefaultAccessCode);
    EXPECT_FALSE(ModeOn());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(TestController::m_PPSaveKey));
    // Emptied first, because typed letters are appended: the new code would otherwise follow the
    // wrong one and never match.
    field.SetText("");
    // Eleven of the twelve letters: a prefix of the code must not be enough.
    TypeLetterByLetter(field, "QuarryMaste");
    EXPECT_FALSE(ModeOn());
    field.Type("r");
    EXPECT_TRUE(ModeOn());
    EXPECT_TRUE(TestController::IsConsoleEnabled());

    // Remembered: written to the preferences file at once, and read back by the next start.
    engine::PlayerPrefs::Reload();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(TestController::m_PPSaveKey), 1);
    // With the controller gone the mode reads as off although the stored switch is still 1: the
    // preference alone answers nobody.
    engine::Object::DestroyImmediate(controller->GetGameObject());
    EXPECT_FALSE(ModeOn());
    // The first unlocking wrote the same log line, so the log is emptied to show that the second
    // controller switches the mode on by itself, without taps or code.
    m_Log.Clear();
    Controller();
    EXPECT_TRUE(ModeOn());
    EXPECT_TRUE(m_Log.Contains("Testing >> set enable"));
}

TEST_F(TestModeTest, WithoutASettingTheBuildsOwnCodeOpensTheMode) {
    EXPECT_EQ(TestController::CHEAT(), "MinerTesting");
    TestController* controller = Controller();
    for (int i = 0; i < 7; ++i) controller->TestTap();
    // The comparison is case-sensitive, so the right letters in lower case leave the mode off.
    controller->input_field->SetText("minertesting");
    EXPECT_FALSE(ModeOn());
    controller->input_field->SetText("MinerTesting");
    EXPECT_TRUE(ModeOn());
    // A build with the mode forced on needs no code, and no stored switch.
    engine::PlayerPrefs::DeleteAll();
    EXPECT_FALSE(ModeOn());
    // The same controller has just answered false after the preferences were deleted, so the
    // answer follows the current flag and stored switch and is not fixed at start-up.
    controller->m_TestEnable = true;
    EXPECT_TRUE(ModeOn());
}

TEST_F(TestModeTest, TheSecondUnlockerSwitchesTheModeOffForAnyOtherText) {
    // Stored before the controller starts, so the mode is already on and the unlocker has
    // something to switch off.
    TestController::Save(1);
    Controller();
    auto* object = engine::GameObject::Create("Unlocker");
    auto* unlocker = object->AddComponent<CheatPanelUnlocker>();
    auto* field = engine::GameObject::Create("Field", object)->AddComponent<DevInputField>();
    field->GetGameObject()->SetActive(false);
    engine::GameObject* cheats = engine::GameObject::Create("cheats_button");
    unlocker->input_field = field;
    unlocker->cheats_button = cheats;
    Frames(1);  // started
    unlocker->AtClick();
    EXPECT_TRUE(field->GetGameObject()->ActiveSelf());
    // One letter is already a text other than the code, so the mode goes off and the cheats button
    // is hidden at the first keystroke. The full code set afterwards replaces the "x" and brings
    // both back.
    field->Type("x");
    EXPECT_FALSE(ModeOn());
    EXPECT_FALSE(cheats->ActiveSelf());
    field->SetText(TestController::CHEAT());
    EXPECT_TRUE(ModeOn());
    EXPECT_TRUE(cheats->ActiveSelf());
    // Hidden with its object.
    object->SetActive(false);
    EXPECT_FALSE(field->GetGameObject()->ActiveSelf());
}

TEST_F(TestModeTest, TheLogReaderReadsTheTaggedLinesBackInOrderThenClears) {
    const auto path = m_DataDir / "mine.log";
    {
        // The inner block closes the stream, so the whole text is in the file before the reader
        // opens it.
        std::ofstream log(path);
        log << "[Info] ProductAnalytics >> first\n[Info] Other >> skipped\n";
        for (int i = 0; i < 600; ++i) log << "[Info] ProductAnalytics >> line " << i << "\n";
        // No newline at the end: a last line closed only by the end of the file must still be
        // read. The file has 603 lines, of which 602 carry the tag.
        log << "[Error] ProductAnalytics >> last";
    }
    Diagnostics::LogsReader reader;
    // The reader takes ownership below; this plain pointer is kept to question the implementation
    // later and is valid only while the reader holds it.
    auto* impl = new Diagnostics::GameLogReader(path);
    reader.SetImpl(std::unique_ptr<Diagnostics::GameLogReader>(impl));
    Statistics::SecondAnalyticsService service;
    // The product-analytics lines, asked through a diagnostics object with that tag.
    class Tagged final : public Statistics::IDiagnostics {
    public:
        // The name differs from the filter on purpose: no line contains "Tagged", so the entries
        // found show that the filter text selects them.
        std::string Name() const override { return "Tagged"; }
        std::optional<std::string> SdkKey() const override { return std::nullopt; }
        bool IsInitialized() const override { return true; }
        bool IsLogsAvailable() const override { return true; }
        std::optional<std::string> GetLogsFilter() const override { return std::string("ProductAnalytics"); }
        void SetVerboseLogging(bool) override {}
    } tagged;
    Collect collect;
    auto* runner = engine::GameObject::Create("Runner")->AddComponent<RunsRoutines>();
    runner->StartCoroutine(reader.Read(tagged, collect));
    // A bounded number of lines a frame: the read takes several frames.
    EXPECT_EQ(collect.finished, 0);
    EXPECT_LT(collect.entries.size(), 602u);
    // Has to cover the whole file at the reader's limit of lines a frame. A longer log or a lower
    // limit would need more frames here.
    Frames(5);
    EXPECT_EQ(collect.finished, 1);
    ASSERT_EQ(collect.entries.size(), 602u);
    EXPECT_EQ(collect.entries.front(), "[Info] ProductAnalytics >> first");
    EXPECT_EQ(collect.entries[1], "[Info] ProductAnalytics >> line 0");
    EXPECT_EQ(collect.entries[600], "[Info] ProductAnalytics >> line 599");
    EXPECT_EQ(collect.entries.back(), "[Error] ProductAnalytics >> last");
    // Cleared at the end: nothing is left to take.
    EXPECT_TRUE(impl->isFinished());
    EXPECT_FALSE(impl->hasUnreadEntry());
    EXPECT_EQ(impl->readAndRemoveEntry(), "");
    // Further frames show that the finished routine does not report its end a second time.
    Frames(2);
    EXPECT_EQ(collect.finished, 1);

    // A second read of a missing log ends at once with nothing.
    std::filesystem::remove(path);
    // A fresh collector, so the 602 entries of the first read cannot hide what the second one
    // delivers. The same reader is used again.
    Collect none;
    runner->StartCoroutine(reader.Read(tagged, none));
    Frames(1);
    EXPECT_EQ(none.finished, 1);
    EXPECT_TRUE(none.entries.empty());
}

TEST_F(TestModeTest, TheDeveloperPagesLogHandlerSharesTheReadLinesAsOneText) {
    ShareManagerStub share;
    DevelopmentStatisticsItem::LogsHandler handler(&share);
    handler.OnReadEntry("a");
    handler.OnReadEntry("b");
    // Lines are only gathered until OnFinish, so a long log is shared once and not line by line.
    // Each line gets a newline, the last one too.
    EXPECT_EQ(share.LastText(), "");
    handler.OnFinish();
    EXPECT_EQ(share.LastText(), "a\nb\n");
    bool shared = false;
    // The stub calls back before ShareURL returns, which is why the local flag can be checked on
    // the next line.
    share.ShareURL("https://mine.example", [&](bool ok) { shared = ok; });
    EXPECT_TRUE(shared);
}

TEST_F(TestModeTest, TheCurrencyCheatRaisesToAThousandThenAThousandfold) {
    using Utility::Datas::BigIntegerWrapper;
    struct Case {
        long long before, after;
    };
    // Amounts below 1000 become exactly 1000, and from 1000 on they are multiplied by 1000. So 999
    // gives 1000, while 1000 gives 1000000.
    for (const Case& c : {Case{0, 1000}, Case{999, 1000}, Case{1000, 1000000}, Case{12345, 12345000}})
        EXPECT_EQ(DebugPanel::Raised(BigIntegerWrapper(c.before)), BigIntegerWrapper(c.after)) << c.before;
}

TEST_F(TestModeTest, TheStandAloneCheatButtonsReadTheirInputs) {
    struct Case {
        std::string text;
        std::optional<int> id;
    };
    // The whole text must be a number that fits an int. "0" is a valid id, distinct from no id; a
    // leading space, a trailing letter or eleven digits give none.
    for (const Case& c : {Case{"12", 12}, Case{"0", 0}, Case{"", std::nullopt}, Case{"12a", std::nullopt}, Case{" 3", std::nullopt},
                          Case{"99999999999", std::nullopt}})
        EXPECT_EQ(SuperManagerFragmentCheatButton::ParseId(c.text), c.id) << c.text;
    // The achievement cheat's levels cycle -1 to 4.
    auto* object = engine::GameObject::Create("TestAchievement");
    auto* achievements = object->AddComponent<TestAchievementButton>();
    std::vector<int> levels;
    // The level is noted before each click, so the first entry is the starting level 0. After 4
    // the next click wraps to -1, and the seventh entry is back at 0.
    for (int i = 0; i < 7; ++i) {
        levels.push_back(achievements->m_Level);
        achievements->OnClick();
    }
    EXPECT_EQ(levels, (std::vector<int>{0, 1, 2, 3, 4, -1, 0}));
}

TEST_F(TestModeTest, TheAttributionSwitchesFlipTheirPreferences) {
    // Nothing is stored yet, and a missing preference counts as 0, so the first flip gives 1.
    EXPECT_EQ(DebugPanel::FlipPreference(DebugPanel::AttributionPreference), 1);
    EXPECT_EQ(DebugPanel::FlipPreference(DebugPanel::AttributionPreference), 0);
    engine::PlayerPrefs::SetInt(DebugPanel::AttributionSandboxPreference, 1);
    EXPECT_EQ(DebugPanel::FlipPreference(DebugPanel::AttributionSandboxPreference), 0);
    engine::PlayerPrefs::Reload();
    // The default of -1 tells a stored 0 from a missing key, so the flip must have reached the
    // file.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(DebugPanel::AttributionSandboxPreference, -1), 0);
}

}  // namespace
