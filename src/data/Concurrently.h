#pragma once
// Independent jobs 0 .. count-1 run on the thread pool and on the calling thread, which takes
// part rather than waiting idle (so a pool busy with other work only slows it down). Returns
// once every job has run and no worker holds anything of the call. A job must not log or touch
// anything shared; the first failure of a job, by its number, is thrown once all have run.
#include <cstddef>
#include <functional>
#include <optional>

namespace CSVParser {

void ForEachIndexConcurrently(std::size_t count, const std::function<void(std::size_t index)>& job,
                              std::optional<std::size_t> workers = std::nullopt);

}  // namespace CSVParser
