/*
 * Pins down the grammar of scripted cells, Name{key:value|...|#Block|key:value}, through
 * ScriptedCell's constructor, Read and lookups, and the way a TableLayout is built from a header
 * cell. Elements are split at "|", and an element that starts with "#" opens a block which owns
 * the parameters after it up to the next one. Bad text is reported with a CSVException whose
 * message is part of the contract.
 */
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
    // Keys lists only the cell's own parameters, those before the first block; "value" and "x" are
    // reached through their blocks.
    EXPECT_EQ(rule.Keys(), (std::vector<std::string>{"min", "max"}));
    EXPECT_EQ(rule.GetValue<int>("max", 0), 5);
    EXPECT_EQ(rule.BlockKeys(), (std::vector<std::string>{"#Bonus", "#Extra"}));
    EXPECT_EQ(rule.GetBlock("#Bonus")->GetValue<int>("value", 0), 2);
    EXPECT_EQ(rule.GetBlock("#Extra")->GetValue<std::string>("x", ""), "y");
    // The "#" is part of a block's name, so a lookup without it gives a null pointer and not an
    // empty block.
    EXPECT_EQ(rule.GetBlock("Bonus"), nullptr);

    const ScriptedCell header("##Header{Title:2|Columns:3|Start:4}");
    EXPECT_EQ(header.ParametresCount(), 3);
    EXPECT_FALSE(header.HasBlocks());

    // A block alone fills the braces, yet it isn't an own value; code that needs to know whether
    // anything was given has to ask for blocks too.
    const ScriptedCell onlyBlock("A{#B}");
    EXPECT_FALSE(onlyBlock.HasOwnValues());
    EXPECT_EQ(onlyBlock.BlocksCount(), 1);
    EXPECT_EQ(onlyBlock.GetBlock("#B")->ParametresCount(), 0);

    const ScriptedCell plain("JustAName");
    EXPECT_EQ(plain.Name(), "JustAName");
    EXPECT_FALSE(plain.HasOwnValues());
    // A value ends at the second colon, so "12:30" is read as "12", and text after the closing
    // brace is ignored.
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
    // The return value says whether the key is there, not whether its value could be read.
    EXPECT_TRUE(title.TryGetValue<int>("Island", 5, island));
    EXPECT_EQ(island, 0);  // present but not a number: zero, not the default
    int missing = -1;
    EXPECT_FALSE(title.TryGetValue<int>("Missing", 5, missing));
    // A missing key still writes the out parameter, replacing -1 with the default 5.
    EXPECT_EQ(missing, 5);
    // GetValue treats the same unreadable "Island2" differently from TryGetValue: it returns the
    // caller's default 9, not 0.
    EXPECT_EQ(title.GetValue<int>("Island", 9), 9);
}

TEST(ScriptedCellTest, LayoutFromHeader) {
    using CSVParser::TableLayout;
    EXPECT_EQ(TableLayout::FromScriptedCell(ScriptedCell("##Header{Title:2|Columns:3|Start:4}")), TableLayout(4, 3).SetTitleRow(2));
    // A stray quote before "##Header" doesn't stop the layout from being read, and the pair in
    // Mapping supplies the last two arguments, 3 and 5.
    EXPECT_EQ(TableLayout::FromScriptedCell(ScriptedCell("\"##Header{Groups:1|Columns:2|Mapping:[3,5]}")),
              TableLayout(1, 2, 1, 3, 5));
    EXPECT_EQ(TableLayout::FromScriptedCell(ScriptedCell("##Header{Other:1}")), TableLayout::Empty());
    // A parameter with nothing after the colon is a valid cell, as the length test below shows
    // with values of length 0, so the exception comes from building the layout.
    EXPECT_THROW(TableLayout::FromScriptedCell(ScriptedCell("##Header{Mapping:}")), CSVException);
    EXPECT_EQ(TableLayout::WithColumnGroupsAndMapping(2), TableLayout(5, 2, 1, 3, 4));
    EXPECT_EQ(TableLayout::WithMappingAndColumnNames(2).MappingSize(), CSVParser::Size(0, 1));
}

TEST(ScriptedCellTest, MalformedCellsSayWhy) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"A{k:1", "Scripted cell \"A{k:1\": no closing brace"},
        {"A{k:1||j:2}", "Scripted cell \"A{k:1||j:2}\": empty element"},
        {"A{k:1|}", "Scripted cell \"A{k:1|}\": empty element"},
        {"A{k:1|jj}", "Scripted cell \"A{k:1|jj}\": element \"jj\" has no value"},
        {"A{a:1|b:2|c:3|d:4|e:5|c:6}", "Scripted cell \"A{a:1|b:2|c:3|d:4|e:5|c:6}\": key c is given twice"},
        {"A{#B|k:1|#C|#B|k:2}", "Scripted cell \"A{#B|k:1|#C|#B|k:2}\": block #B is given twice"},
        // Errors inside a block come before its name is checked against the earlier blocks.
        {"A{#B|#B|k}", "Scripted cell \"A{#B|#B|k}\": element \"k\" has no value"},
    };
    // EXPECT_THROW can't look at the message, hence the try block; ADD_FAILURE is reached only
    // when the constructor accepts the text.
    for (const auto& c : cases) {
        try {
            ScriptedCell cell(c.text);
            ADD_FAILURE() << c.text << " was read";
        } catch (const CSVException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// Keys and values of every length up to a few words, at every place in the text: each one is
// read back whole, without its neighbours.
TEST(ScriptedCellTest, KeysAndValuesOfAnyLength) {
    // Lengths up to 18 pass the 8 and 16 byte marks, so a scan that works in words meets a
    // delimiter at many offsets. The loops build 18 * 19 * 4 = 1368 texts.
    for (std::size_t keyLength = 1; keyLength <= 18; ++keyLength) {
        for (std::size_t valueLength = 0; valueLength <= 18; ++valueLength) {
            const std::string key(keyLength, 'k');
            const std::string value(valueLength, 'v');
            for (const std::string& text : {"N{" + key + ":" + value + "}", "N{" + key + ":" + value + "|z:1}", "N{z:1|" + key + ":" + value + "}",
                                            "N{z:1|" + key + ":" + value + ":rest}"}) {
                const ScriptedCell cell(text);
                EXPECT_EQ(cell.GetValue<std::string>(key, "-"), value) << text;
                // Only the first of the four texts lacks the neighbour "z:1", so there the lookup
                // must return its default "-".
                EXPECT_EQ(cell.GetValue<std::string>("z", "-"), text.find("z:1") == std::string::npos ? "-" : "1") << text;
            }
        }
    }
}

TEST(ScriptedCellTest, ManyParametersAndBlocks) {
    const ScriptedCell cell("Rule{a:1|b:2|c:3|d:4|e:5|f:6|#Empty|#Long|p:1|q:2|r:3|s:4|t:5|#Short|x:y}tail");
    EXPECT_EQ(cell.Keys(), (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
    EXPECT_EQ(cell.GetValue<int>("f", 0), 6);
    EXPECT_EQ(cell.GetValue<int>("a", 0), 1);
    // Parameters don't leak either way: the cell doesn't see "p" from #Long, and #Long doesn't see
    // the cell's "a".
    EXPECT_FALSE(cell.HasKey("p"));
    EXPECT_EQ(cell.BlockKeys(), (std::vector<std::string>{"#Empty", "#Long", "#Short"}));
    EXPECT_EQ(cell.GetBlock("#Empty")->ParametresCount(), 0);
    EXPECT_EQ(cell.GetBlock("#Long")->Keys(), (std::vector<std::string>{"p", "q", "r", "s", "t"}));
    EXPECT_EQ(cell.GetBlock("#Long")->GetValue<int>("t", 0), 5);
    EXPECT_FALSE(cell.GetBlock("#Long")->HasKey("a"));
    EXPECT_EQ(cell.GetBlock("#Short")->GetValue<std::string>("x", ""), "y");

    const ScriptedCell lastBlockEmpty("A{k:1|#B}");
    EXPECT_EQ(lastBlockEmpty.GetValue<int>("k", 0), 1);
    EXPECT_EQ(lastBlockEmpty.GetBlock("#B")->ParametresCount(), 0);

    // A cell read again holds only what the new text says.
    ScriptedCell reread("A{k:1|m:2|#Q|z:3}");
    // Read on a used object must drop the old name, keys and blocks; otherwise "k" or "#Q" from
    // the first text would show up in the second.
    reread.Read("B{x:1}");
    EXPECT_EQ(reread.Name(), "B");
    EXPECT_EQ(reread.Keys(), (std::vector<std::string>{"x"}));
    EXPECT_FALSE(reread.HasBlocks());
    reread.Read("Plain");
    EXPECT_EQ(reread.Name(), "Plain");
    EXPECT_FALSE(reread.HasOwnValues());
}
