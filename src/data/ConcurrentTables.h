#pragma once
// The tables of one text read on several threads and handed over in text order, with the same
// tables, the same order and the same failure as CSVMaster::ForEachTableInPlace.
//
//   CSVParser::ForEachTableConcurrently<Levels>(text,
//       [](std::size_t index, CSVTable& table) { return ReadLevels(table); },  // any thread
//       [&](Levels& levels) { Keep(std::move(levels)); });                           // this thread
//
// `read` runs on worker threads (and on the calling one) for each table as soon as it is cut
// out: it must not log or touch anything shared, and gets the table's place in the text from
// 0; it may move the table into what it gives, for `take` to read it. `take` runs on the calling thread for each table in text order, so whatever it logs comes
// out as a reader of one table after the other logs it. A malformed table throws its
// CSVException once every table before it has been taken, as the plain reader throws it; a
// failure of `read` is thrown in its table's place too. The call returns when no worker holds
// anything of it any more. Where a header line stands inside a quoted cell the split is
// wrong from there on: the tables from there are read and taken on the calling thread.
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "data/CSVTable.h"

namespace CSVParser {

struct ConcurrentTablesOptions {
    // Worker threads besides the calling one; none reads everything on the calling thread.
    // Unset: as many as the thread pool has.
    std::optional<std::size_t> workers;
    // Tables a thread reads at one go; unset: a few rounds of chunks for every thread.
    std::optional<std::size_t> tablesPerChunk;
};

namespace Internal {
struct ConcurrentTableJobs {
    std::function<void(std::size_t count)> prepare;
    std::function<void(std::size_t index, CSVTable& table)> read;
    std::function<void(std::size_t index)> take;
    std::function<void(std::size_t index, CSVTable& table)> readAndTake;
};
void ForEachTableConcurrently(std::string_view csv, const ConcurrentTableJobs& jobs, const ConcurrentTablesOptions& options);
}  // namespace Internal

template <typename T, typename Read, typename Take>
void ForEachTableConcurrently(std::string_view csv, Read&& read, Take&& take, const ConcurrentTablesOptions& options = {}) {
    std::vector<std::optional<T>> slots;
    Internal::ConcurrentTableJobs jobs;
    jobs.prepare = [&slots](std::size_t count) { slots.resize(count); };
    jobs.read = [&slots, &read](std::size_t index, CSVTable& table) { slots[index].emplace(read(index, table)); };
    jobs.take = [&slots, &take](std::size_t index) {
        T value = std::move(*slots[index]);
        slots[index].reset();
        take(value);
    };
    jobs.readAndTake = [&read, &take](std::size_t index, CSVTable& table) {
        T value = read(index, table);
        take(value);
    };
    Internal::ForEachTableConcurrently(csv, jobs, options);
}

}  // namespace CSVParser
