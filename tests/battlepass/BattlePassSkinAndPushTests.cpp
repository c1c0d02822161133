// The passes' skins table and their local pushes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "EngineFixture.h"
#include "FakeBeans.h"
#include "battlepass/Services/BattlePassNotificationsManager.h"
#include "battlepass/Services/BoosterBattlePassPushGenerator.h"
#include "battlepass/Skins/BattlePassSkinConfigParser.h"
#include "battlepass/Timing/BattlePassTimeChecker.h"
#include "core/Hollin/ApplicationContext.h"

namespace battle_pass_skin_and_push_tests_file {

// A file that cannot be opened gives an empty string, not an error, so a missing asset shows up
// later as a refused parse or a failed comparison.
std::string ReadAsset(const std::string& path) {
    std::ifstream in(std::string(GAME_ASSETS_DIR) + "/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class BattlePassSkinTest : public testing_support::EngineTest {};

TEST_F(BattlePassSkinTest, AnEntryKeepsItsValuesAndDefaultsWhatItLacks) {
    const auto table = AllBattlePassSkinConfig::FromJsonText(
        R"({"allConfigs": [{"pass_id": "booster_pass", "use_pattern": true, "back_color": {"r": 1, "g": 0.5, "b": 0.25, "a": 1},
            "title_outline_color": {"r": 0.1, "g": 0.2, "b": 0.3, "a": 0.4}, "icon_prefab_name": "", "battle_pass_window_Description": "k"}]})",
        nullptr);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->Configs().size(), 1u);
    const BattlePassSkinConfig& skin = table->Configs()[0];
    EXPECT_EQ(skin.Id(), "booster_pass");
    EXPECT_TRUE(skin.IsUserPattern());
    // The entry does not name this flag, and a missing flag reads as false.
    EXPECT_FALSE(skin.IsShowShineLevel());
    EXPECT_FLOAT_EQ(skin.BackColor().g, 0.5f);
    // "title_outline_color" is the timer's outline.
    EXPECT_FLOAT_EQ(skin.TimerOutlineColor().a, 0.4f);
    // A colour the entry lacks is transparent black.
    const engine::Color missing = skin.TitleColor();
    EXPECT_EQ(missing.r + missing.g + missing.b + missing.a, 0);
    EXPECT_TRUE(skin.IconPrefabName().empty());
    EXPECT_EQ(skin.BattlePassWindowDescriptionLocalizeKey(), "k");
}

// Covers an empty text, a text that is not JSON, a root and a list of the wrong type, and one bad
// field. In the last case the single wrong colour refuses the whole table, not just its entry.
TEST_F(BattlePassSkinTest, ABrokenTableIsRefused) {
    BattlePassSkinConfigParser parser;
    for (const char* text : {"", "not json", "[1, 2]", R"({"allConfigs": 3})", R"({"allConfigs": [{"back_color": "red"}]})"})
        EXPECT_FALSE(parser.Parse(text).Success) << text;
}

TEST_F(BattlePassSkinTest, TheShippedSkinsCoverEveryPassWithDrawnSpritesAndTranslatedTexts) {
    BattlePassSkinConfigParser parser;
    const auto parsed = parser.Parse(ReadAsset("Bundles/common/balance/BattlePassSkinConfigs.json"));
    ASSERT_TRUE(parsed.Success);
    // The table is shipped twice and both copies must match byte for byte, so an edit to one has
    // to be made in the other. The parse above proves the first copy is not empty, so a missing
    // second copy fails here too.
    EXPECT_EQ(ReadAsset("Bundles/common/balance/BattlePassSkinConfigs.json"), ReadAsset("Configs/common/balance/BattlePassSkinConfigs.json"));
    std::set<std::string> keys;
    std::stringstream csv(ReadAsset("Bundles/common/localization/Localization.csv"));
    // The key is the text before the first comma. On a line without a comma, find returns npos and
    // substr keeps the whole line.
    for (std::string line; std::getline(csv, line);) keys.insert(line.substr(0, line.find(',')));
    std::set<std::string> ids;
    for (const BattlePassSkinConfig& skin : parsed.Value->Configs()) {
        ids.insert(skin.Id());
        // A colour missing from the entry is transparent black, so a sum of zero would mean that
        // neither the background nor the title has a visible colour.
        EXPECT_GT(skin.BackColor().a + skin.TitleColor().a, 0) << skin.Id();
// The sprite lists call this macro once per field with its JSON name and its getter; the dots
// swallow further arguments. A sprite added to a list is therefore checked here with no change to
// the test.
#define CHECK_SPRITE(json, field, ...) \
    EXPECT_TRUE(std::filesystem::exists(std::string(GAME_ASSETS_DIR) + "/Sprites/" + skin.field() + ".png")) << skin.Id() << " " << json;
        BATTLE_PASS_SKIN_LABEL_SPRITES(CHECK_SPRITE)
        BATTLE_PASS_SKIN_ATLAS_SPRITES(CHECK_SPRITE)
#undef CHECK_SPRITE
#define CHECK_TEXT(json, field, ...) EXPECT_TRUE(keys.contains(skin.field())) << skin.Id() << " " << skin.field();
        BATTLE_PASS_SKIN_TEXTS(CHECK_TEXT)
#undef CHECK_TEXT
    }
    // Comparing sets ignores the order of the entries, but a pass without a skin or a skin for an
    // unknown pass fails.
    EXPECT_EQ(ids, (std::set<std::string>{"booster_pass", "traning_pass", "weekend_pass"}));
}

// Counts from local midnight of the given day, so At(2026, 12, 28, 10) is 28 December at 10:00
// local time.
DateTime At(int year, int month, int day_, int hour, int minute = 0) {
    const std::chrono::local_days day{std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)) / std::chrono::day(static_cast<unsigned>(day_))};
    return DateTime(day) + std::chrono::hours(hour) + std::chrono::minutes(minute);
}

class BattlePassPushTest : public testing_support::EngineTest {};

TEST_F(BattlePassPushTest, TheBoosterPassAnnouncesStartsAndEndsAtItsTimes) {
    // A Monday at 10:00, three days of progress and one of waiting.
    BattlePassConfig config;
    config.m_Id = "booster_pass";
    // Lengths are in seconds. Started on Monday the 28th at 10:00, the run ends on Thursday the
    // 31st at 10:00 and the wait ends on Friday the 1st at 10:00.
    config.m_PassTimeProgress = 3 * 86400;
    config.m_PassTimeWait = 86400;
    BattlePassData data("booster_pass");
    const DateTime monday = At(2026, 12, 28, 10);
    data.SetStartPass(monday);
    BoosterBattlePassPushGenerator generator;
    generator.Init(&config, &data);
    const auto pushes = generator.GetPushes(monday + std::chrono::hours(1));
    ASSERT_TRUE(pushes.has_value());
    // The order is fixed but not by date. First comes the announcement twelve hours before the
    // next start, then the start itself, then the warning twelve hours before the running pass
    // ends, which is the earliest of the three.
    ASSERT_EQ(pushes->size(), 3u);
    EXPECT_EQ((*pushes)[0].date, At(2026, 12, 31, 22));  // Thursday 22:00
    EXPECT_EQ((*pushes)[1].date, At(2027, 1, 1, 10));    // Friday 10:00
    EXPECT_EQ((*pushes)[2].date, At(2026, 12, 30, 22));  // Wednesday 22:00
    // Past the announcement, it is no longer asked for.
    EXPECT_EQ(generator.GetPushes(At(2026, 12, 31, 23))->size(), 2u);
}

TEST_F(BattlePassPushTest, APushDueAtNightWaitsUntilNine) {
    // 3:30 moves forward to 9:00 of the same day. Exactly 9:00 stays, as the night ends there, and
    // 21:15 stays because a late evening is not treated as night.
    EXPECT_EQ(BoosterBattlePassPushGenerator::MoveOutOfNight(At(2026, 5, 4, 3, 30)), At(2026, 5, 4, 9));
    EXPECT_EQ(BoosterBattlePassPushGenerator::MoveOutOfNight(At(2026, 5, 4, 9, 0)), At(2026, 5, 4, 9));
    EXPECT_EQ(BoosterBattlePassPushGenerator::MoveOutOfNight(At(2026, 5, 4, 21, 15)), At(2026, 5, 4, 21, 15));
}

TEST_F(BattlePassPushTest, TheOnePassPushDescribesThePassLaunchedLast) {
    BattlePassConfig training, weekend;
    training.m_Id = "traning_pass", training.m_PassTimeProgress = 86400, training.m_PassTimeWait = 3600;
    weekend.m_Id = "weekend_pass", weekend.m_PassTimeProgress = 7200, weekend.m_PassTimeWait = 0;
    BattlePassData trainingData("traning_pass"), weekendData("weekend_pass");
    trainingData.SetStartPass(At(2026, 5, 4, 12));
    weekendData.SetStartPass(At(2026, 5, 9, 12));
    BattlePassNotificationsManager manager;
    // Before the first Init there is no pass to describe, so the result is empty as a whole, not a
    // list without entries.
    EXPECT_FALSE(manager.GetPushes().has_value());
    BattlePassTimeChecker checker(trainingData, training);
    manager.Init(training, trainingData, checker);
    // 4 May 12:00 plus a day of run and an hour of wait is 5 May 13:00.
    EXPECT_EQ(manager.GetPushes()->front().date, At(2026, 5, 5, 13));
    // The checker passed here still belongs to the training pass. The date below comes from the
    // weekend's own record and config: 9 May 12:00 plus 7200 seconds is 14:00.
    manager.Init(weekend, weekendData, checker);
    EXPECT_EQ(manager.GetPushes()->front().date, At(2026, 5, 9, 14));
    // Missing parts keep what it had.
    manager.Init(nullptr, &trainingData, &checker);
    // One null refuses the whole call. Had the training record been taken with the weekend's
    // lengths, the date would be 4 May 14:00.
    EXPECT_EQ(manager.GetPushes()->front().date, At(2026, 5, 9, 14));
}

// Stands for the player's notification setting. It begins switched off, and a test flips `on`
// directly.
class Switch final : public INotificationSwitch {
public:
    bool NeedSendNotification() const override { return on; }
    bool on = false;
};

// Both push sources as the container makes them, beside the settings' switch.
TEST_F(BattlePassPushTest, NeitherPassPushGoesOutWhileThePlayerHasNotificationsSwitchedOff) {
    Switch notifications;
    testing_support::FakeBeans fakes;
    // Offered under its interface before the container builds the beans, so both push sources find
    // this very object. Flipping it later is then visible to them without building them again.
    fakes.Add<INotificationSwitch>(notifications);
    Hollin::Register<BattlePassNotificationsManager, BoosterBattlePassPushGenerator>();
    auto context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
    context->InitContext({});
    auto& manager = *context->GetBean<BattlePassNotificationsManager>();
    auto& generator = *context->GetBean<BoosterBattlePassPushGenerator>();

    BattlePassConfig config;
    config.m_Id = "booster_pass", config.m_PassTimeProgress = 3 * 86400, config.m_PassTimeWait = 86400;
    BattlePassData data("booster_pass");
    data.SetStartPass(At(2026, 12, 28, 10));
    BattlePassTimeChecker checker(data, config);
    manager.Init(config, data, checker);
    generator.Init(&config, &data);
    // Both sources already have a pass with pushes due, so an empty result here can come from the
    // switch alone.
    EXPECT_FALSE(manager.GetPushes().has_value());
    EXPECT_FALSE(generator.GetPushes(At(2026, 12, 28, 11)).has_value());
    // Nothing else changes and neither Init is repeated, so the switch has to be asked on each
    // GetPushes and not remembered from the launch.
    notifications.on = true;
    EXPECT_TRUE(manager.GetPushes().has_value());
    EXPECT_TRUE(generator.GetPushes(At(2026, 12, 28, 11)).has_value());
}

}  // namespace battle_pass_skin_and_push_tests_file
