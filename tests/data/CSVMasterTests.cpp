#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "data/CSVMaster.h"
#include "platform/engine/Files.h"

namespace c_s_v_master_tests_file {

using CSVParser::Cell;
using CSVParser::CSVException;
using CSVParser::CSVMaster;
using CSVParser::CSVTable;
using CSVParser::SkipInfo;
using CSVParser::TableLayout;

// The cells of a row as texts, "<absent>" for cells the line did not have.
std::vector<std::string> Texts(const CSVParser::TableRow& row) {
    std::vector<std::string> out;
    for (const Cell& c : row.Values()) out.push_back(c ? std::string(*c) : "<absent>");
    return out;
}
std::vector<std::vector<std::string>> AllRows(const CSVTable& table) {
    std::vector<std::vector<std::string>> out;
    for (const auto& row : table.Rows()) out.push_back(Texts(row));
    return out;
}
using Rows = std::vector<std::vector<std::string>>;

std::string Fixture(const char* name) {
    auto text = engine::ReadWholeFile(std::string(DATA_FIXTURES_DIR) + "/" + name);
    EXPECT_TRUE(text.has_value()) << name;
    return text.value_or("");
}

TEST(CSVSyntaxTest, CellsAndLineEnds) {
    struct Case {
        const char* text;
        Rows rows;
    };
    const Case cases[] = {
        {"a,b,c", {{"a", "b", "c"}}},
        {"a,b,\n", {{"a", "b", ""}}},
        {"a,b,c\nx,y,", {{"a", "b", "c", "<absent>"}, {"x", "y", "<absent>", ""}}},
        {"a,b,c\r\nx,y,z\r\n", {{"a", "b", "c"}, {"x", "y", "z"}}},
        {"a,b,c\nx,y,z\n", {{"a", "b", "c"}, {"x", "y", "z"}}},
        {"a,b,c\nx\n", {{"a", "b", "c"}, {"x", "<absent>", "<absent>"}}},
        {"\"a,\"\"b\"\"\",c", {{"a,\"b\"", "c"}}},
        {"\"multi\nline\",\"x\"\"\"\ny,z", {{"multi\nline", "x\""}, {"y", "z"}}},
        {"\"a\"b\",c", {{"a\"b", "c"}}},  // a lone quote inside quotes is kept
        {" spaced , \"q\"\r\n", {{" spaced ", " \"q\""}}},  // a quote after a blank is plain text
        {"a,b\n,\n", {{"a", "b"}, {"", ""}}},
        {"\"unclosed", {{"unclose"}}},  // the text's last character closes a quoted cell
    };
    for (const auto& c : cases) EXPECT_EQ(AllRows(CSVMaster::ParseCSV(c.text)), c.rows) << c.text;
}

// Separators are looked up a block of bytes at a time: every cell length up to past two words,
// and cells longer than a block, each line shifted a byte against the one before, put a
// separator on every place of a block, and the text ends in the middle of one.
TEST(CSVSyntaxTest, CellsOfEveryLengthEndWhereTheirSeparatorIs) {
    std::vector<int> lengths;
    for (int length = 0; length < 20; ++length) lengths.push_back(length);
    for (int length : {63, 64, 65, 140}) lengths.push_back(length);
    std::string text;
    Rows expected;
    for (int shift = 0; shift < 9; ++shift) {
        std::vector<std::string> row;
        for (std::size_t k = 0; k < lengths.size(); ++k) {
            const int length = lengths[k];
            row.push_back(length == 0 ? std::string() : std::string(static_cast<std::size_t>(length + shift), static_cast<char>('a' + k)));
            text += row.back();
            text += k + 1 == lengths.size() ? (shift % 2 ? "\r\n" : "\n") : ",";
        }
        expected.push_back(row);
    }
    text.pop_back();  // the last line ends with the text
    if (text.back() == '\r') text.pop_back();
    EXPECT_EQ(AllRows(CSVMaster::ParseCSV(text)), expected);

    // A CR ends a long cell as it ends a short one, and takes the character after it along.
    EXPECT_EQ(AllRows(CSVMaster::ParseCSV("a,abcdefghijkl\rXmn,o")), (Rows{{"a", "abcdefghijkl"}, {"mn", "o"}}));
    EXPECT_EQ(AllRows(CSVMaster::ParseCSV("a,ab\rXmn,o")), (Rows{{"a", "ab"}, {"mn", "o"}}));
}

TEST(CSVSyntaxTest, HeaderLineSetsTheLayout) {
    const CSVTable table = CSVMaster::ParseCSV(
        "##Header{Title:2|Columns:3|Start:4}!##,,,,,\n"
        "Title{Island:Island1|Location:Location2|Type:Mine|Id:0},,,,,\n"
        "Level,Cost,MiningSpeed,WorkerCapacity,WorkersCount,WalkingSpeed\n"
        "1,10,0.5,3,1,2\n"
        "2,25,0.7,4,1,2\n");
    EXPECT_EQ(table.Width(), 6);
    EXPECT_EQ(table.RowsCount(), 2);
    EXPECT_EQ(table.Name(), "Title");
    EXPECT_EQ(table.Title()->GetValue<int>("Id", -1), 0);
    EXPECT_EQ(table.HeaderInfo(), TableLayout(4, 3).SetTitleRow(2));
    EXPECT_EQ(table.GetValue<float>("MiningSpeed", 1), 0.7f);
    EXPECT_EQ(table.HeaderValues().GetColumnName(5), "WalkingSpeed");

    // Without "Start" the header line itself is the first data row.
    const CSVTable noStart = CSVMaster::ParseCSV("##Header{Columns:2}!##,x\nA,B\n1,2\n");
    ASSERT_EQ(noStart.RowsCount(), 2);
    EXPECT_EQ(Texts(noStart.GetRow(0))[1], "x");
    EXPECT_EQ(noStart.GetValue<int>("B", 1), 2);
}

TEST(CSVSyntaxTest, ByteOrderMarkOfASpreadsheetExportIsNoText) {
    const std::string table = "##Header{Title:2|Columns:3|Start:4}!##,,\n"
                              "Title{Id:0},,\n"
                              "Level,Cost,Speed\n"
                              "1,10,0.5\n";
    const CSVTable plain = CSVMaster::ParseCSV(table);
    const CSVTable marked = CSVMaster::ParseCSV("\xEF\xBB\xBF" + table);
    EXPECT_EQ(marked.HeaderInfo(), plain.HeaderInfo());
    EXPECT_EQ(marked.RowsCount(), 1);
    EXPECT_EQ(AllRows(marked), AllRows(plain));
    EXPECT_EQ(marked.GetValue<int>("Cost", 0), 10);
    // Only at the very start: elsewhere the bytes are a cell's text.
    const CSVTable inside = CSVMaster::ParseCSV("a,\xEF\xBB\xBF" "b\n");
    EXPECT_EQ(AllRows(inside), (Rows{{"a", "\xEF\xBB\xBF" "b"}}));
}

TEST(CSVSyntaxTest, QuotedHeaderWithMappingList) {
    const CSVTable table = CSVMaster::ParseCSV("\"##Header{Mapping:[2,3]|Start:4}!##\",,\nId,Price,\n,Soft,Hard\n1,10,2\n");
    const auto& layout = table.HeaderInfo();
    EXPECT_EQ(layout.mappingStartRow, 2);
    EXPECT_EQ(layout.mappingEndRow, 3);
    ASSERT_TRUE(table.HeaderValues().Mapping.has_value());
    const auto& tree = *table.HeaderValues().Mapping;
    ASSERT_EQ(tree.size(), 2u);
    EXPECT_EQ(tree[0].first, "Id");
    EXPECT_TRUE(tree[0].second.nestedItems.empty());
    EXPECT_EQ(tree[1].second.Column(), 1);
    ASSERT_EQ(tree[1].second.nestedItems.size(), 2u);
    EXPECT_EQ(tree[1].second.FindNested("Hard")->Column(), 2);
    EXPECT_EQ(tree[1].second.FindNested("Hard")->nestingIndex, 1);
    EXPECT_EQ(AllRows(table), (Rows{{"1", "10", "2"}}));

    // A one-element list is both the first and the last mapping line.
    EXPECT_EQ(CSVMaster::ParseCSV("##Header{Mapping:[2]|Start:3}!##\nA\n1\n").HeaderInfo().mappingEndRow, 2);
}

TEST(CSVSyntaxTest, GroupLineIsCutIntoNamedRuns) {
    const CSVTable table = CSVMaster::ParseCSV(",Shaft,,,Lift,\nL,Speed,Cost,Load,Speed,Cost\n1,2,3,4,5,6\n", TableLayout::WithColumnGroups());
    const auto& groups = *table.HeaderValues().Groups;
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].ToString(), "Shaft (1:3)");
    EXPECT_EQ(groups[1].ToString(), "Lift (4:5)");
    EXPECT_EQ(table.GetValue<int>(std::optional<std::string_view>("Lift"), std::string_view("Speed"), 0), 5);
    EXPECT_EQ(table.GetValue<int>(std::optional<std::string_view>("Shaft"), 2, 0), 4);
}

TEST(CSVSyntaxTest, SeveralTablesKeepTheirOwnLayouts) {
    std::vector<CSVTable> tables = CSVMaster::ParseMultiCSV(Fixture("TwoTables.csv"));
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].Width(), 6);
    EXPECT_EQ(tables[0].RowsCount(), 2);
    EXPECT_EQ(tables[0].Title()->GetValue<std::string>("Location", ""), "Location2");
    EXPECT_EQ(tables[0].GetValue<int>("Cost", 1), 25);
    EXPECT_EQ(tables[1].Width(), 3);
    EXPECT_EQ(tables[1].Name(), "Prices");
    EXPECT_EQ(AllRows(tables[1]), (Rows{{"1", "100", "5"}, {"2", "1,500", "7"}}));
    EXPECT_FALSE(tables[1].HeaderValues().Columns.has_value());
}

// Streamed tables are read into the room of the table before when its reader kept nothing of
// it: what one table says must not leak into the next, and what a reader kept must stay.
TEST(CSVSyntaxTest, StreamedTablesShareNothingTheirReadersKeep) {
    const std::string text =
        "##Header{Title:2|Columns:3|Start:4}!##,,\nFirst{Id:1},,\nLevel,Cost,Speed\n1,10,2\n2,20,3\n"
        "##Header{Title:2|Columns:3|Start:4}!##,,\nSecond{Id:2},,\nLevel,Cost,Speed\n1,11,4\n"
        "##Header{Title:2|Columns:3|Start:4}!##,,\nThird,,\nLevel,Price,Speed\n5,50,6\n"
        "##Header{Title:2|Start:3}!##,,\nFourth,,\n7,70,8\n"
        "##Header{Start:2}!##,,\n9,90,10\n";
    for (bool inPlace : {false, true}) {
        std::optional<CSVParser::TableRow> kept;
        std::vector<std::string> seen;
        auto onTable = [&](CSVTable& table) {
            const std::string id = table.Title() ? std::to_string(table.Title()->GetValue<int>("Id", -1)) : "untitled";
            seen.push_back(table.Name() + ":" + id + ":" + std::to_string(table.RowsCount()) + ":" +
                           (table.HeaderValues().Columns ? std::to_string(table.GetColumnIndex("Price")) : std::string("none")) + ":" +
                           std::string(*table.Rows().back()[1]));
            if (table.Name() == "First") kept = table.Rows()[1];
        };
        if (inPlace)
            CSVMaster::ForEachTableInPlace(text, onTable);
        else
            CSVMaster::ForEachTable(text, onTable);
        // "Price" is missing from the first two tables (column 0), the third names it.
        EXPECT_EQ(seen, (std::vector<std::string>{"First:1:2:0:20", "Second:2:1:0:11", "Third:-1:1:1:50", "Fourth:-1:1:none:70", ":untitled:1:none:90"}))
            << inPlace;
        ASSERT_TRUE(kept.has_value());
        EXPECT_EQ(Texts(*kept), (std::vector<std::string>{"2", "20", "3"})) << inPlace;
        EXPECT_EQ(kept->GetValue<int>("Cost", 0), 20) << inPlace;
    }
}

TEST(CSVSyntaxTest, WidthBound) {
    std::string thousand(999, ',');
    EXPECT_EQ(CSVMaster::ParseCSV(thousand + "\n").Width(), 1000);
    try {
        CSVMaster::ParseCSV(std::string(1000, ',') + "\n");
        FAIL() << "a first line of 1001 cells was accepted";
    } catch (const CSVException& e) {
        EXPECT_NE(std::string(e.what()).find("1000"), std::string::npos);
    }
}

TEST(CSVSyntaxTest, MalformedTablesThrow) {
    const char* cases[] = {
        "",
        "##Header{Title:2|Start:3}\nrest of a table\n",  // no closing !##
        "a,b\nc,d,e\n",                                  // wider than the first line
        "##Header{Mapping:|Start:2}!##\nx\n",            // an empty mapping list
        "##Header{Title:2|Start}!##\nx\n",               // an element without a value
        "##Header{Title:2|Start:3!##\nx\n",              // no closing brace
        "##Header{Mapping:[2]|Start:3}!##,\nA,A\n1,2\n",  // one name twice on a mapping level
    };
    for (const char* text : cases) EXPECT_THROW(CSVMaster::ParseCSV(text), CSVException) << '"' << text << '"';
    EXPECT_THROW(CSVMaster::ParseMultiCSV(""), CSVException);
}

TEST(CSVSyntaxTest, SkipRules) {
    const std::string text = "a,1\n,2\nb,3\n,4\nc,5\n";
    EXPECT_EQ(AllRows(CSVMaster::ParseCSV(text, SkipInfo::NoEmpty(2))), (Rows{{"a", "1"}, {"b", "3"}}));
    EXPECT_EQ(AllRows(CSVMaster::ParseCSV(text, SkipInfo::NoEmpty())), (Rows{{"a", "1"}, {"b", "3"}, {"c", "5"}}));
    EXPECT_EQ(CSVMaster::ParseCSV(text, SkipInfo::DontSkip()).RowsCount(), 5);
    EXPECT_EQ(CSVMaster::ParseCSV(text, TableLayout::WithSkip(2)).RowsCount(), 3);
}

TEST(CSVSyntaxTest, NamedRanges) {
    const std::string text = "before,0\n##Rewards{tier:1},x\nr1,1\nr2,2\n##Other,x\no1,3\n##Rewards2,x\nr3,4\n";
    CSVTable table = CSVMaster::Parsing().SetCSV(text).SetRegionsToParse(false, {"#Rewards", "Rewards2"}).ParseTable();
    EXPECT_EQ(AllRows(table), (Rows{{"r1", "1"}, {"r2", "2"}, {"o1", "3"}, {"r3", "4"}}));
    ASSERT_EQ(table.Ranges().size(), 2u);
    const auto* rewards = table.GetRowRange("Rewards");
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->Title().GetValue<int>("tier", 0), 1);
    EXPECT_EQ(rewards->Start(), 0);
    EXPECT_EQ(rewards->End(), 2);  // a line of an unlisted range stays in the open one
    const auto* last = table.GetRowRange("ds2");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Start(), 3);
    EXPECT_EQ(last->End(), 3);  // still open when the table ended, and kept
    EXPECT_EQ(table.GetRowRange("Missing"), nullptr);
    int sum = 0;
    rewards->ForEach([&](const CSVParser::TableRow& row) { sum += CSVParser::ParseValue::Int(row[1], 0); });
    EXPECT_EQ(sum, 6);

    CSVTable kept = CSVMaster::Parsing().SetCSV(text).SetRegionsToParse(true, {"Rewards"}).ParseTable();
    EXPECT_EQ(Texts(kept.GetRow(0))[0], "##Rewards{tier:1}");
    const CSVTable sub(kept, *kept.GetRowRange("Rewards"));
    EXPECT_EQ(sub.RowsCount(), 5);
    EXPECT_EQ(&sub.HeaderValues(), &kept.HeaderValues());
    EXPECT_TRUE(sub.Ranges().empty());
}

TEST(CSVSyntaxTest, LocalizationTable) {
    testing_support::LogCapture log;
    auto texts = CSVMaster::ParseLocalization("ID,en,de\nPlay,Play,Spielen\n,skipped,x\nQUIT,Quit,\nplay,again,y\n", 0, 2, false);
    EXPECT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts.at("play"), "Spielen");
    EXPECT_EQ(texts.at("quit"), "");
    EXPECT_EQ(log.Count("Localization contains key play"), 1);
}

}  // namespace
