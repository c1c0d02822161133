#pragma once
// The period arithmetic of the equipment offers and their countdowns. Periods follow one
// another from the first time an offer was shown; the shown part is the first
// "time_show_offer" seconds of each. An offer without a period shows once, for its shown
// part, and does not come back.
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>

#include "core/Timer/TweenTimer.h"
#include "equipment/Items/EquipmentSuperManagersData.h"
#include "equipment/Offer/EquipmentOfferConfig.h"

class EquipmentOfferTimeManager {
public:
    // Seconds since the zero date, as the offer's record keeps them.
    using Clock = std::function<double()>;
    using Tick = std::function<void(const std::string& indexOffer, const std::string& timeText)>;

    // The record is asked for at each use: a load puts a new one in place.
    using Record = std::function<EquipmentSuperManagersData&()>;

    EquipmentOfferTimeManager(Record data, const EquipmentOfferConfigs& configs, Clock now)
        : m_Data(std::move(data)), m_Configs(configs), m_Now(std::move(now)) {}

    // True in the shown part of the current period (also before the first show); a new period
    // since the record's start clears the purchases of the last one.
    bool CheckActiveTime(const std::string& indexOffer);
    // The start becomes now at the first show, else the beginning of the period now lies in.
    void SetStartTime(const std::string& indexOffer);
    // Seconds left in the shown part of the current period (0 when past it).
    double ShownSecondsLeft(const std::string& indexOffer);
    // Seconds until the next period begins; none for an offer without a period.
    std::optional<double> SecondsToNextPeriod(const std::string& indexOffer);

    void StartTimer(const std::string& indexOffer, float seconds, Tick onTick, std::function<void()> onEnd);
    void StopTimer(const std::string& indexOffer);
    // Time left of the offer's countdown; 0 without one.
    float GetTime(const std::string& indexOffer) const;
    // The time left as days and hours; empty without a countdown.
    std::string GetTimeText(const std::string& indexOffer) const;

private:
    double Elapsed(const std::string& indexOffer);
    float Period(const std::string& indexOffer) const;
    float Shown(const std::string& indexOffer) const;

    Record m_Data;
    const EquipmentOfferConfigs& m_Configs;
    Clock m_Now;
    std::map<std::string, std::unique_ptr<TweenTimer>> m_Timers;
};
