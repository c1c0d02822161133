#pragma once
// Named stopwatches for timing log lines ("Time to loading Bundles: {0}").
#include <functional>
#include <optional>
#include <string>

#include "core/Timer/DateTime.h"

class StopwatchMaster {
public:
    // Creates the stopwatch if there is none and starts it; a stopped one resumes.
    static void Start(const std::string& name);
    // Stops it and returns the time it ran. With a callback, hands it `text` (or the name),
    // with " {0}" appended when it has no "{0}", formatted with that time. A name that is
    // not running gives zero and calls nothing.
    static TimeSpan Stop(const std::string& name, std::optional<std::string> text = std::nullopt,
                         std::function<void(const std::string&)> callback = nullptr, bool remove = true);
    static bool IsRunning(const std::string& name);
};
