/*
 * Checks how the effect value table is parsed, from small tables built as text up to the shipped
 * configuration. Table writes text whose numbers encode their own position, the tests damage or
 * join such texts, and Parse turns them into a config or null. Values are then looked up by effect
 * kind, rarity, level and star row, and m_Log is compared with the expected messages. The tests
 * keep two outcomes apart: a bad table or cell is logged and the rest is kept, while some errors
 * make the whole config fail.
 */
#include <gtest/gtest.h>

#include <set>

#include "EngineFixture.h"
#include "platform/engine/Resources.h"
#include "supermanagers/Effects/EffectTypes.h"
#include "supermanagers/Effects/SuperManagersEffectsParser.h"
#include "supermanagers/SuperManagerConstant.h"
#include "supermanagers/SuperManagersConfigParser.h"

namespace effect_table_tests_file {

// The helpers are static or keep no state, so a test shares only the fixture's log between two
// parses and has to clear it where earlier messages would disturb a check.
class EffectTableTest : public testing_support::EngineTest {
protected:
    // Changes the first match only, in a copy, so the caller's table stays as it was. The text in
    // from must occur in the table: replace throws std::out_of_range when find returns npos.
    static std::string Retitled(std::string table, const std::string& from, const std::string& to) {
        table.replace(table.find(from), from.size(), to);
        return table;
    }

    // A found row's values; none for a row that is not there.
    static EffectValueRow Values(std::optional<std::span<const float>> row) { return row ? EffectValueRow(row->begin(), row->end()) : EffectValueRow{}; }

    // Null stands for a config that failed as a whole. A config whose tables were all left out is
    // still non-null, so tests check the pointer before they look anything up.
    std::shared_ptr<SuperManagersEffectsConfig> Parse(const std::string& text) {
        auto result = SuperManagersEffectsParser().Parse(text);
        return result.Success ? result.Value : nullptr;
    }

    // One table of `effect` at `rarity`: levels 1 and 2, value i of star row s = level*100 + s*10 + i.
    static std::string Table(const std::string& effect, const std::string& rarity, int rows = 6, int dataInRow = 1,
                             const std::string& simpleText = "|SimpleText:x{0}") {
        std::string columns = "level";
        // The first value of a star row has the bare row number as its column name, later ones add
        // their index: with three values per row the names run 0, 0.1, 0.2, 1, 1.1 and so on.
        for (int s = 0; s < rows; ++s)
            for (int i = 0; i < dataInRow; ++i) columns += "," + (i == 0 ? std::to_string(s) : std::to_string(s) + "." + std::to_string(i));
        // Fills the header and title lines up to the width of the data lines. Six rows of one
        // value need six commas, which makes seven cells: the level and six values.
        const std::string pad(static_cast<std::size_t>(rows * dataInRow), ',');
        std::string text = "##Header{Title:2|Columns:3|Start:4}!##" + pad + "\n" + "Title{Effect:" + effect + "|Rarity:" + rarity + simpleText +
                           "|Row:" + std::to_string(rows) + "|DataInRow:" + std::to_string(dataInRow) + "}" + pad + "\n" + columns + "\n";
        // Level 2 with one value per star row becomes 2,200,210,220,230,240,250. Tests search for
        // such numbers to damage a single cell, so they must stay unique, which holds up to ten
        // star rows with ten values each.
        for (int level = 1; level <= 2; ++level) {
            text += std::to_string(level);
            for (int s = 0; s < rows; ++s)
                for (int i = 0; i < dataInRow; ++i) text += "," + std::to_string(level * 100 + s * 10 + i);
            text += "\n";
        }
        // The text ends in a line break, so tables can be joined with a plain + and data lines
        // appended to the last one.
        return text;
    }
};

TEST_F(EffectTableTest, TheKindsAreFiftyOneDistinctKeysWithOneToThreeParameters) {
    std::set<std::string> keys;
    // Must be a reference: FindEffectType is expected to return the address of this very entry,
    // which a copy would not have.
    for (const EffectTypeInfo& info : AllEffectTypes()) {
        keys.insert(info.Key);
        EXPECT_GE(info.Parameters.size(), 1u) << info.Key;
        EXPECT_LE(info.Parameters.size(), 3u) << info.Key;
        EXPECT_EQ(FindEffectType(info.Key), &info);
        EXPECT_EQ(EffectTypeKey(info.Type), info.Key);
    }
    // The set drops repeated keys, so a duplicate as well as a missing kind would make the sizes
    // differ.
    EXPECT_EQ(keys.size(), kEffectTypeCount);
    // Keys are compared letter for letter.
    EXPECT_EQ(FindEffectType("speedmovejack"), nullptr);
    EXPECT_EQ(FindEffectType(""), nullptr);
}

TEST_F(EffectTableTest, StarRowsAndValueIndicesComeFromTheirOwnColumns) {
    auto config = Parse(Table("InstantCash", "Zedo", 6, 3));
    ASSERT_TRUE(config);
    const IActiveEffectConfig* effect = config->Find("InstantCash");
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->IndexEffect(), "InstantCash");
    EXPECT_EQ(effect->SimpleText(), "x{0}");
    // Star row 2 of level 2 is read from the columns "2", "2.1" and "2.2".
    EXPECT_EQ(Values(config->FindValueRow("InstantCash", "Zedo", 2, 2)), (EffectValueRow{220, 221, 222}));
    EXPECT_EQ(Values(config->FindValueRow("InstantCash", "Zedo", 1, 5)), (EffectValueRow{150, 151, 152}));
    // Out of the table.
    EXPECT_FALSE(config->FindValueRow("InstantCash", "Zedo", 3, 0));
    // Star rows count from 0, so six rows end at index 5. The optional itself is tested here
    // because Values would turn a missing row into an empty one and hide the difference.
    EXPECT_FALSE(config->FindValueRow("InstantCash", "Zedo", 1, 6));
    EXPECT_FALSE(config->FindValueRow("InstantCash", "Common", 1, 0));
    EXPECT_FALSE(config->FindValueRow("PiggyBank", "Zedo", 1, 0));
}

TEST_F(EffectTableTest, RaritiesOfOneKindAddUpAndASecondTableOfARarityKeepsTheFirst) {
    std::string second = Table("SpeedMoveJack", "Common", 6, 1, "|SimpleText:+{0}");
    // The second Common table differs only in its values.
    second.replace(second.find("\n1,100") + 1, 5, "1,999");
    auto config = Parse(Table("SpeedMoveJack", "Common") + Table("SpeedMoveJack", "Legendary", 6, 1, "|SimpleText:+{0}") + second);
    ASSERT_TRUE(config);
    const IActiveEffectConfig* effect = config->Find("SpeedMoveJack");
    ASSERT_TRUE(effect);
    // Three tables went in but only two rarities come out, as the second Common table adds
    // nothing.
    EXPECT_EQ(effect->MapValues().size(), 2u);
    // The display format is the first table's.
    EXPECT_EQ(effect->SimpleText(), "x{0}");
    // 100 and not 999: the repeated table did not overwrite the values already there.
    EXPECT_FLOAT_EQ(Values(config->FindValueRow("SpeedMoveJack", "Common", 1, 0)).at(0), 100);
    EXPECT_EQ(m_Log.Count("SuperManagersEffectsParser >>> IndexEffect = SpeedMoveJack, Rarity = Common in MapValues already, duplicate in file "
                          "ConfigEffectSuperManagers.csv"),
              1);
}

TEST_F(EffectTableTest, UnusableTablesAreLeftOutWithTheirPlaceAndTheRestIsKept) {
    struct Case {
        std::string table;
        std::string message;
    };
    // The last case changes only the title's number, so the text itself keeps six star rows while
    // claiming 100000. The size has to be refused from the title.
    const std::vector<Case> cases = {
        {Table("NoSuchKind", "Common"), "table 1 (NoSuchKind, Common): \"NoSuchKind\" is no effect kind"},
        {Table("PiggyBank", ""), "table 1 (PiggyBank, ): no rarity"},
        {Table("PiggyBank", "Common", 5), "Row 5 and DataInRow 1 must be"},
        {Table("PiggyBank", "Common", 6, 0), "Row 6 and DataInRow 0 must be"},
        {Retitled(Table("PiggyBank", "Common"), "Row:6", "Row:100000"), "Row 100000 and DataInRow 1 must be"},
    };
    for (const Case& c : cases) {
        // Without this, a message logged for an earlier case could satisfy the check of a later
        // one.
        m_Log.Clear();
        // The bad table comes first, so a good one after it must still be read. Its rarity ends in
        // the Cyrillic letter U+0443, not a Latin y, and is written as an escape because the two
        // look alike.
        auto config = Parse(c.table + Table("UpgradeCost", "Rar\u0443"));
        ASSERT_TRUE(config) << c.message;
        EXPECT_FALSE(config->Find("PiggyBank")) << c.message;
        EXPECT_FALSE(config->Find("NoSuchKind")) << c.message;
        EXPECT_TRUE(config->FindValueRow("UpgradeCost", "Rar\u0443", 2, 3)) << c.message;
        EXPECT_TRUE(m_Log.Contains(c.message)) << c.message;
    }
}

TEST_F(EffectTableTest, AMissingValueColumnLeavesTheTableOut) {
    std::string table = Table("PiggyBank", "Common", 6, 2);
    // The new name has the same length and only column 3.1 is lost. One missing column drops the
    // table with all its levels, but the parse itself still succeeds.
    table.replace(table.find(",3.1,"), 5, ",x.1,");
    auto config = Parse(table);
    ASSERT_TRUE(config);
    EXPECT_FALSE(config->Find("PiggyBank"));
    EXPECT_TRUE(m_Log.Contains("table 1 (PiggyBank, Common): no column \"3.1\""));
}

TEST_F(EffectTableTest, BadCellsAreLoggedByRowAndColumn) {
    std::string table = Table("PiggyBank", "Common");
    // Row 2: star row 3 is text; then a third line repeats level 1 and an unreadable level.
    table.replace(table.find("230"), 3, "abc");
    // Rows are counted from the first data line, so these are rows 3, 4 and 5, and the line added
    // next is row 6.
    table += "1,9,9,9,9,9,9\nlvl,1,1,1,1,1,1\n4,,1,1,1,1,1\n";
    // A level listed after a higher one is no repeat.
    table += "3,7,7,7,7,7,7\n";
    auto config = Parse(table);
    ASSERT_TRUE(config);
    EXPECT_FLOAT_EQ(Values(config->FindValueRow("PiggyBank", "Common", 2, 3)).at(0), 0);
    EXPECT_TRUE(m_Log.Contains("table 1 (PiggyBank, Common): row 2 column \"3\": \"abc\" is not a number, 0 is used"));
    // Still 100, not the 9 of the repeated line.
    EXPECT_FLOAT_EQ(Values(config->FindValueRow("PiggyBank", "Common", 1, 0)).at(0), 100);
    EXPECT_TRUE(m_Log.Contains("row 3 column \"level\": level 1 is given twice, the first row is kept"));
    EXPECT_TRUE(m_Log.Contains("row 4 column \"level\": \"lvl\" is not a level, the row is left out"));
    // An empty cell is a plain 0, not a typo.
    EXPECT_FLOAT_EQ(Values(config->FindValueRow("PiggyBank", "Common", 4, 0)).at(0), 0);
    EXPECT_FALSE(m_Log.Contains("row 5"));
    EXPECT_FLOAT_EQ(Values(config->FindValueRow("PiggyBank", "Common", 3, 5)).at(0), 7);
    // Levels 1, 2, 4 and 3 are kept. The repeated level 1 and the unreadable one add no entry.
    EXPECT_EQ(config->Find("PiggyBank")->MapValues().at("Common").size(), 4u);
}

TEST_F(EffectTableTest, ATitleWithoutSimpleTextOrTextThatIsNoTableFailsTheWholeConfig) {
    // The good UpgradeCost table in front does not rescue the config: a title without SimpleText
    // is fatal, unlike the unusable tables that are merely left out.
    EXPECT_FALSE(Parse(Table("UpgradeCost", "Common") + Table("PiggyBank", "Common", 6, 1, "")));
    EXPECT_TRUE(m_Log.Contains("simpleText is null"));
    EXPECT_FALSE(Parse(""));
    // An empty format is a format.
    auto config = Parse(Table("PiggyBank", "Common", 6, 1, "|SimpleText:"));
    ASSERT_TRUE(config);
    EXPECT_EQ(config->Find("PiggyBank")->SimpleText(), "");
}

TEST_F(EffectTableTest, TheShippedTableCoversEveryKindRarityLevelAndStar) {
    auto text = engine::Resources::LoadText("Configs/common/balance/ConfigEffectSuperManagers");
    ASSERT_TRUE(text);
    // Messages from loading the text must not count, since the parse is expected to log no error
    // at all.
    m_Log.Clear();
    auto config = Parse(*text);
    ASSERT_TRUE(config);
    // The streamed part is evaluated only when the check fails, so front is never called on an
    // empty list.
    EXPECT_TRUE(m_Log.Errors().empty()) << m_Log.Errors().front();
    for (const EffectTypeInfo& info : AllEffectTypes())
        for (const std::string rarity : {"Common", "Rar\u0443", "Zedo", "Legendary"})
            for (int level = SuperManagerConstant::StartLevel; level <= SuperManagerConstant::MaxLevel; ++level)
                for (int stars = 0; stars <= SuperManagerConstant::MaxStar; ++stars) {
                    const auto row = config->FindValueRow(info.Key, rarity, level, stars);
                    // ASSERT ends the test at the first gap, so a missing table gives one failure
                    // and not one for each level and star.
                    ASSERT_TRUE(row && !row->empty()) << info.Key << " " << rarity << " " << level << " " << stars;
                }
    // Instant cash pays every Value[1] seconds; a zero interval would pay every frame.
    EXPECT_GT(Values(config->FindValueRow("InstantCash", "Common", 1, 0)).at(1), 0);
}

// Every effect a shipped super manager names has its kind and its values at every level and star.
TEST_F(EffectTableTest, TheShippedManagersNameOnlyKindsAndRaritiesTheTableHas) {
    auto effects = Parse(*engine::Resources::LoadText("Configs/common/balance/ConfigEffectSuperManagers"));
    auto managers = SuperManagersConfigParser().Parse(*engine::Resources::LoadText("Configs/common/balance/SuperManagers"));
    ASSERT_TRUE(effects && managers.Success);
    int named = 0;
    for (const SuperManagerConfig& manager : managers.Value->Configs())
        for (const ActiveEffectSuperManager& entry : manager.m_ActiveEffects) {
            ++named;
            EXPECT_TRUE(FindEffectType(entry.IndexEffect)) << manager.m_Id << " " << entry.IndexEffect;
            // Starts at the level the entry names, so the table need not have rows for lower
            // levels on its account.
            for (int level = entry.Level; level <= SuperManagerConstant::MaxLevel; ++level)
                for (int stars = 0; stars <= SuperManagerConstant::MaxStar; ++stars)
                    ASSERT_TRUE(effects->FindValueRow(entry.IndexEffect, entry.Rarity, level, stars)) << manager.m_Id << " " << entry.IndexEffect;
        }
    // Keeps the loops above from passing because nothing was read: there must be at least as many
    // effects as managers in total, though this does not prove one for each.
    EXPECT_GE(named, static_cast<int>(managers.Value->Configs().size()));
}

// The tables are read on several threads: their messages still come out table by table in
// file order, and nothing after a table that fails the whole config is logged.
TEST_F(EffectTableTest, ManyTablesLogInFileOrderAndStopAtATableThatFailsTheConfig) {
    std::string badCells = Table("PiggyBank", "Common");
    // These are star rows 3 and 5 of level 2. Star row 4 between them stays 240 and is checked
    // below, so a bad cell does not disturb its neighbours.
    badCells.replace(badCells.find("230"), 3, "abc");
    badCells.replace(badCells.find("250"), 3, "def");
    std::string text;
    for (int i = 0; i < 10; ++i) text += Table("UpgradeCost", "Common" + std::to_string(i));
    // Tables are numbered from 1 across the whole text. Ten good ones come first, so the bad cells
    // are in table 11, the unknown kind is table 12 and the repeated Common3 is table 13.
    text += badCells + Table("NoSuchKind", "Common") + Table("UpgradeCost", "Common3");
    for (int i = 10; i < 20; ++i) text += Table("UpgradeCost", "Common" + std::to_string(i));
    // After 23 tables these are numbers 24, 25 and 26. Table 25 lacks its SimpleText and fails the
    // config, so table 26 must leave no message although its kind is unknown too.
    const std::string tail = Table("NoSuchKind", "Rare") + Table("PiggyBank", "Common", 6, 1, "") + Table("NoSuchKind", "Epic");
    const std::string prefix = "SuperManagersEffectsParser >>> ConfigEffectSuperManagers table ";
    const std::vector<std::string> expected = {
        prefix + "11 (PiggyBank, Common): row 2 column \"3\": \"abc\" is not a number, 0 is used",
        prefix + "11 (PiggyBank, Common): row 2 column \"5\": \"def\" is not a number, 0 is used",
        prefix + "12 (NoSuchKind, Common): \"NoSuchKind\" is no effect kind, the table is left out",
        "SuperManagersEffectsParser >>> IndexEffect = UpgradeCost, Rarity = Common3 in MapValues already, duplicate in file "
        "ConfigEffectSuperManagers.csv",
    };
    auto config = Parse(text);
    ASSERT_TRUE(config);
    // The whole list is compared, so a wrong order, an extra message or a lost one all fail the
    // test.
    EXPECT_EQ(m_Log.Errors(), expected);
    // Common0 to Common19 make 20 rarities, and the second Common3 adds none.
    EXPECT_EQ(config->Find("UpgradeCost")->MapValues().size(), 20u);
    EXPECT_FLOAT_EQ(Values(config->FindValueRow("PiggyBank", "Common", 2, 4)).at(0), 240);

    m_Log.Clear();
    EXPECT_FALSE(Parse(text + tail));
    std::vector<std::string> failed = expected;
    failed.push_back(prefix + "24 (NoSuchKind, Rare): \"NoSuchKind\" is no effect kind, the table is left out");
    // This has to be the last entry. Table 25 also repeats the PiggyBank Common of table 11, but
    // only its missing SimpleText is logged.
    failed.push_back(prefix + "25 (PiggyBank, Common): simpleText is null");
    EXPECT_EQ(m_Log.Errors(), failed);
}

}  // namespace
