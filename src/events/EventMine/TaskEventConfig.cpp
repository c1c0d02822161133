/*
 * Reads the event task list from JSON and answers lookups in it. Load fetches the asset text and
 * passes it to Parse, which turns the entries one by one into tasks through ReadTask and its
 * helpers. The helpers report bad data by throwing, and Parse catches that in one place, so a
 * caller gets either the whole list or an empty one, and not a null pointer.
 */
#include "events/EventMine/TaskEventConfig.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace {

using nlohmann::json;

// A missing key gives the fallback, but a key that is present with the wrong type throws: 3 is
// accepted, while 3.0 and "3" are refused.
int Int(const json& entry, const char* key, int fallback) {
    auto it = entry.find(key);
    if (it == entry.end()) return fallback;
    if (!it->is_number_integer()) throw std::runtime_error(fmt::format("\"{0}\" is not a whole number", key));
    return it->get<int>();
}

::RewardType ReadRewardType(const std::string& name) {
    for (::RewardType type : {::RewardType::Chest, ::RewardType::Boost, ::RewardType::MoneyHard, ::RewardType::Research, ::RewardType::MoneySoft,
                              ::RewardType::SuperBoost, ::RewardType::PointSeason})
        if (ToString(type) == name) return type;
    throw std::runtime_error("\"type\" is not a reward type an event task pays");
}

TaskEventConfig ReadTask(const json& entry) {
    if (!entry.is_object()) throw std::runtime_error("is not an object");
    TaskEventConfig task;
    // A missing id becomes -1, which equals no list position, so Parse refuses the entry.
    task.id = Int(entry, "id", -1);
    task.numberShaft = Int(entry, "numberShaft", 0);
    task.level = Int(entry, "level", 0);
    if (task.numberShaft < 0) throw std::runtime_error("\"numberShaft\" is negative");
    for (const json& reward : entry.value("rewardEvents", json::array())) {
        RewardEvent out;
        out.rewardType = RewardRef(ReadRewardType(reward.value("type", std::string())), Int(reward, "id", 0));
        out.amountReward = Int(reward, "amount", 0);
        // A missing amount was read as 0, so this refuses it together with zero and negative ones.
        if (out.amountReward <= 0) throw std::runtime_error("a reward's \"amount\" is not above 0");
        out.icon = reward.value("icon", std::string());
        task.rewardEvents.push_back(std::move(out));
    }
    return task;
}

}  // namespace

const TaskEventConfig* TaskEventBigConfig::GetConfigById(int id) const {
    for (const TaskEventConfig& task : taskEventConfigs)
        if (task.id == id) return &task;
    return nullptr;
}

const TaskEventConfig* TaskEventBigConfig::GetGonfigByNumberShaft(int numberShaft) const {
    // Several tasks may name the same shaft; the first in list order is returned.
    for (const TaskEventConfig& task : taskEventConfigs)
        if (task.numberShaft == numberShaft) return &task;
    return nullptr;
}

std::shared_ptr<TaskEventBigConfig> TaskEventBigConfig::Load(const std::string& path) {
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Debug::LogError("TaskEventBigConfig >>> " + path + ": missing; the event mine has no tasks");
        return std::make_shared<TaskEventBigConfig>();
    }
    return Parse(path, *text);
}

std::shared_ptr<TaskEventBigConfig> TaskEventBigConfig::Parse(const std::string& path, const std::string& text) {
    auto config = std::make_shared<TaskEventBigConfig>();
    // The false turns parse exceptions off, so broken text comes back as a discarded value, which
    // the next test looks for first.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("taskEventConfigs") || !root["taskEventConfigs"].is_array()) {
        engine::Debug::LogError("TaskEventBigConfig >>> " + path + ": not an object with the list \"taskEventConfigs\"; the event mine has no tasks");
        return config;
    }
    const json& list = root["taskEventConfigs"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        try {
            TaskEventConfig task = ReadTask(list[i]);
            if (task.id != static_cast<int>(i)) throw std::runtime_error(fmt::format("has id {0}, not its position {1}", task.id, i));
            config->taskEventConfigs.push_back(std::move(task));
        } catch (const std::exception& error) {
            engine::Debug::LogError(fmt::format("TaskEventBigConfig >>> {0}: taskEventConfigs[{1}] {2}; the event mine has no tasks", path, i, error.what()));
            // Tasks read before the bad one go too: if entry 3 fails, entries 0 to 2 are dropped.
            config->taskEventConfigs.clear();
            return config;
        }
    }
    return config;
}
