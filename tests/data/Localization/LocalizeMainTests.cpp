/*
 * Drives the localization table through its whole life: asking the bundle for it, trying again,
 * falling back to the built-in copy, choosing a language, and looking texts up by key or by grid
 * position. The fixture supplies the table text, the locale and a pause that only counts.
 * LocalizeMain keeps its table and language between calls, so tests that need a second load call
 * the engine's Reset and then set the table again. The last tests go further out, to the shipped
 * assets, the duration texts and the loading panel.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "LocalizationFixture.h"
#include "core/SceneStart/GameScenes.h"
#include "core/SceneStart/LoadingPanelState.h"
#include "core/SceneStart/LoadingPanelView.h"
#include "AdsSdkProbe.h"
#include "core/TextLib.h"
#include "core/TextLocalizer.h"
#include "data/Localization/LanguageInfo.h"
#include "data/Localization/Localization.h"
#include "data/Localization/LocalizeMain.h"
#include "platform/engine/Files.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Text.h"

namespace localize_main_tests_file {

using Localization::LocalizeMain;
using testing_support::Table;

using LocalizeMainTest = testing_support::LocalizationTest;

// Each odd spot serves a check below: a column without a name between en and fr, a second row for
// Coins, a row of empty cells, and a French cell left empty. The four commas in the column line
// make Table() count a width of 5.
const std::string kThreeLanguages = Table("ID,de,en,,fr",
                                          "Coins,Münzen,Coins,,Pièces\n"
                                          "Shaft,Schacht,Shaft,,Puits\n"
                                          "Coins,Doppelt,Twice,,Deux fois\n"
                                          ",,,,\n"
                                          "Empty_Fr,Leer,Empty,,\n");

TEST_F(LocalizeMainTest, LanguagesComeFromTheHeaderWithEnglishFirstAndTheFirstRowOfAKeyWins) {
    UseTable(kThreeLanguages);
    // The file has de, en, a nameless column and fr. English moves to the front, the nameless
    // column is dropped, and the others keep their order.
    EXPECT_EQ(LocalizeMain::AvailableLanguages(), (std::vector<std::string>{"en", "de", "fr"}));
    EXPECT_EQ(m_LastRead, "common/localization/Localization");
    EXPECT_EQ(LocalizeMain::GetLocalizedText("Coins"), "Coins");
    EXPECT_EQ(m_Log.Count("Localization >>> id Coins is already contains in dictionary"), 1);
    // The blank line is no key, and logs nothing.
    EXPECT_FALSE(LocalizeMain::CheckLocalizedKey(""));
    EXPECT_TRUE(LocalizeMain::CheckLocalizedKey("Shaft"));
    EXPECT_FALSE(LocalizeMain::CheckLocalizedKey("ID"));
    // The repeated key is the only error of the whole load.
    EXPECT_EQ(m_Log.Errors().size(), 1u);
    // All the lookups so far share one read, because the parsed table is kept.
    EXPECT_EQ(m_Reads, 1);

    m_Log.Clear();
    EXPECT_EQ(LocalizeMain::GetLocalizedText(""), "");
    EXPECT_TRUE(m_Log.Errors().empty());
    // An unknown key shows itself, and the log says which key it was.
    EXPECT_EQ(LocalizeMain::GetLocalizedText("Missing_Key"), "#Missing_Key#");
    EXPECT_EQ(m_Log.Errors(), (std::vector<std::string>{"Invalid localization index Missing_Key"}));
    EXPECT_EQ(Utility::Localization::Localize("Shaft"), "Shaft");
    EXPECT_EQ(m_Reads, 1);
}

TEST_F(LocalizeMainTest, TheLanguageIsChosenOnceFromThePlayersWishesWithFallbacks) {
    struct Case {
        std::map<std::string, std::string> locale;
        std::string option;
        std::string language;
        std::string coins;
    };
    // A region is ignored when the table has just the language, so de_AT gives de. LANGUAGE goes
    // before LANG and is tried from left to right: the table lacks ja, so fr is taken although
    // LANG says German. When nothing fits, as with ja_JP, the first language of the table is used,
    // which is English.
    const Case cases[] = {
        {{}, "", "en", "Coins"},
        {{{"LANG", "de_AT.UTF-8"}}, "", "de", "Münzen"},
        {{{"LANGUAGE", "ja:fr"}, {"LANG", "de_DE"}}, "", "fr", "Pièces"},
        {{{"LANG", "ja_JP"}}, "", "en", "Coins"},
        {{{"LANG", "fr_FR"}}, "de", "de", "Münzen"},  // the --language option comes first
        {{{"LANG", "de_DE"}}, "xx", "de", "Münzen"},  // an option the table lacks gives way
    };
    for (const auto& c : cases) {
        // The chosen language lasts for the run, so without a reset the rows after the first would
        // see the first row's answer. The reset also drops the table's requester, which is why
        // UseTable follows it.
        engine::Engine::Get().Reset(m_Clock);
        Localization::LocalizeMain::SetRetryPause([] {});
        UseTable(kThreeLanguages);
        UseLocale(c.locale);
        services::LanguageInfo::SetOverride(c.option);
        m_Log.Clear();
        EXPECT_EQ(LocalizeMain::GetDeviceLang(), c.language) << c.option;
        EXPECT_EQ(LocalizeMain::GetLocalizedText("Coins"), c.coins);
        // Three languages: the platform is asked twice, the second time without the first answer.
        EXPECT_EQ(m_Log.Count("ANDROID Localization >>> " + c.language), 1);
        EXPECT_TRUE(m_Log.Contains("Localization >>> " + c.language + ", "));
        // A missing text in the chosen language is empty, not another language's.
        if (c.language == "fr") {
            EXPECT_EQ(LocalizeMain::GetLocalizedText("Empty_Fr"), "");
        }
        // Kept for the rest of the run, whatever the locale says later.
        UseLocale({{"LANG", "en_US"}});
        EXPECT_EQ(LocalizeMain::GetDeviceLang(), c.language);
    }
    services::LanguageInfo::SetOverride({});
}

TEST_F(LocalizeMainTest, ASingleLanguageIsUsedWithoutAskingThePlatform) {
    UseTable(Table("ID,en", "Coins,Coins\n"));
    // The locale asks for German, yet with one language in the table there is nothing to choose,
    // and no platform line appears in the log.
    UseLocale({{"LANG", "de_DE"}});
    EXPECT_EQ(LocalizeMain::GetDeviceLang(), "en");
    EXPECT_FALSE(m_Log.Contains("ANDROID"));
    EXPECT_EQ(Localization::LanguageInfo::RankPreferredLanguages({"en"}), (std::vector<std::string>{"en"}));
    EXPECT_TRUE(m_Log.Contains("LanguageInfo >>> There is only one localization"));
    EXPECT_TRUE(Localization::LanguageInfo::RankPreferredLanguages({}).empty());
}

TEST_F(LocalizeMainTest, CellsTurnDoubledQuotesIntoOneAndBackslashNIntoALineBreak) {
    // In the file the last cell reads """Gold""\nrush" with a real backslash and n. The outer
    // quotes go, each doubled pair becomes one quote, and the backslash pair becomes a line break.
    // The Plain row shows that doubled quotes shrink even in a cell that is not quoted itself, and
    // the Quoted row that a comma between quotes does not end the cell.
    UseTable(Table("ID,en",
                   "Plain,Say \"\"hi\"\" to the miners\n"
                   "Quoted,\"He said \"\"dig\"\", then left\"\n"
                   "Lines,First line\\nSecond line\n"
                   "Both,\"\"\"Gold\"\"\\nrush\"\n"));
    EXPECT_EQ(LocalizeMain::GetLocalizedText("Plain"), "Say \"hi\" to the miners");
    EXPECT_EQ(LocalizeMain::GetLocalizedText("Quoted"), "He said \"dig\", then left");
    EXPECT_EQ(LocalizeMain::GetLocalizedText("Lines"), "First line\nSecond line");
    EXPECT_EQ(LocalizeMain::GetLocalizedText("Both"), "\"Gold\"\nrush");
}

TEST_F(LocalizeMainTest, AMissingTableIsAskedForFiveTimesThenTheBuiltInCopyIsRead) {
    UseTable(std::nullopt);
    EXPECT_EQ(LocalizeMain::GetLocalizedText("LoadingTip_1"), "Hire a manager for every line, and your miners keep digging even while you are away.");
    EXPECT_EQ(m_Reads, 5);
    // A pause lies between two tries and none follows the last, so five reads make four pauses,
    // while the failure is logged for all five.
    EXPECT_EQ(m_Pauses, 4);
    EXPECT_EQ(m_Log.Count("LocalizeMain.LoadLocalizationFile >>> Failed to load localization, after 1 sec"), 5);
    EXPECT_TRUE(m_Log.Contains("reading the built-in copy"));
    // Another lookup after the fallback must not start the tries over.
    LocalizeMain::GetLocalizedText("Time_s");
    EXPECT_EQ(m_Reads, 5);

    // Without any bundle requester nothing can arrive: the built-in copy at once.
    engine::Engine::Get().Reset(m_Clock);
    m_Log.Clear();
    EXPECT_EQ(LocalizeMain::GetLocalizedText("Time_s"), "{0}s");
    // Still the four from the first half: the counter belongs to the fixture and a reset of the
    // engine leaves it alone.
    EXPECT_EQ(m_Pauses, 4);
    EXPECT_FALSE(m_Log.Contains("Failed to load localization"));
    EXPECT_TRUE(m_Log.Contains("no container to ask for the bundle requester; reading the built-in copy"));
}

TEST_F(LocalizeMainTest, TheGameNeverWaitsForAMissingTableButTriesAgainOnTheGameClock) {
    // Without a pause function the tries after the first move to the game clock, so the lookup
    // returns after a single read.
    LocalizeMain::SetRetryPause(nullptr);
    UseTable(std::nullopt);
    int changes = 0;
    auto changed = LocalizeMain::OnLanguageChanged().Subscribe([&] { ++changes; });

    // The built-in copy at once, the call returning without any pause.
    EXPECT_EQ(LocalizeMain::GetLocalizedText("Time_s"), "{0}s");
    EXPECT_EQ(m_Reads, 1);
    EXPECT_EQ(m_Pauses, 0);
    EXPECT_TRUE(m_Log.Contains("reading the built-in copy"));

    // The next try is due one second after the first: 0.9 seconds is too early, and the 0.2 after
    // it brings the clock to 1.1.
    Seconds(0.9);
    EXPECT_EQ(m_Reads, 1);
    Seconds(0.2);
    EXPECT_EQ(m_Reads, 2);
    EXPECT_EQ(m_Log.Count("LocalizeMain.LoadLocalizationFile >>> Failed to load localization, after 1 sec"), 2);

    // The bundle's table arrives before the last try: it takes over and the texts hear of it.
    m_Bundle.text = Table("ID,en", "Time_s,{0} sec\n");
    Seconds(1.1);
    EXPECT_EQ(m_Reads, 3);
    EXPECT_EQ(LocalizeMain::GetLocalizedText("Time_s"), "{0} sec");
    EXPECT_EQ(changes, 1);
    // Long enough for the tries that were left. The count stays at 3, so an arrived table ends
    // them.
    Seconds(5);
    EXPECT_EQ(m_Reads, 3);
}

TEST_F(LocalizeMainTest, OnTheGameClockAMissingTableIsAskedForFiveTimesInAll) {
    LocalizeMain::SetRetryPause(nullptr);
    UseTable(std::nullopt);
    EXPECT_EQ(LocalizeMain::GetLocalizedText("Time_s"), "{0}s");
    // More than the four seconds that four further tries need, so the count would pass 5 if they
    // did not stop.
    Seconds(10);
    EXPECT_EQ(m_Reads, 5);
    EXPECT_EQ(m_Log.Count("LocalizeMain.LoadLocalizationFile >>> Failed to load localization, after 1 sec"), 5);
    EXPECT_EQ(LocalizeMain::GetLocalizedText("Time_s"), "{0}s");
}

TEST_F(LocalizeMainTest, WithoutAnyTableKeysShowThemselvesAndTheLoadIsNotRepeated) {
    const auto assets = engine::Resources::Root();
    // The test's data folder holds no table, so the built-in copy is missing too and the load has
    // nothing to fall back on.
    engine::Resources::SetRoot(m_DataDir);
    UseTable(std::nullopt);
    EXPECT_EQ(LocalizeMain::GetLocalizedText("LoadingTip_1"), "#LoadingTip_1#");
    // An empty key stays empty even here. It is not wrapped in the # signs that mark an unknown
    // key.
    EXPECT_EQ(LocalizeMain::GetLocalizedText(""), "");
    EXPECT_EQ(LocalizeMain::GetLocalizedText("Time_s"), "#Time_s#");
    EXPECT_TRUE(m_Log.Contains("no localization table at all"));
    EXPECT_EQ(m_Reads, 5);
    EXPECT_EQ(LocalizeMain::GetDeviceLang(), "");
    // The root outlives the test, so it is put back for the tests that follow. EXPECT checks do
    // not leave the function, so this line is reached even when one of them fails.
    engine::Resources::SetRoot(assets);
}

TEST_F(LocalizeMainTest, ABrokenTableFromTheBundleGivesWayToTheBuiltInCopy) {
    const std::string broken[] = {
        Table("Key,en", "Coins,Coins\n"),       // no ID column
        Table("ID,,", "Coins,,\n"),              // no language
        "##Header{Columns:2|Start:3,\nID,en\n",  // header never closed
        "ID,en\nCoins,Coins\n",                  // no header line: no column names
    };
    for (const auto& text : broken) {
        engine::Engine::Get().Reset(m_Clock);
        UseTable(text);
        m_Log.Clear();
        // None of the broken tables has this key, so the text can come only from the built-in
        // copy.
        EXPECT_EQ(LocalizeMain::GetLocalizedText("Time_m"), "{0}m") << text;
        EXPECT_TRUE(m_Log.Contains("the localization table cannot be read")) << text;
        EXPECT_EQ(m_Reads, 1);
        // The counter is the fixture's and is not touched by the engine's reset, so it is cleared
        // by hand for the next row.
        m_Reads = 0;
    }
}

TEST_F(LocalizeMainTest, TheGridViewListsEveryCellByLanguageAndRow) {
    UseTable(kThreeLanguages);
    // The row comes first and the language second, both from 0: row 1 is Shaft and language 2 is
    // fr in the order en, de, fr. Swapping the two would read row 2 in German, which is "Doppelt".
    EXPECT_EQ(LocalizeMain::GetLocalizedText(1, 2), "Puits");
    EXPECT_EQ(LocalizeMain::GetLocalizedText(0, 1), "Münzen");
    m_Log.Clear();
    EXPECT_EQ(LocalizeMain::GetLocalizedText(0, 3), "");
    EXPECT_EQ(LocalizeMain::GetLocalizedText(9, 0), "");
    // The error names whichever index is out of range: the languages end at 2 and the rows at 4.
    EXPECT_EQ(m_Log.Errors(), (std::vector<std::string>{"Invalid localization index 3", "Invalid localization index 9"}));

    // The keys of the grid are the English texts of its rows.
    EXPECT_EQ(LocalizeMain::Keys(), (std::vector<std::string>{"Coins", "Shaft", "Twice", "", "Empty"}));
    EXPECT_EQ(LocalizeMain::String(1).Key(), "Shaft");
    EXPECT_EQ(LocalizeMain::String(7).Key(), "");

    // The row of the shortest word holding the search word, in any language and case.
    EXPECT_EQ(LocalizeMain::SearchIndexOf("PUI"), 1);
    EXPECT_EQ(LocalizeMain::SearchIndexOf("fois"), 2);
    // No match gives 0, which is also the position of the first row, so the result alone does not
    // tell the two apart.
    EXPECT_EQ(LocalizeMain::SearchIndexOf("nowhere"), 0);
    EXPECT_EQ(LocalizeMain::SearchIndexOf("(["), 0);  // searched for as it is, not as a pattern
    struct Match {
        const char* text;
        const char* word;
        std::optional<std::size_t> length;
    };
    // The length is that of the whole word around the match, not of the search word: "gold" in
    // "Goldmine rush" gives 8. Words end at spaces, so "a.b" counts 3 and "dig_deep" 8. No match
    // gives no length, which differs from the 0 of an empty word in an empty text.
    const Match matches[] = {
        {"The gold", "GOLD", 4}, {"Goldmine rush", "gold", 8}, {"no ore", "gold", std::nullopt},
        {"x a.b y", ".", 3},     {"dig_deep", "deep", 8},       {"", "", 0},
    };
    for (const auto& m : matches) EXPECT_EQ(LocalizeMain::WordComparier(m.word).MatchLength(m.text), m.length) << m.text;

    // A refresh reads the text again for the grid; lookups keep the parsed table.
    const int reads = m_Reads;
    LocalizeMain::RefrashLocalicationFile();
    // Asked before the grid on purpose: the lookup by key leaves the read count as it was, and the
    // grid access after it adds the one read.
    EXPECT_EQ(LocalizeMain::GetLocalizedText("Shaft"), "Shaft");
    EXPECT_EQ(m_Reads, reads);
    EXPECT_EQ(LocalizeMain::GetLocalizedText(1, 1), "Schacht");
    EXPECT_EQ(m_Reads, reads + 1);
}

TEST_F(LocalizeMainTest, TheKeyObjectReadsItsTextWhenAsked) {
    UseTable(Table("ID,en", "Found,Found {0}!\nGem,Gem 💎\nTitle,Gold MINE\n"));
    EXPECT_EQ(LocalizeMain::String().Key(), "Leng");
    LocalizeMain::String gem("Gem");
    EXPECT_EQ(gem.Text(), "Gem 💎");
    EXPECT_EQ(static_cast<std::string>(gem), "Gem 💎");
    // The three letters and the space count one each and the gem two, as in UTF-16: 4 + 2 = 6. The
    // UTF-8 string itself has 8 bytes.
    EXPECT_EQ(gem.Length(), 6);  // the gem takes two units
    EXPECT_EQ(LocalizeMain::String("Title").ToLower(), "gold mine");
    // The argument is a pattern whose {0} takes the text. Without one, a {0} inside the text
    // itself stays as it is.
    EXPECT_EQ(LocalizeMain::String("Title").ToString("[{0}]"), "[Gold MINE]");
    EXPECT_EQ(LocalizeMain::String("Found").ToString(), "Found {0}!");
}

TEST_F(LocalizeMainTest, TheShippedTableHasAnEnglishTextForEveryKeyTheGameUses) {
    UseShippedTable();
    std::vector<std::string> keys = {"Time_d",          "Time_h",          "Time_m",          "Time_s",
                                     "mainland/gems_1", "mainland/gems_2", "mainland/gems_3", "Notification_Allow_Text",
                                     "Notification_Reject", "Notification_Accept"};
    for (const auto& tip : Scenes::LoadingTips()) keys.push_back(tip);
    // And every key the data assets hold.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(engine::Resources::Root() / "Data")) {
        if (entry.path().extension() != ".json") continue;
        // An unreadable file counts as an empty object, and the last argument turns parse
        // exceptions off: bad JSON gives a discarded value, which fails the is_object check and is
        // skipped.
        auto json = nlohmann::json::parse(engine::ReadWholeFile(entry.path()).value_or("{}"), nullptr, false);
        if (json.is_object() && json.contains("textS") && json["textS"].is_string()) keys.push_back(json["textS"].get<std::string>());
    }
    // Ten keys are written out above. The floor catches a scan that finds hardly any keys, which
    // would let the loop below pass with little checked.
    EXPECT_GE(keys.size(), 30u);
    for (const auto& key : keys) {
        EXPECT_TRUE(LocalizeMain::CheckLocalizedKey(key)) << key;
        EXPECT_FALSE(LocalizeMain::GetLocalizedText(key).empty()) << key;
    }
    EXPECT_EQ(LocalizeMain::AvailableLanguages().front(), "en");
    EXPECT_TRUE(m_Log.Errors().empty());
}

// A duration's text is made from the table's unit texts, and made again as soon as they change.
TEST_F(LocalizeMainTest, ADurationShownAgainFollowsTheTableAtOnce) {
    const std::string units = Table("ID,en,de",
                                    "Time_d,{0} d,{0} T.\n"
                                    "Time_h,{0} h,{0} Std.\n"
                                    "Time_m,{0} min,{0} Min.\n"
                                    "Time_s,{0} s,{0} Sek.\n");
    UseTable(units);
    LocalizeMain::Install();
    // 3661 seconds are 3600 + 60 + 1. The day part is zero and is left out, not shown as "0 d".
    EXPECT_EQ(TextLib::ToDaysTime(3661, false), "1 h 1 min 1 s");
    EXPECT_TRUE(LocalizeMain::SetLanguage("de"));
    EXPECT_EQ(TextLib::ToDaysTime(3661, false), "1 Std. 1 Min. 1 Sek.");
    EXPECT_EQ(TextLib::ToDaysTime(3662, false), "1 Std. 1 Min. 2 Sek.");
    EXPECT_TRUE(LocalizeMain::SetLanguage("en"));
    // The same duration is asked for under each language, so a text kept from the language before
    // would show up here.
    EXPECT_EQ(TextLib::ToDaysTime(3661, false), "1 h 1 min 1 s");

    // A reset drops the table; the next one read is the one the texts come from.
    engine::Engine::Get().Reset(m_Clock);
    // This table has no text for days, and none is needed, since 3661 seconds stay below one day.
    UseTable(Table("ID,en", "Time_h,{0} hr\nTime_m,{0} mn\nTime_s,{0} sc\n"));
    EXPECT_EQ(TextLib::ToDaysTime(3661, false), "1 hr 1 mn 1 sc");

    // A table that arrives after the built-in copy replaces the texts too.
    engine::Engine::Get().Reset(m_Clock);
    LocalizeMain::SetRetryPause(nullptr);
    UseTable(std::nullopt);
    EXPECT_EQ(TextLib::ToDaysTime(61, false), "1m 1s");
    m_Bundle.text = Table("ID,en", "Time_m,{0} minute\nTime_s,{0} second\n");
    // Just past the one-second wait, so the next try finds the table that was put into the bundle
    // above.
    Seconds(1.1);
    EXPECT_EQ(TextLib::ToDaysTime(61, false), "1 minute 1 second");
    // Install() ties the core's texts to the table, and the localization fixture's TearDown does
    // not undo that, so the test does.
    TextLocalizer::Set(nullptr);
}

TEST_F(LocalizeMainTest, InstalledTheTableGivesTheCoreItsTextsAndTheLoadingPanelShowsAnEnglishTip) {
    LocalizeMain::Install();
    Scenes::RegisterGameScenes({.start = {AdsSdkProbe::Build}, .game = {}});
    engine::SceneManager::LoadScene(Scenes::StartSceneName);
    // Stops at the log line or after 240 frames. The ASSERT below then tells a scene that got
    // there from a loop that ran out.
    for (int frame = 0; frame < 240 && !m_Log.Contains("Loading Game Scene"); ++frame) Frames(1);
    ASSERT_TRUE(m_Log.Contains("Loading Game Scene"));
    auto* view = engine::Engine::Get().FindObjectOfType<LoadingPanelView>();
    ASSERT_TRUE(view);
    std::vector<std::string> english;
    for (const auto& tip : Scenes::LoadingTips()) english.push_back(LocalizeMain::GetLocalizedText(tip));
    const std::string shown = view->Label()->GetText();
    // The panel may show any of the tips, so the check is that its text is among them. A # in it
    // would mean a key the table lacks.
    EXPECT_NE(std::find(english.begin(), english.end(), shown), english.end()) << shown;
    EXPECT_EQ(shown.find('#'), std::string::npos);
    // Read from the bundle, through the container's requester.
    for (const auto& line : m_Log.Errors()) EXPECT_EQ(line.find("built-in copy"), std::string::npos) << line;
    // 86400 + 3600 + 60 + 1 seconds, so each of the four units appears once.
    EXPECT_EQ(TextLib::ToDaysTime(90061, false), "1d 1h 1m 1s");
    TextLocalizer::Set(nullptr);
}

}  // namespace
