#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "production/BalanceTemplate/MineBalanceTemplateConfigsParser.h"

namespace mine_balance_template_configs_parser_tests_file {

using namespace CoreGameplay::BalanceTemplate;

std::string Table(const std::string& title, const std::string& rules, const std::string& rows = "1,10,1,5,1,1\n2,20,1,5,1,1\n") {
    return "##Header{Title:2|Columns:3|Start:4}!##,,,,,\n" + title + ",,,,,\nLevel,Cost,MiningSpeed,WorkerCapacity,WorkersCount,WalkingSpeed\n" +
           rows + "@@@@@,,,,,\n" + rules;
}

const std::string kRules = "Performance,3-5=2,,,,\nPrice,3-5=1.5,,,,\n";

class MineBalanceTemplateTest : public testing_support::EngineTest {
protected:
    std::shared_ptr<AllBalanceTemplateConfig> Parse(const std::string& text) {
        auto result = m_Parser.Parse(text);
        EXPECT_TRUE(result.Success) << testing::PrintToString(m_Log.Errors());
        return result.Value;
    }
    MineBalanceTemplateConfigsParser m_Parser;
};

TEST_F(MineBalanceTemplateTest, TablesAreFiledByLocationAndLine) {
    auto config = Parse(Table("Title{Island:Island2|Location:Location3|Type:Lift}", kRules) +
                        Table("Title{Island:Island2|Location:Location3|Type:Mine|Id:4}", kRules) +
                        Table("Title", kRules));
    LocationKey location(Island::Island2, Location::Location3);
    EXPECT_TRUE(config->CheckThereBalance(location));
    // A title without keys is the first shaft of the first location.
    EXPECT_TRUE(config->CheckThereBalance(LocationKey()));
    auto lift = config->GetBalanceTemplateConfig(location, LineKey::Lift());
    ASSERT_NE(lift, nullptr);
    ASSERT_EQ(lift->infos.size(), 5u);
    EXPECT_EQ(lift->infos[4].cost, 68);  // 20 * 1.5 = 30, 45, 67.5 -> 68
    EXPECT_EQ(lift->infos[4].cargo, 40);
    EXPECT_EQ(config->GetBalanceTemplateConfig(location, LineKey::Lift()), lift);

    auto all = config->GetBalanceTemplateConfigs(location);
    ASSERT_NE(all, nullptr);
    ASSERT_EQ(all->size(), 2u);
    EXPECT_EQ((*all)[0]->Key(), LineKey::Lift());  // file order
    EXPECT_EQ((*all)[1]->Key(), LineKey::Mine(4));
    EXPECT_EQ(config->GetBalanceTemplateConfigs(location), all);
    config->GetBalanceTemplateConfigs(LocationKey());
    EXPECT_NE(config->GetBalanceTemplateConfigs(location), all);

    EXPECT_EQ(config->GetBalanceTemplateConfig(location, LineKey::Trade()), nullptr);
    EXPECT_TRUE(m_Log.Contains("AllBalanceTemplateConfig >>> GetBalanceTemplateConfig map not lineKey"));
    EXPECT_EQ(config->GetBalanceTemplateConfigs({Island::Island6, Location::Location1}), nullptr);
    EXPECT_TRUE(m_Log.Contains("AllBalanceTemplateConfig >>> GetBalanceTemplateConfigs map not locationKey"));
}

TEST_F(MineBalanceTemplateTest, DuplicatesAndBrokenTablesAreLeftOut) {
    const std::string title = "Title{Island:Island1|Location:Location1|Type:Mine|Id:0}";
    auto config = Parse(Table(title, kRules) + Table(title, "Performance,3-9=2,,,,\nPrice,3-9=1.5,,,,\n") +
                        Table("Title{Island:Island3|Type:Trade}", "Performance,3-9=2,,,,\nPrice,3-5=1.5;7-9=1.5,,,,\n"));
    EXPECT_EQ(m_Log.Count("MineBalanceTemplateConfigsParser >>> Duplicate in file MineBalanceTemplate.csv, locationKey = Island1 - "
                          "Location1, lineKey = Mine0"),
              1);
    EXPECT_EQ(config->GetBalanceTemplateConfig(LocationKey(), LineKey::Mine(0))->infos.size(), 5u);
    // The gap at level 6 would make every later upgrade free.
    EXPECT_FALSE(config->CheckThereBalance({Island::Island3, Location::Location1}));
    EXPECT_TRUE(m_Log.Contains("MineBalanceTemplate table Island3 - Location1 Trade: level 6 is covered by no Price rule"));
}

// Rule rows repeated from the table before are read once; each table is still checked and
// generated against its own rows, and a changed or broken rule text is read (and logged) anew.
TEST_F(MineBalanceTemplateTest, RepeatedRuleRowsServeEveryTableAsTheirOwn) {
    const std::string steep = "Performance,3-5=3,,,,\nPrice,3-5=2,,,,\n";
    const std::string broken = "Performance,3-5=2;-=,,,,\nPrice,3-5=1.5,,,,\n";
    auto config = Parse(Table("Title{Id:0}", kRules) + Table("Title{Id:1}", kRules, "1,10,1,5,1,1\n") + Table("Title{Id:2}", steep) +
                        Table("Title{Id:3}", kRules) + Table("Title{Id:4}", broken) + Table("Title{Id:5}", broken) +
                        Table("Title{Id:6}", kRules) + Table("Title{Id:7}", kRules, "1,10,1,5,1,1\n2,-20,1,5,1,1\n") +
                        Table("Title{Id:8}", kRules, "1,10,1,5,1,1\n3,20,1,5,1,1\n") + Table("Title{Id:9}", kRules));
    auto cost = [&](int id) {
        auto line = config->GetBalanceTemplateConfig(LocationKey(), LineKey::Mine(id));
        return line ? line->infos.back().cost : -1.0;
    };
    EXPECT_EQ(cost(0), 68);
    // The same rules over one level row leave level 2 uncovered.
    EXPECT_EQ(cost(1), -1);
    EXPECT_TRUE(m_Log.Contains("MineBalanceTemplate table Island1 - Location1 Mine1: level 2 is covered by no Price rule"));
    EXPECT_EQ(cost(2), 160);  // 20 * 2 * 2 * 2
    EXPECT_EQ(cost(3), 68);
    EXPECT_EQ(cost(4), -1);
    EXPECT_EQ(cost(5), -1);
    // Rules already accepted for a table of as many level rows still leave out one whose own
    // rows are broken.
    EXPECT_EQ(cost(6), 68);
    EXPECT_EQ(cost(7), -1);
    EXPECT_TRUE(m_Log.Contains("MineBalanceTemplate table Island1 - Location1 Mine7: level 2 has a negative or non-finite value"));
    EXPECT_EQ(cost(8), -1);
    EXPECT_TRUE(m_Log.Contains("MineBalanceTemplate table Island1 - Location1 Mine8: level rows must run 1, 2, 3 ...; row 2 has level 3"));
    EXPECT_EQ(cost(9), 68);
    for (int id : {4, 5})
        EXPECT_TRUE(m_Log.Contains("MineBalanceTemplate table Island1 - Location1 Mine" + std::to_string(id) + ": unreadable rule entries")) << id;

    // More sets of rules than are kept at once, then the first and the last again.
    auto rules = [](int k) { return "Performance,3-5=2,,,,\nPrice,3-" + std::to_string(5 + k) + "=1.5,,,,\n"; };
    std::string many;
    for (int k = 0; k < 12; ++k) many += Table("Title{Id:" + std::to_string(k) + "}", rules(k));
    config = Parse(many + Table("Title{Id:20}", rules(0)) + Table("Title{Id:21}", rules(11), "1,10,1,5,1,1\n"));
    // Told while reading, as the rules accepted for two level rows do not decide one.
    EXPECT_TRUE(m_Log.Contains("MineBalanceTemplate table Island1 - Location1 Mine21: level 2 is covered by no Price rule"));
    for (int id = 0; id < 12; ++id) EXPECT_EQ(cost(id), 68) << id;
    EXPECT_EQ(cost(20), 68);
    EXPECT_EQ(cost(21), -1);
}

TEST_F(MineBalanceTemplateTest, LayoutVariants) {
    // A text ending in ',' reads as if it ended with a line break; blank rows are skipped.
    auto config = Parse(Table("Title{Id:1}", "Performance,3-4=2\n,,,,,\nPrice,3-4=2,"));
    auto line = config->GetBalanceTemplateConfig(LocationKey(), LineKey::Mine(1));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->infos.back().cost, 80);

    // Without a separator row the rule rows are read as rules only.
    std::string noSeparator =
        "##Header{Title:2|Columns:3|Start:4}!##,,,,,\nTitle{Id:2},,,,,\nLevel,Cost,MiningSpeed,WorkerCapacity,WorkersCount,WalkingSpeed\n"
        "1,10,1,5,1,1\nPerformance,2-3=2,,,,\nPrice,2-3=3,,,,\n";
    config = Parse(noSeparator);
    line = config->GetBalanceTemplateConfig(LocationKey(), LineKey::Mine(2));
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->infos.size(), 3u);
    EXPECT_EQ(line->infos[2].cost, 90);

    EXPECT_FALSE(m_Parser.Parse("").Success);
    EXPECT_TRUE(m_Log.Contains("MineBalanceTemplate.csv cannot be read"));
}

}  // namespace

namespace mine_balance_template_configs_parser_tests_file {

// The tables are read on several threads: what each one logs still comes out in file order,
// table by table, with every message of a table together, and the tables are filed as they
// would be one after the other.
TEST_F(MineBalanceTemplateTest, ManyTablesLogInFileOrder) {
    const std::string noTitle = "##Header{Columns:2|Start:3}!##,,,,,\nLevel,Cost,MiningSpeed,WorkerCapacity,WorkersCount,WalkingSpeed\n1,10,1,5,1,1\n";
    const std::string noColumns = "##Header{Title:2|Start:3}!##,,,,,\nTitle{Id:4},,,,,\n1,10,1,5,1,1\n@@@@@,,,,,\n" + kRules;
    std::string text = Table("Title{Id:0}", kRules) + noTitle + Table("Title{Id:0}", kRules) +
                       Table("Title{Id:3}", "Performance,3-5=2;-=,,,,\nPrice,3-5=1.5,,,,\n") + noColumns +
                       Table("Title{Id:5}", "Performance,3-7=2,,,,\nPrice,3-5=1.5,,,,\n");
    for (int id = 6; id < 40; ++id) text += Table("Title{Id:" + std::to_string(id) + "}", kRules);
    text += Table("Title{Id:7}", kRules) + noTitle;
    auto config = Parse(text);
    EXPECT_EQ(m_Log.Errors(),
              (std::vector<std::string>{
                  "GeneratorBalanceTemplateConfig >>> Title == null",
                  "MineBalanceTemplateConfigsParser >>> Duplicate in file MineBalanceTemplate.csv, locationKey = Island1 - Location1, lineKey = Mine0",
                  "GeneratorBalanceTemplateConfig >>> unreadable rule entry [-=]",
                  "GeneratorBalanceTemplateConfig >>> MineBalanceTemplate table Island1 - Location1 Mine3: unreadable rule entries",
                  "MineBalanceTemplateConfigsParser >>> MineBalanceTemplate.csv: a table cannot be read: The table has no column-name line to look "
                  "columns up by name",
                  "GeneratorBalanceTemplateConfig >>> MineBalanceTemplate table Island1 - Location1 Mine5: level 6 is covered by no Price rule",
                  "MineBalanceTemplateConfigsParser >>> Duplicate in file MineBalanceTemplate.csv, locationKey = Island1 - Location1, lineKey = Mine7",
                  "GeneratorBalanceTemplateConfig >>> Title == null",
              }));
    auto lines = config->GetBalanceTemplateConfigs(LocationKey());
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->size(), 35u);
    EXPECT_EQ((*lines)[0]->Key(), LineKey::Mine(0));
    for (int id = 6; id < 40; ++id) EXPECT_EQ((*lines)[static_cast<std::size_t>(id - 5)]->Key(), LineKey::Mine(id)) << id;
}

}  // namespace mine_balance_template_configs_parser_tests_file
