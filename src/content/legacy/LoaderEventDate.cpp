/*
 * Fetches one JSON reply and turns it into the event and wheel dates that other code reads from
 * the public fields. Awake enters the first instance in Hollin::Beans, where Instance looks before
 * creating one. Init starts Load, which reads the arrays through Day and DayAndHour, both built on
 * ParserDate; these report bad input by throwing, and Load catches it. CallEndProcess closes the
 * failed and the successful path alike.
 */
#include "content/legacy/LoaderEventDate.h"

#include <charconv>
#include <stdexcept>

#include "content/InternetChecker.h"
#include "content/legacy/LegacyRequest.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"

namespace Content::Legacy {

namespace {
constexpr std::size_t kMaxReplyBytes = 64u << 10;

// Numbers that parse may still not form a date: ["2026", "2", "30"] is refused here, whereas
// converting it unchecked would silently give 2 March.
std::chrono::sys_days Day(const nlohmann::json& json, const std::string& key) {
    const std::chrono::year_month_day date{std::chrono::year(LoaderEventDate::ParserDate(json, key, 0)),
                                           std::chrono::month(static_cast<unsigned>(LoaderEventDate::ParserDate(json, key, 1))),
                                           std::chrono::day(static_cast<unsigned>(LoaderEventDate::ParserDate(json, key, 2)))};
    if (!date.ok()) throw std::runtime_error(key + " is not a date");
    return std::chrono::sys_days(date);
}

// ["2026", "1", "5", "10"] becomes 5 January 2026, 10:00, in system-clock time (UTC). Hour 24 is
// refused; midnight has to be sent as hour 0 of the following day.
std::chrono::sys_seconds DayAndHour(const nlohmann::json& json, const std::string& key) {
    const int hour = LoaderEventDate::ParserDate(json, key, 3);
    if (hour < 0 || hour > 23) throw std::runtime_error(key + " has no hour of the day");
    return std::chrono::sys_seconds(Day(json, key)) + std::chrono::hours(hour);
}
}  // namespace

void LoaderEventDate::Awake() {
    // A second component leaves the entry of the first, or of a provided fake, in place.
    if (!Hollin::Beans::Offers<LoaderEventDate>()) m_Entry = Hollin::Beans::EnterObject(this);
}

LoaderEventDate* LoaderEventDate::Instance() {
    if (auto* entered = Hollin::Beans::Find<LoaderEventDate>()) return entered;
    // Its Awake enters it.
    return engine::GameObject::Create("EventDateLoader")->AddComponent<LoaderEventDate>();
}

// When offline or without an address, the callback runs before Init returns; otherwise it runs
// once Load has finished.
void LoaderEventDate::Init(std::function<void()> callback) {
    endProcessCallBack = std::move(callback);
    ableToContinue = false;
    if (InternetChecker::IsHaveInternetConnection && !UpdateInfoURL.empty()) StartCoroutine(Load());
    else CallEndProcess();
}

void LoaderEventDate::CallEndProcess() {
    // Set first, so the callback already sees the loader as finished.
    ableToContinue = true;
    if (endProcessCallBack) endProcessCallBack();
}

int LoaderEventDate::ParserDate(const nlohmann::json& json, const std::string& key, std::size_t i) {
    // The element must be a JSON string; a bare number makes get throw as well.
    const std::string text = json.at("data").at(key).at(i).get<std::string>();
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leftover characters are an error: "05" gives 5, but "5 " and "+5" are refused.
    if (ec != std::errc() || end != text.data() + text.size()) throw std::runtime_error(key + "[" + std::to_string(i) + "] is not a number");
    return value;
}

engine::Routine LoaderEventDate::Load() {
    auto transfer = SendGet(UpdateInfoURL, RequestTimeoutSeconds, kMaxReplyBytes);
    {
        engine::Routine wait = AwaitTransfer(transfer);
        co_await std::move(wait);
    }
    const net::HttpResponse& response = transfer->Response();
    if (!response.IsSuccess()) {
        // The date fields are not touched here, so values from an earlier successful load stay.
        CallEndProcess();
        engine::Debug::LogError("LoaderEventDate >>> " + (response.error.empty() ? std::string(net::ToString(response.result)) : response.error));
        co_return;
    }
    try {
        const auto json = nlohmann::json::parse(response.text);
        // Read whole before any is kept, so a bad reply changes nothing.
        const auto startEvent = Day(json, "StartEventValue");
        const auto endEvent = Day(json, "EndEventValue");
        const std::string countText = json.at("data").at("EventCount").get<std::string>();
        int count = 0;
        auto [end, ec] = std::from_chars(countText.data(), countText.data() + countText.size(), count);
        if (ec != std::errc() || end != countText.data() + countText.size()) throw std::runtime_error("EventCount is not a number");
        const auto startWheel = DayAndHour(json, "StartWheelValue");
        const auto endWheel = DayAndHour(json, "EndWheelValue");
        DateTimeStartEvent = startEvent;
        DateTimeEndEvent = endEvent;
        Count = count;
        DateTimeStartWheel = startWheel;
        DateTimeEndWheel = endWheel;
    } catch (const std::exception& e) {
        // JSON errors and the exceptions of the helpers both end up here. Control then falls
        // through to CallEndProcess, so a malformed reply does not hold up the caller.
        engine::Debug::LogError(std::string("error in check target version e = ") + e.what());
    }
    CallEndProcess();
}

}  // namespace Content::Legacy
