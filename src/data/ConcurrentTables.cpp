#include "data/ConcurrentTables.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

#include "data/CSVException.h"
#include "data/CSVMaster.h"
#include "platform/tasks/ThreadPool.h"

namespace CSVParser::Internal {

namespace {

// What the threads share. The jobs and the text belong to the caller, who waits until no
// worker runs a chunk any more; a worker that comes late finds nothing left and only lets its
// share of this go.
struct Split {
    std::string_view csv;
    const ConcurrentTableJobs* jobs = nullptr;
    std::vector<std::size_t> starts;
    std::size_t perChunk = 1;
    std::size_t chunks = 0;

    // Per table: where its reading stopped, or what it threw.
    std::vector<std::size_t> ends;
    std::vector<std::exception_ptr> errors;
    // Per chunk: the texts its cells may look into besides the text itself, kept as a plain
    // reading keeps them, until the last table is taken.
    std::vector<std::shared_ptr<CellStore>> stores;

    std::mutex mutex;
    std::condition_variable changed;
    std::size_t nextChunk = 0;
    std::size_t running = 0;
    bool stop = false;
    std::vector<char> done;

    std::size_t First(std::size_t chunk) const { return chunk * perChunk; }
    std::size_t Last(std::size_t chunk) const { return std::min(starts.size(), First(chunk) + perChunk); }
    // Where the table at `index` ends when the split holds.
    std::size_t ExpectedEnd(std::size_t index) const { return index + 1 < starts.size() ? starts[index + 1] : csv.size(); }

    // The next chunk nobody reads yet, counted as running; none once all are claimed or the
    // caller stopped.
    std::optional<std::size_t> Claim() {
        if (stop || nextChunk >= chunks) return std::nullopt;
        ++running;
        return nextChunk++;
    }

    void Read(std::size_t chunk) {
        ParsingProcess process = CSVMaster::Parsing();
        process.SetCSVInPlace(csv);
        stores[chunk] = process.Store();
        for (std::size_t index = First(chunk); index < Last(chunk); ++index) {
            try {
                std::size_t next = 0;
                CSVTable table = process.ParseTableAt(starts[index], next);
                ends[index] = next;
                jobs->read(index, table);
                process.Recycle(table);
            } catch (...) {
                // The tables after it are never taken.
                errors[index] = std::current_exception();
                break;
            }
            // A table that runs past the next start makes every later one wrong.
            if (ends[index] != ExpectedEnd(index)) break;
        }
    }

    void Finish(std::size_t chunk) {
        {
            std::lock_guard lock(mutex);
            done[chunk] = 1;
            --running;
        }
        changed.notify_all();
    }

    // Reads chunks until none is left to claim.
    void Work() {
        for (;;) {
            std::optional<std::size_t> chunk;
            {
                std::lock_guard lock(mutex);
                chunk = Claim();
            }
            if (!chunk) return;
            Read(*chunk);
            Finish(*chunk);
        }
    }

    // Reads chunks while `chunk` is not read yet, then waits for whoever reads it.
    void AwaitChunk(std::size_t chunk) {
        std::unique_lock lock(mutex);
        while (!done[chunk]) {
            if (auto other = Claim()) {
                lock.unlock();
                Read(*other);
                Finish(*other);
                lock.lock();
                continue;
            }
            changed.wait(lock);
        }
    }

    // No chunk is claimed any more, and none is read any more when this returns.
    void StopAndWait() {
        std::unique_lock lock(mutex);
        stop = true;
        changed.wait(lock, [this] { return running == 0; });
    }
};

}  // namespace

void ForEachTableConcurrently(std::string_view csv, const ConcurrentTableJobs& jobs, const ConcurrentTablesOptions& options) {
    if (csv.empty()) throw CSVException("The table text is empty");
    auto split = std::make_shared<Split>();
    split->csv = csv;
    split->jobs = &jobs;
    {
        ParsingProcess process = CSVMaster::Parsing();
        process.SetCSVInPlace(csv);
        split->starts = process.TableStarts();
    }
    const std::size_t tables = split->starts.size();
    jobs.prepare(tables);
    if (tables == 0) return;
    const std::size_t workers = options.workers.value_or(tasks::ThreadPool::Get().ThreadCount());
    // A few chunks for every thread, so that one slow table or a busy thread holds up little.
    constexpr std::size_t kChunksPerThread = 4;
    split->perChunk = std::max<std::size_t>(1, options.tablesPerChunk.value_or((tables + (workers + 1) * kChunksPerThread - 1) /
                                                                                ((workers + 1) * kChunksPerThread)));
    split->chunks = (tables + split->perChunk - 1) / split->perChunk;
    split->ends.assign(tables, 0);
    split->errors.assign(tables, nullptr);
    split->done.assign(split->chunks, 0);
    split->stores.resize(split->chunks);

    // Whatever happens below, the workers are done with the caller's jobs and text on return.
    struct Joined {
        Split& split;
        ~Joined() { split.StopAndWait(); }
    } joined{*split};
    const std::size_t helpers = std::min(workers, split->chunks - 1);
    for (std::size_t k = 0; k < helpers; ++k) tasks::ThreadPool::Get().Enqueue([split] { split->Work(); });

    for (std::size_t chunk = 0; chunk < split->chunks; ++chunk) {
        split->AwaitChunk(chunk);
        for (std::size_t index = split->First(chunk); index < split->Last(chunk); ++index) {
            if (split->errors[index]) std::rethrow_exception(split->errors[index]);
            jobs.take(index);
            const std::size_t end = split->ends[index];
            if (end != split->ExpectedEnd(index)) {
                // A header line inside a quoted cell: from the true end of this table on the
                // text is read as one.
                split->StopAndWait();
                std::size_t next = index + 1;
                ParsingProcess process = CSVMaster::Parsing();
                process.SetCSVInPlace(csv);
                process.ForEachTableFrom(end, [&](CSVTable& table) { jobs.readAndTake(next++, table); });
                return;
            }
        }
    }
}

}  // namespace CSVParser::Internal
