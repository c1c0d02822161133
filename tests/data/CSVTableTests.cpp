/*
 * Parses small CSV texts and checks what comes out as cells, records, dictionaries and detached
 * rows. Text goes through CSVMaster::ParseCSV, which takes the layout from a ##Header line or a
 * TableLayout argument where there is one, and the resulting CSVTable is asked by column name,
 * group or index. The record tests go on to ConvertAll, which pairs the mapping lines of the table
 * with the CSVFields list of a struct; enum names and self-reading cell types take effect during
 * that step.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "EngineFixture.h"
#include "data/CSVMaster.h"

using CSVParser::CSVException;
using CSVParser::CSVMaster;
using CSVParser::CSVTable;
using CSVParser::TableLayout;

namespace {

enum class BoostType { None, Speed, Capacity };

struct BoostRow {
    int m_Id = 0;
    BoostType m_TypeBoost = BoostType::None;
    int m_Level = 0;
    float m_BoostValue = 0;
    // ConvertAll looks these names up in the mapping of the table. A name the mapping lacks makes
    // the conversion throw instead of leaving the member at its default.
    static constexpr auto CSVFields() {
        return std::tuple{CSVParser::Field("m_Id", &BoostRow::m_Id), CSVParser::Field("m_TypeBoost", &BoostRow::m_TypeBoost),
                          CSVParser::Field("m_Level", &BoostRow::m_Level), CSVParser::Field("m_BoostValue", &BoostRow::m_BoostValue)};
    }
};

// A cell type that reads itself.
struct Percent {
    int value = 0;
    // For "20%" find returns 2 and the prefix "20" gives 20. Without a percent sign find returns
    // npos, substr keeps the whole cell, and an empty cell ends as the fallback 0.
    static Percent CSVParsingMethod(std::string_view cell) { return {CSVParser::ParseValue::Int(cell.substr(0, cell.find('%')), 0)}; }
};

struct Price {
    Utility::Datas::BigIntegerWrapper Soft;
    int Hard = 0;
    static constexpr auto CSVFields() { return std::tuple{CSVParser::Field("Soft", &Price::Soft), CSVParser::Field("Hard", &Price::Hard)}; }
};

struct ShopRow {
    int m_Id = 0;
    Price m_Price;
    Percent m_Discount;
    static constexpr auto CSVFields() {
        return std::tuple{CSVParser::Field("m_Id", &ShopRow::m_Id), CSVParser::Field("m_Price", &ShopRow::m_Price),
                          CSVParser::Field("m_Discount", &ShopRow::m_Discount)};
    }
};

const char* kPlayers =
    "##Header{Title:2|Columns:3|Start:4}!##,,\n"
    "Players{Island:Island1},,\n"
    "Name,Level,Coins\n"
    "ann,3,100\n"
    "bob,,\n"
    "cy\n";

}  // namespace

// Has to be declared before ConvertAll<BoostRow> first needs it, and outside the unnamed
// namespace, because a template can only be specialized from a namespace that encloses it.
template <>
struct CSVParser::EnumNames<BoostType> {
    static constexpr std::pair<std::string_view, BoostType> items[] = {
        {"None", BoostType::None}, {"Speed", BoostType::Speed}, {"Capacity", BoostType::Capacity}};
};

TEST(CSVTableTest, CellsByNameWithDefaults) {
    const CSVTable table = CSVMaster::ParseCSV(kPlayers);
    EXPECT_EQ(table.Name(), "Players");
    EXPECT_EQ(table.RowsCount(), 3);
    EXPECT_EQ(table.GetValue("Level", 0), std::optional<std::string_view>("3"));
    // A column the table lacks reads the first column.
    EXPECT_EQ(table.GetValue("Missing", 1), std::optional<std::string_view>("bob"));
    EXPECT_EQ(table.GetValue<int>("Coins", 0), 100);
    const auto& bob = table.GetRow(1);
    EXPECT_EQ(bob.GetValue<int>("Level", 7), 7);  // empty
    const auto& cy = table.GetRow(2);
    EXPECT_FALSE(cy.GetValue("Coins").has_value());
    EXPECT_EQ(cy.GetValue<int>("Coins", 7), 7);  // absent
    // A string request does not use the fallback here: the absent cell comes back as empty text,
    // not "x".
    EXPECT_EQ(cy.GetValue<std::string>("Coins", "x"), "");
    EXPECT_THROW(table.GetRow(3), CSVException);
    EXPECT_THROW((void)bob[3], CSVException);

    // With neither a header nor a layout argument, the single line is a data row, so there is no
    // title and no column name.
    const CSVTable bare = CSVMaster::ParseCSV("a,b\n");
    EXPECT_EQ(bare.Name(), "");
    EXPECT_EQ(bare.Title(), nullptr);
    EXPECT_THROW(bare.GetValue("a", 0), CSVException);  // no column-name line to ask by name
    EXPECT_EQ(bare.GetValue(1, 0), std::optional<std::string_view>("b"));
}

TEST(CSVTableTest, ColumnsInsideGroups) {
    // A group name covers its own column and the blank ones up to the next name: Shaft spans
    // columns 1 to 2 and Lift 3 to 4, while Id belongs to neither.
    const CSVTable table = CSVMaster::ParseCSV(",Shaft,,Lift,\nId,Speed,Cost,Speed,Cost\n1,2,3,4,5\n", TableLayout::WithColumnGroups());
    const auto& row = table.GetRow(0);
    EXPECT_EQ(row.GetValue<int>("Lift", "Cost", 0), 5);
    EXPECT_EQ(row.GetValue<int>("Shaft", "Speed", 0), 2);
    // Without a group the first column of that name is taken: Cost at index 2, not the one at
    // index 4.
    EXPECT_EQ(row.GetValue<int>(std::nullopt, "Cost", 0), 3);
    // The 1 is a position inside the group, so it means column 3 + 1 = 4.
    EXPECT_EQ(table.HeaderValues().GetColumnInGroupName("Lift", 1), "Cost");
    EXPECT_EQ(table.HeaderValues().GetColumnIndex(CSVParser::CSVTagAttribute("Speed", "Lift")), 3);
    try {
        (void)row.GetValue("Lift", "Load");
        // Reached only if the lookup did not throw; without it the test would pass with no error
        // raised.
        FAIL() << "no error";
    } catch (const CSVException& e) {
        EXPECT_STREQ(e.what(), "Cant find column name [Load] in group [Lift (3:4)]");
    }
    EXPECT_THROW((void)row.GetValue("Trade", "Load"), CSVException);
    EXPECT_THROW(CSVMaster::ParseCSV(kPlayers).GetRow(0).GetValue("Shaft", "Level"), CSVException);  // no group line
}

TEST(CSVTableTest, RecordsThroughTheMapping) {
    // Mapping:[2,2] is a first and last line, here the same one. Its comma is unquoted, and the
    // header must be understood all the same.
    const CSVTable table = CSVMaster::ParseCSV(
        "##Header{Mapping:[2,2]|Start:3}!##,,,\n"
        "m_Id,m_TypeBoost,m_Level,m_BoostValue\n"
        "1,Speed,2,0.5\n"
        "2,Nope,3,\"1,5\"\n");
    const std::vector<BoostRow> rows = table.ConvertAll<BoostRow>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].m_Id, 1);
    EXPECT_EQ(rows[0].m_TypeBoost, BoostType::Speed);
    EXPECT_EQ(rows[0].m_Level, 2);
    EXPECT_FLOAT_EQ(rows[0].m_BoostValue, 0.5f);
    EXPECT_EQ(rows[1].m_TypeBoost, BoostType::None);  // an unknown name reads as the zero value
    // In a float cell the comma is a decimal separator, so "1,5" is 1.5.
    EXPECT_FLOAT_EQ(rows[1].m_BoostValue, 1.5f);
}

TEST(CSVTableTest, NestedRecordsAndParsingMethods) {
    // Two mapping lines describe nested fields: the blank after m_Price still belongs to it, and
    // the line below names its parts, so Soft is column 1 and Hard column 2.
    const std::vector<ShopRow> rows = CSVMaster::ParseCSV(
                                          "\"##Header{Mapping:[2,3]|Start:4}!##\",,,\n"
                                          "m_Id,m_Price,,m_Discount\n"
                                          ",Soft,Hard,\n"
                                          "1,1e21,5,20%\n"
                                          "2,\"1,500\",7,\n")
                                          .ConvertAll<ShopRow>();
    ASSERT_EQ(rows.size(), 2u);
    // 1e21 is beyond a 64-bit integer, so the exact digits show that the value did not pass
    // through one.
    EXPECT_EQ(rows[0].m_Price.Soft.ToString(), "1000000000000000000000");
    EXPECT_EQ(rows[0].m_Price.Hard, 5);
    EXPECT_EQ(rows[0].m_Discount.value, 20);
    // In a big integer cell the comma groups digits, unlike in the float cell of BoostRow: "1,500"
    // is 1500.
    EXPECT_EQ(rows[1].m_Price.Soft, 1500);
    EXPECT_EQ(rows[1].m_Discount.value, 0);
}

TEST(CSVTableTest, RecordsNeedMappingLines) {
    testing_support::LogCapture log;
    EXPECT_THROW(CSVMaster::ParseCSV(kPlayers).ConvertAll<BoostRow>(), CSVException);
    EXPECT_EQ(log.Count("TableHeaderValues >>> NO!"), 1);
    // A field the mapping does not name fails the conversion too.
    EXPECT_THROW(CSVMaster::ParseCSV("##Header{Mapping:[2,2]|Start:3}!##,\nm_Id,m_Level\n1,2\n").ConvertAll<BoostRow>(), CSVException);
    // A table without rows has nothing to convert.
    EXPECT_TRUE(CSVMaster::ParseCSV("a\n", TableLayout::WithColumnNames()).ConvertAll<BoostRow>().empty());
}

TEST(CSVTableTest, DictionariesAndGrids) {
    CSVTable table = CSVMaster::ParseCSV(kPlayers);
    auto byName = table.ToDictionary<std::string, int>([](const auto& row) { return std::string(row[0].value_or("")); },
                                                       [](const auto& row) { return row.template GetValue<int>("Coins", -1); });
    EXPECT_EQ(byName, (std::map<std::string, int>{{"ann", 100}, {"bob", -1}, {"cy", -1}}));
    // All three rows give the key 1, and a repeated key throws instead of overwriting the earlier
    // entry.
    EXPECT_THROW((table.ToDictionary<int, int>([](const auto&) { return 1; }, [](const auto&) { return 0; })), CSVException);

    // The grid replaces the rows but keeps title and column names, which is why "Coins" still
    // finds the third cell.
    table.FillTableByGrid({{"dan", "9", "900"}});
    ASSERT_EQ(table.RowsCount(), 1);
    EXPECT_EQ(table.GetValue<int>("Coins", 0), 900);
    EXPECT_EQ(table.Name(), "Players");
}

TEST(CSVTableTest, RowsOutliveTheirTable) {
    std::vector<CSVParser::TableRow> kept;
    {
        std::string text = "x,y\n\"q\"\"uote\",z\n";
        // The table is a temporary that dies on this line, yet the cells are read later as string
        // views, so the rows must keep the text behind them alive.
        kept = CSVMaster::ParseCSV(std::move(text)).Rows();
    }
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1][0], std::optional<std::string_view>("q\"uote"));
    EXPECT_EQ(kept[1][1], std::optional<std::string_view>("z"));
}
