/*
 * Decides when to ask for a rating and handles the answer. Init subscribes to two events: a bought
 * location goes on the saved list, and an added shaft makes CheckShowRateUsWindow test that list,
 * the waiting time and the conditions that end the requests. That method sets m_CurrentLocationKey
 * before it opens a window, because GetReason looks the reason up by it. The windows answer
 * through callbacks into OpenURL, OnGrade and OnLater, which update the record that the next check
 * reads.
 */
#include "services/RateUs/RateUsController.h"

#include <algorithm>

#include "core/BigIntegerWrapper.h"
#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "core/Timer/TimeMaster.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/ConstantsBalance/ConstantsConfig.h"
#include "data/Controllers/DataLoading/DataController.h"
#include "platform/services/IUrlOpener.h"
#include "production/IMinesState.h"
#include "production/Locations.h"
#include "platform/services/IAnalyticEvents.h"
#include "services/Settings/LinkSettings.h"
#include "services/Settings/SettingsController.h"
#include "ui/Windows/WindowController.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/Locations/LocationsController.h"

namespace Scripts::MISC::Utility::RateUs {

void to_json(nlohmann::json& j, const RateUsCollection& value) { j = {{"LocationKey", value.locationKey}, {"Reason", value.Reason}}; }

// A missing key leaves its member at the value it had, so a partial entry still loads. A "Reason"
// that is present but isn't text makes get_to throw.
void from_json(const nlohmann::json& j, RateUsCollection& value) {
    if (auto it = j.find("LocationKey"); it != j.end()) it->get_to(value.locationKey);
    if (auto it = j.find("Reason"); it != j.end()) it->get_to(value.Reason);
}

namespace {
// Gives the first window that is a T or derives from it, or null when there is no window
// controller or no such window, so callers test the result.
template <typename T>
T* FindWindow() {
    WindowController* windows = WindowController::Instance();
    if (!windows) return nullptr;
    for (Window* window : windows->Windows())
        if (auto* typed = dynamic_cast<T*>(window)) return typed;
    return nullptr;
}

DateTime Now() { return Utils::Timer::TimeMaster::Now(); }
// The delay is in hours: 8.0 * 3600 is 28800 seconds from now.
DateTime NextShow() { return Now() + SecondsToSpan(RateUsConstants::TimeDelayShowRateUs * 3600); }
}  // namespace

void RateUsController::Load(std::unique_ptr<Data> data) {
    if (auto* typed = dynamic_cast<RateUsSaveData*>(data.get())) {
        data.release();
        m_Data.reset(typed);
    } else {
        m_Data = std::make_unique<RateUsSaveData>();
    }
}

MasterFSM::OperationStatus RateUsController::Initing() {
    Init();
    return MasterFSM::kDone;
}

void RateUsController::Init() {
    std::shared_ptr<ConstantsBalance::ConstantsConfig> constants;
    if (auto* provider = m_Configs.Get()) {
        auto result = provider->TryGetConfig<ConstantsBalance::ConstantsConfig>();
        if (result.Success) constants = result.Value;
    }
    // Without constants the gift is off and its size is 200; with them, the same two defaults are
    // passed along as fallbacks.
    if (!constants) {
        DebugExtension::LogError(*this, "constants config is null");
        m_IsReward = m_DefaultIsReward;
        m_CountHardReward = m_DefaultCountHardReward;
    } else {
        m_IsReward = constants->GetValue<bool>(RateUsConstants::EnableRewardRateUs, m_DefaultIsReward);
        m_CountHardReward = constants->GetValue<int>(RateUsConstants::RewardRateUsCount, m_DefaultCountHardReward);
    }
    // Emptied first, so that running Init again without the mines doesn't leave the earlier
    // subscription in the member. The location subscription below follows the same pattern.
    m_MineAdded = {};
    if (auto* mines = m_Mines.Get())
        m_MineAdded = mines->OnMineAdded().Subscribe([this](int index) { CheckShowRateUsWindow(index); });
    m_LocationBuy = {};
    if (auto* locations = LocationsController::Instance())
        m_LocationBuy = locations->OnLocationBuy().Subscribe([this](LocationKey key) { AddLocation(key, RateUsConstants::ReasonNewMine); });
    // The prestige of a location is not in the game yet; when it is, its reset reports here
    // with the reason "prestige" through AddLocation.
}

void RateUsController::SaveAll() {
    if (auto* data = m_DataController.Get()) data->SaveAll();
}

void RateUsController::AddLocation(const LocationKey& key, const std::string& reason) {
    // Once m_IsGrade is set no request can follow, so the list needs no new entries.
    if (m_Data->m_IsGrade) return;
    // A location is listed once and keeps its first reason; a repeat changes nothing and isn't
    // saved.
    for (auto& entry : m_Data->m_LocationsUpgrade)
        if (entry.locationKey == key) return;
    m_Data->m_LocationsUpgrade.push_back({key, reason});
    SaveAll();
}

void RateUsController::RemoveLocation(const LocationKey& key) {
    std::erase_if(m_Data->m_LocationsUpgrade, [&](const RateUsCollection& entry) { return entry.locationKey == key; });
    SaveAll();
}

std::string RateUsController::GetReason() const {
    for (auto& entry : m_Data->m_LocationsUpgrade)
        if (entry.locationKey == m_CurrentLocationKey) return entry.Reason;
    // A location that isn't on the list is reported as "tutor", which covers an early request made
    // before any entry exists for it.
    return RateUsConstants::ReasonTutor;
}

void RateUsController::CheckShowRateUsWindow(int index) {
    // Indexes start at 0, so the first shaft of a location doesn't ask, even if the location is
    // listed.
    if (index == 0) return;
    // With a limit of 2, counts of 0, 1 and 2 still pass; the third "later" makes it 3 and closes
    // this gate.
    if (m_Data->m_IsGrade || m_Data->m_CloseRateUsWindow > RateUsConstants::MaxCloseWindow) return;
    m_CurrentLocationKey = Locations::Current();
    // Index 3 is the fourth shaft. This branch doesn't look at the list or the waiting time, and
    // it returns so that one shaft can't open both windows.
    if (index == m_StartRateUsLevel && m_CurrentLocationKey == m_StartRateUsLocationKey) {
        StartShowRateUsWindow();
        // Must come after the window is set up, since GetReason reads the entry removed here. The
        // save inside RemoveLocation also stores the flag and the next time just set.
        RemoveLocation(m_CurrentLocationKey);
        return;
    }
    const bool listed = std::any_of(m_Data->m_LocationsUpgrade.begin(), m_Data->m_LocationsUpgrade.end(),
                                    [&](const RateUsCollection& entry) { return entry.locationKey == m_CurrentLocationKey; });
    // The later requests need the early one to have been made, the wait to be over and the
    // location to be listed. After a request at 10:00 the next time is 18:00, and the comparison
    // is strict, so 18:00 exactly is still too soon.
    if (m_Data->m_IsShowStartRateUsWindow && m_Data->m_TimeNextShow.Data() < Now() && listed) {
        ShowRateUsWindow();
        RemoveLocation(m_CurrentLocationKey);
    }
}

void RateUsController::StartShowRateUsWindow() {
    std::optional<RateUsRewardConfig> config;
    if (m_IsReward) {
        const int count = m_CountHardReward;
        // The count is captured by value, so the gift keeps the amount shown even if the constants
        // are read again; the currency controller is looked up only when the gift is given.
        config = RateUsRewardConfig{[count] {
                                        if (auto* hard = HardCurrencyController::Instance()) hard->AddValue(::Utility::Datas::BigIntegerWrapper(count));
                                    },
                                    count, m_MaxDollarCount, m_TimeToStartReward};
    }
    if (auto* window = FindWindow<StartRateUsWindow>()) {
        window->Initialized([this] { OpenURL(); }, [this](int stars, const std::string& reason, Window* w) { OnLater(stars, reason, w); },
                            GetReason(), std::move(config));
        window->Show();
    }
    // Set whether or not the window was found, so the wait counts from the attempt.
    m_Data->m_IsShowStartRateUsWindow = true;
    m_Data->m_TimeNextShow.SetData(NextShow());
}

void RateUsController::ShowRateUsWindow() {
    if (auto* window = FindWindow<RateUsWindow>()) {
        window->Initialized([this](int stars, const std::string& reason) { OnGrade(stars, reason); },
                            [this](int stars, const std::string& reason, Window* w) { OnLater(stars, reason, w); }, GetReason());
        window->Show();
    }
    m_Data->m_TimeNextShow.SetData(NextShow());
}

void RateUsController::OnGrade(int starIndex, const std::string& reason) {
    DebugExtension::Log(*this, "OnGrade");
    if (auto* window = FindWindow<RateUsWindow>()) window->Close();
    SaveAll();
    // The index is zero-based: index 3, four stars, is above 2 and opens the store page, while
    // index 2, three stars, leads to the feedback window. Only OpenURL sets m_IsGrade, so a low
    // grade doesn't end the requests.
    if (starIndex > RateUsConstants::MinlowGrade) {
        OpenURL();
    } else if (auto* lowGrade = FindWindow<LowGradeRateUsWindow>()) {
        // The callback runs later, so it holds a Ref and tests it then, instead of relying on this
        // controller still being there.
        engine::Ref<RateUsController> self(this);
        lowGrade->SetFeedbackState([self] {
            if (SettingsController* settings = self ? self->m_Settings.Get() : nullptr) settings->EmailButtonClick();
        });
        lowGrade->Show();
    }
    SendShaftOpenAnalytics(RateUsConstants::ResultGrade, starIndex + 1, m_Data->m_CloseRateUsWindow, reason);
}

void RateUsController::OnLater(int starCount, const std::string& reason, Window* window) {
    DebugExtension::Log(*this, "OnLater");
    if (window) window->Close();
    // Raised before the save and the report, so the first "later" is stored and sent as number 1.
    ++m_Data->m_CloseRateUsWindow;
    SaveAll();
    SendShaftOpenAnalytics(RateUsConstants::ResultLater, starCount + 1, m_Data->m_CloseRateUsWindow, reason);
}

void RateUsController::OpenURL() {
    // Set before the address is tested, so the requests end even when no store page is configured.
    m_Data->m_IsGrade = true;
    const std::string& url = LinkSettings::Current().storePage;
    DebugExtension::Log(*this, "Open URL " + url);
    if (url.empty()) return;
    if (auto* opener = Hollin::Beans::Find<services::IUrlOpener>()) opener->OpenURL(url);
}

void RateUsController::SendShaftOpenAnalytics(const std::string& result, int rating, int number, const std::string& reason) {
    DebugExtension::Log(*this, "rate_us");
    if (auto* analytics = Hollin::Beans::Find<services::IAnalyticEvents>())
        analytics->LogEvent("rate_us", {{"result", result}, {"rating", rating}, {"number", number}, {"reason", reason}},
                            services::AnalyticType::ProductAnalytics);
}

}  // namespace Scripts::MISC::Utility::RateUs
