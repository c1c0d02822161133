/*
 * The vector forms await the tasks one by one and put an exception aside instead of leaving the
 * loop; the variadic form wraps each task in one without a result and hands them to the vector
 * form.
 */
#pragma once
// Waits for every task; the first failure (in the order given) is rethrown once all are done.
#include <exception>
#include <vector>

#include "platform/tasks/Task.h"

namespace tasks {

template <typename T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> all) {
    std::vector<T> results;
    results.reserve(all.size());
    std::exception_ptr first;
    for (auto& task : all) {
        try {
            results.push_back(co_await task);
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
    co_return results;
}

inline Task<> WhenAll(std::vector<Task<>> all) {
    std::exception_ptr first;
    for (auto& task : all) {
        try {
            co_await task;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

template <typename... Ts>
Task<> WhenAll(Task<Ts>... all) {
    // The lambda captures nothing and takes its task as a parameter, which lives in the coroutine
    // frame; a capture would die with the temporary lambda.
    std::vector<Task<>> waits;
    (waits.push_back([](Task<Ts> t) -> Task<> { co_await t; }(std::move(all))), ...);
    co_await WhenAll(std::move(waits));
}

}  // namespace tasks
