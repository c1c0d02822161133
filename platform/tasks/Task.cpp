/*
 * Decides at a task state's end whether its failure must be logged.
 */
#include "platform/tasks/Task.h"

#include <string>

#include "platform/engine/Log.h"

namespace tasks {

namespace detail {

StateBase::~StateBase() {
    // Cancellation is not reported, nor is a failure somebody has looked at.
    if (!done || !error || observed || Canceled()) return;
    std::string what = "unknown error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    engine::Debug::LogError("Task >> unobserved failure: " + what);
}

bool StateBase::Canceled() const {
    if (!error) return false;
    // An exception_ptr reveals its type only by being rethrown and caught.
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
    }
    return false;
}

}  // namespace detail

}  // namespace tasks
