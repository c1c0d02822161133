/*
 * Keeps named stopwatches in one map and measures them with the engine clock. Start notes the
 * clock's reading, and Stop adds the stretch since then to the time gathered so far. An engine
 * reset empties the map.
 */
#include "core/Timer/StopwatchMaster.h"

#include <map>

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"

namespace {

struct Stopwatch {
    bool running = false;
    double startedAt = 0;
    double elapsed = 0;
};

std::map<std::string, Stopwatch>& Stopwatches() {
    static std::map<std::string, Stopwatch>* map = [] {
        // Never deleted, so the pointer held by the reset subscription stays valid for the whole
        // run.
        auto* m = new std::map<std::string, Stopwatch>();
        // Times of a clock that is gone mean nothing.
        engine::Engine::Get().OnReset().SubscribeForever([m] { m->clear(); });
        return m;
    }();
    return *map;
}

std::string Replace(std::string text, const std::string& what, const std::string& with) {
    // The search goes on after the inserted text, so a replacement that contains `what` can't loop
    // forever.
    for (std::size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + with.size()))
        text.replace(pos, what.size(), with);
    return text;
}

}  // namespace

void StopwatchMaster::Start(const std::string& name) {
    Stopwatch& watch = Stopwatches()[name];
    // A second Start while running keeps the first starting point.
    if (watch.running) return;
    watch.running = true;
    watch.startedAt = engine::Clock::Get().Seconds();
}

bool StopwatchMaster::IsRunning(const std::string& name) {
    auto it = Stopwatches().find(name);
    return it != Stopwatches().end() && it->second.running;
}

TimeSpan StopwatchMaster::Stop(const std::string& name, std::optional<std::string> text, std::function<void(const std::string&)> callback,
                               bool remove) {
    auto& map = Stopwatches();
    auto it = map.find(name);
    if (it == map.end() || !it->second.running) return TimeSpan{0};
    Stopwatch& watch = it->second;
    watch.running = false;
    // Adds up over resumes: 2 seconds, a Stop with `remove` false, then 3 more seconds give 5.
    watch.elapsed += engine::Clock::Get().Seconds() - watch.startedAt;
    const TimeSpan elapsed = SecondsToSpan(watch.elapsed);
    // `watch` refers into the map and is dead after this erase, which is why the span is taken
    // before it. The callback runs last and may start the same name again.
    if (remove) map.erase(it);
    if (callback) {
        std::string line = text ? *text : name;
        if (line.find("{0}") == std::string::npos) line += " {0}";
        callback(Replace(line, "{0}", FormatTimeSpan(elapsed)));
    }
    return elapsed;
}
