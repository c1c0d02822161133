#pragma once
// Downloads the dates of the next event and of the fortune wheel from a settings address:
//   {"data": {"StartEventValue": ["2026", "1", "5"], "EndEventValue": [...], "EventCount": "3",
//             "StartWheelValue": ["2026", "1", "5", "10"], "EndWheelValue": [...]}}
// (year, month, day and, for the wheel, hour; numbers as text). A reply that cannot be read
// leaves the dates unset.
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

namespace Content::Legacy {

class LoaderEventDate final : public engine::Component {
public:
    static constexpr double RequestTimeoutSeconds = 30;
    // A setting; empty, nothing is asked.
    static inline std::string UpdateInfoURL;

    // The one loader: the first that awoke (entered in the container's type index, so a fake
    // given with Hollin::Beans::Provide answers too), else a new object "EventDateLoader".
    static LoaderEventDate* Instance();

    void Init(std::function<void()> endProcessCallBack);
    void CallEndProcess();
    // The number at position `i` of the array under `key` in "data"; throws when there is none.
    static int ParserDate(const nlohmann::json& json, const std::string& key, std::size_t i);

    std::optional<std::chrono::sys_days> DateTimeStartEvent;
    std::optional<std::chrono::sys_days> DateTimeEndEvent;
    int Count = 0;
    std::optional<std::chrono::sys_seconds> DateTimeStartWheel;
    std::optional<std::chrono::sys_seconds> DateTimeEndWheel;
    bool ableToContinue = false;

protected:
    void Awake() override;

private:
    engine::Subscription m_Entry;
    engine::Routine Load();
    std::function<void()> endProcessCallBack;
};

}  // namespace Content::Legacy
