#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/CSVMaster.h"
#include "data/ConcurrentTables.h"
#include "data/Concurrently.h"

namespace concurrent_tables_tests_file {

using CSVParser::CSVException;
using CSVParser::CSVMaster;
using CSVParser::CSVTable;

// Everything a reader can see of a table, as one text.
std::string Describe(std::size_t index, const CSVTable& table) {
    std::string out = std::to_string(index) + " [" + table.Name() + "] w" + std::to_string(table.Width());
    if (const auto* title = table.Title())
        for (const auto& key : title->Keys()) out += " " + key + "=" + title->GetValue<std::string>(key, "");
    if (const auto& columns = table.HeaderValues().Columns)
        for (const auto& column : *columns) out += " c:" + column.title;
    for (const auto& row : table.Rows()) {
        out += " |";
        for (const auto& cell : row.Values()) out += cell ? "<" + std::string(*cell) + ">" : "-";
    }
    return out;
}

// The tables as the plain reader hands them over, and how it ended.
std::vector<std::string> Plain(std::string_view text) {
    std::vector<std::string> seen;
    std::size_t index = 0;
    try {
        CSVMaster::ForEachTableInPlace(text, [&](CSVTable& table) { seen.push_back(Describe(index++, table)); });
    } catch (const CSVException& e) {
        seen.push_back(std::string("throws: ") + e.what());
    }
    return seen;
}

std::vector<std::string> Concurrent(std::string_view text, const CSVParser::ConcurrentTablesOptions& options) {
    std::vector<std::string> seen;
    try {
        CSVParser::ForEachTableConcurrently<std::string>(
            text, [](std::size_t index, CSVTable& table) { return Describe(index, table); },
            [&](std::string& described) { seen.push_back(std::move(described)); }, options);
    } catch (const CSVException& e) {
        seen.push_back(std::string("throws: ") + e.what());
    }
    return seen;
}

std::string Table(const std::string& title, const std::string& rows) {
    return "##Header{Title:2|Columns:3|Start:4}!##,,\n" + title + ",,\nLevel,Cost,Speed\n" + rows;
}

std::vector<CSVParser::ConcurrentTablesOptions> Splits() {
    std::vector<CSVParser::ConcurrentTablesOptions> splits;
    for (std::size_t workers : {0u, 1u, 3u})
        for (std::size_t perChunk : {1u, 2u, 5u}) splits.push_back({workers, perChunk});
    splits.push_back({});
    return splits;
}

TEST(ConcurrentTablesTest, TheTablesAndTheFailureAreThoseOfThePlainReader) {
    std::string many;
    for (int i = 1; i <= 12; ++i) many += Table("T" + std::to_string(i) + "{Id:" + std::to_string(i) + "}", std::to_string(i) + ",1" + std::to_string(i) + ",2\n");
    const std::string cases[] = {
        many,
        // Tables of other layouts, widths and line ends, one without a title line.
        Table("A{Id:1}", "1,10,2\r\n2,20,3\r\n") + "##Header{Start:2}!##,\n9,90\n" + "##Header{Title:2|Start:3}!##,,,\nB,,,\n1,2,3,4\n" +
            Table("C{Id:3}", "1,\"x\"\"y\",\"multi\nline\"\n"),
        // The third table has a line wider than the table: the first two are taken, then it throws.
        Table("A", "1,2,3\n") + Table("B", "4,5,6\n") + Table("C", "7,8,9,10\n") + Table("D", "1,1,1\n"),
        // A header line without its end in the last table.
        Table("A", "1,2,3\n") + Table("B", "4,5,6\n") + "##Header{Title:2\nE,,\n",
        // A header line inside a quoted cell is text of the table it stands in.
        Table("A", "1,\"a\n##Header{Title:2|Start:3}!##\nb\",3\n") + Table("B", "4,5,6\n") + Table("C", "7,8,9\n"),
        Table("A", "1,\"a\n##Header{Start:2}!##,,\",3\n"),
        // A lone CR ends a line and takes the character after it with it.
        Table("A", "1,2,3\rX##Header{Start:2}!##,,\n4,5,6\n") + Table("B", "7,8,9\n"),
        // Text before the first header line, a byte-order mark, a final ',' and a final line
        // without its line break.
        "free,text\n" + Table("A", "1,2,3\n"),
        "\xEF\xBB\xBF" + Table("A", "1,2,3\n") + Table("B", "4,5,6"),
        Table("A", "1,2,3\n") + Table("B", "4,5,"),
        "\xEF\xBB\xBF",
        "",
        "##Header{Start:2}!##",
    };
    for (const std::string& text : cases) {
        const auto plain = Plain(text);
        for (const auto& split : Splits())
            EXPECT_EQ(Concurrent(text, split), plain)
                << "workers " << split.workers.value_or(99) << ", per chunk " << split.tablesPerChunk.value_or(99) << ":\n" << text;
    }
    EXPECT_EQ(Plain(cases[0]).size(), 12u);
    EXPECT_EQ(Plain("").back(), "throws: The table text is empty");
}

// A reader may keep the table, and views into cells that are not views into the text (those
// with doubled quotes), until its table is taken.
TEST(ConcurrentTablesTest, WhatAReaderKeepsLivesUntilItIsTaken) {
    std::string text;
    for (int i = 0; i < 9; ++i) text += Table("T" + std::to_string(i), std::to_string(i) + ",\"say \"\"" + std::to_string(i) + "\"\"\",3\n");
    struct Kept {
        std::string_view quoted;
        std::optional<CSVTable> table;
    };
    std::vector<std::string> seen;
    CSVParser::ForEachTableConcurrently<Kept>(
        text,
        [](std::size_t index, CSVTable& table) {
            Kept kept{*table.Rows()[0][1], std::nullopt};
            if (index % 2 == 0) kept.table.emplace(std::move(table));
            return kept;
        },
        [&](Kept& kept) { seen.push_back(std::string(kept.quoted) + (kept.table ? " " + kept.table->Name() : "")); }, {3, 1});
    EXPECT_EQ(seen, (std::vector<std::string>{"say \"0\" T0", "say \"1\"", "say \"2\" T2", "say \"3\"", "say \"4\" T4", "say \"5\"",
                                              "say \"6\" T6", "say \"7\"", "say \"8\" T8"}));
}

// A reader's failure comes out in its table's place, after the tables before it are taken,
// as it would from inside the plain reader's callback.
TEST(ConcurrentTablesTest, AReadersFailureIsThrownInItsPlace) {
    std::string text;
    for (int i = 0; i < 10; ++i) text += Table("T" + std::to_string(i), "1,2,3\n");
    for (const auto& split : Splits()) {
        std::vector<std::size_t> taken;
        EXPECT_THROW(CSVParser::ForEachTableConcurrently<std::size_t>(
                         text,
                         [](std::size_t index, CSVTable&) {
                             if (index == 6 || index == 8) throw std::runtime_error("no");
                             return index;
                         },
                         [&](std::size_t& index) { taken.push_back(index); }, split),
                     std::runtime_error);
        EXPECT_EQ(taken, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5}));
    }
}

TEST(ConcurrentTablesTest, EveryIndexRunsOnceAndTheFirstFailureIsThrown) {
    for (std::size_t workers : {0u, 2u, 8u}) {
        std::vector<std::atomic<int>> runs(50);
        CSVParser::ForEachIndexConcurrently(runs.size(), [&](std::size_t index) { ++runs[index]; }, workers);
        for (std::size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i].load(), 1) << i;

        std::atomic<int> ran{0};
        try {
            CSVParser::ForEachIndexConcurrently(
                20,
                [&](std::size_t index) {
                    ++ran;
                    if (index == 13 || index == 17) throw std::runtime_error("job " + std::to_string(index));
                },
                workers);
            ADD_FAILURE() << "no failure";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "job 13");
        }
        EXPECT_EQ(ran.load(), 20);
        CSVParser::ForEachIndexConcurrently(0, [](std::size_t) { ADD_FAILURE(); }, workers);
    }
}

}  // namespace concurrent_tables_tests_file
