#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CSVException.h"
#include "data/ScriptedCell.h"
#include "data/TableLayout.h"

using CSVParser::CSVException;
using CSVParser::ScriptedCell;

TEST(ScriptedCellTest, NameOwnParametersAndBlocks) {
    const ScriptedCell rule("Rule{min:1|max:5|#Bonus|value:2|#Extra|x:y}");
    EXPECT_EQ(rule.Name(), "Rule");
    EXPECT_EQ(rule.Keys(), (std::vector<std::string>{"min", "max"}));
    EXPECT_EQ(rule.GetValue<int>("max", 0), 5);
    EXPECT_EQ(rule.BlockKeys(), (std::vector<std::string>{"#Bonus", "#Extra"}));
    EXPECT_EQ(rule.GetBlock("#Bonus")->GetValue<int>("value", 0), 2);
    EXPECT_EQ(rule.GetBlock("#Extra")->GetValue<std::string>("x", ""), "y");
    EXPECT_EQ(rule.GetBlock("Bonus"), nullptr);

    const ScriptedCell header("##Header{Title:2|Columns:3|Start:4}");
    EXPECT_EQ(header.ParametresCount(), 3);
    EXPECT_FALSE(header.HasBlocks());

    const ScriptedCell onlyBlock("A{#B}");
    EXPECT_FALSE(onlyBlock.HasOwnValues());
    EXPECT_EQ(onlyBlock.BlocksCount(), 1);
    EXPECT_EQ(onlyBlock.GetBlock("#B")->ParametresCount(), 0);

    const ScriptedCell plain("JustAName");
    EXPECT_EQ(plain.Name(), "JustAName");
    EXPECT_FALSE(plain.HasOwnValues());
    EXPECT_EQ(ScriptedCell("A{t:12:30}tail").GetValue<std::string>("t", ""), "12");
}

TEST(ScriptedCellTest, MalformedCellsThrow) {
    for (const char* text : {"A{}", "A{k}", "A{k:1", "A}{", "A{k:1||j:2}", "A{k:1|k:2}", "A{#B|#B}"})
        EXPECT_THROW(ScriptedCell{text}, CSVException) << text;
}

TEST(ScriptedCellTest, TypedLookups) {
    const ScriptedCell title("Title{Island:Island2|Id:3}");
    EXPECT_EQ(title.GetValue<int>("Id", 0), 3);
    EXPECT_EQ(title.GetValue<int>("Location", 7), 7);
    int island = -1;
    EXPECT_TRUE(title.TryGetValue<int>("Island", 5, island));
    EXPECT_EQ(island, 0);  // present but not a number: zero, not the default
    int missing = -1;
    EXPECT_FALSE(title.TryGetValue<int>("Missing", 5, missing));
    EXPECT_EQ(missing, 5);
    EXPECT_EQ(title.GetValue<int>("Island", 9), 9);
}

TEST(ScriptedCellTest, LayoutFromHeader) {
    using CSVParser::TableLayout;
    EXPECT_EQ(TableLayout::FromScriptedCell(ScriptedCell("##Header{Title:2|Columns:3|Start:4}")), TableLayout(4, 3).SetTitleRow(2));
    EXPECT_EQ(TableLayout::FromScriptedCell(ScriptedCell("\"##Header{Groups:1|Columns:2|Mapping:[3,5]}")),
              TableLayout(1, 2, 1, 3, 5));
    EXPECT_EQ(TableLayout::FromScriptedCell(ScriptedCell("##Header{Other:1}")), TableLayout::Empty());
    EXPECT_THROW(TableLayout::FromScriptedCell(ScriptedCell("##Header{Mapping:}")), CSVException);
    EXPECT_EQ(TableLayout::WithColumnGroupsAndMapping(2), TableLayout(5, 2, 1, 3, 4));
    EXPECT_EQ(TableLayout::WithMappingAndColumnNames(2).MappingSize(), CSVParser::Size(0, 1));
}
