// Cost of reading a balance-sized table (about 1 MB) and of walking its rows typed.
#include <benchmark/benchmark.h>

#include <string>

#include "data/CSVMaster.h"
#include "data/ScriptedCell.h"

namespace {

const std::string& MegabyteTable() {
    // Built on the first call and kept for the whole run, so both table benchmarks read the same
    // text.
    static const std::string text = [] {
        // The header's numbers match the lines of this text counted from one: title on 2, column
        // names on 3, data from 4. Commas pad the first two lines to the same eight cells.
        std::string t = "##Header{Title:2|Columns:3|Start:4}!##,,,,,,,\n"
                        "Title{Island:Island1|Location:Location2|Type:Mine|Id:0},,,,,,,\n"
                        "Level,Cost,MiningSpeed,WorkerCapacity,WorkersCount,WalkingSpeed,Reward,Note\n";
        // The size ends the loop, so the text runs over a million bytes by less than one row.
        for (int i = 0; t.size() < 1'000'000; ++i) {
            // Row 100 starts "100,123456700e3,3.25,9,2,2.5". The LL matters, as the product leaves
            // 32 bits from row 1740 on. The last two cells hold commas and doubled quotes, so the
            // quoted path is measured too.
            t += std::to_string(i) + "," + std::to_string(i * 1234567LL) + "e3," + std::to_string(i % 97) + ".25," + std::to_string(i % 13) +
                 "," + std::to_string(i % 7) + ",2.5,\"[gold:10,gems:2]\",\"said \"\"hi\"\", then left\"\n";
        }
        return t;
    }();
    return text;
}

void BM_ParseMegabyteTable(benchmark::State& state) {
    const std::string& text = MegabyteTable();
    for (auto _ : state) {
        // The table is also destroyed within the pass, so freeing it counts.
        CSVParser::CSVTable table = CSVParser::CSVMaster::ParseCSV(text);
        benchmark::DoNotOptimize(table.RowsCount());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void BM_ReadMegabyteTableTyped(benchmark::State& state) {
    // Parsed and its columns looked up before the loop, which leaves only the typed reads in the
    // timing.
    const CSVParser::CSVTable table = CSVParser::CSVMaster::ParseCSV(MegabyteTable());
    const int level = table.GetColumnIndex("Level");
    const int speed = table.GetColumnIndex("MiningSpeed");
    for (auto _ : state) {
        double sum = 0;
        for (const auto& row : table.Rows())
            sum += CSVParser::ParseValue::Int(row[level], 0) + CSVParser::ParseValue::Double(row[speed], 0);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * table.RowsCount());
}

// A balance table's title cells, read once per table at every game start.
void BM_TitleCells(benchmark::State& state) {
    const std::string titles[] = {
        "Title{Island:Island1|Location:Location1|Type:Mine|Id:0}",     "Title{Island:Island2|Location:Location4|Type:Mine|Id:17}",
        "Title{Island:Island6|Location:Location5|Type:Trade|Id:0}",    "Title{Island:Island3|Location:Location2|Type:Elevator|Id:0}",
        "Title{Island:Island5|Location:Location3|Type:Mine|Id:9}",     "Title{Island:Island4|Location:Location1|Type:Warehouse|Id:0}",
    };
    for (auto _ : state) {
        for (const std::string& title : titles) {
            CSVParser::ScriptedCell cell(title);
            benchmark::DoNotOptimize(cell);
        }
    }
    // A pass covers all six titles, so the item rate is per title while the reported time is for
    // six.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(std::size(titles)));
}

}  // namespace

BENCHMARK(BM_TitleCells);
BENCHMARK(BM_ParseMegabyteTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMegabyteTableTyped)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
