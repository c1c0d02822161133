/*
 * Works out where each offer stands in its cycle from the one start time kept in the record, the
 * lengths in the config and the clock. SetStartTime must run before ShownSecondsLeft is asked in a
 * later period, because that method counts from the stored start and does no wrapping of its own.
 * The countdowns are separate: one timer per offer, with a length chosen by the caller.
 */
#include "equipment/Offer/EquipmentOfferTimeManager.h"

#include <cmath>

#include "core/TextLib.h"

float EquipmentOfferTimeManager::Period(const std::string& indexOffer) const {
    const OfferConfigCollection* offer = m_Configs.Find(indexOffer);
    return offer ? offer->TimeRestartOffer : 0;
}

float EquipmentOfferTimeManager::Shown(const std::string& indexOffer) const {
    const OfferConfigCollection* offer = m_Configs.Find(indexOffer);
    return offer ? offer->TimeShowOffer : 0;
}

double EquipmentOfferTimeManager::Elapsed(const std::string& indexOffer) { return m_Now() - m_Data().GetStatOfferTime(indexOffer); }

bool EquipmentOfferTimeManager::CheckActiveTime(const std::string& indexOffer) {
    if (m_Data().GetStatOfferTime(indexOffer) == 0) return true;
    const double e = Elapsed(indexOffer);
    const double period = Period(indexOffer);
    // Without a period there is one shown part, from the first show.
    if (period <= 0) return e < Shown(indexOffer);
    // The start is not moved here, so further calls clear the purchases again until SetStartTime
    // brings the record into the current period.
    if (e >= period) m_Data().ResetCurrentCountBuy(indexOffer);
    // With a period of 100, a shown part of 30 and 250 seconds elapsed, the remainder is 50, so
    // the offer is hidden.
    return std::fmod(e, period) < Shown(indexOffer);
}

void EquipmentOfferTimeManager::SetStartTime(const std::string& indexOffer) {
    const double now = m_Now();
    const double start = m_Data().GetStatOfferTime(indexOffer);
    if (start == 0) return m_Data().SetStatOfferTime(indexOffer, now);
    const double period = Period(indexOffer);
    if (period <= 0) return;
    // Subtracting the remainder keeps the rhythm of the first show: start 1000, period 100 and now
    // 1250 give 1200, not 1250.
    m_Data().SetStatOfferTime(indexOffer, now - std::fmod(now - start, period));
}

double EquipmentOfferTimeManager::ShownSecondsLeft(const std::string& indexOffer) {
    const double left = m_Data().GetStatOfferTime(indexOffer) + Shown(indexOffer) - m_Now();
    return left > 0 ? left : 0;
}

std::optional<double> EquipmentOfferTimeManager::SecondsToNextPeriod(const std::string& indexOffer) {
    const double period = Period(indexOffer);
    if (period <= 0) return std::nullopt;
    // Exactly on a boundary the remainder is 0 and the answer is a whole period, not 0.
    return period - std::fmod(Elapsed(indexOffer), period);
}

void EquipmentOfferTimeManager::StartTimer(const std::string& indexOffer, float seconds, Tick onTick, std::function<void()> onEnd) {
    // The same timer restarts: this may run from its own end action.
    auto& timer = m_Timers[indexOffer];
    if (!timer) timer = std::make_unique<TweenTimer>();
    timer->SetTimer(
        0, seconds,
        [this, indexOffer, onTick] {
            // The offer's key is captured by copy, since the caller's string may be gone when a
            // tick comes.
            if (onTick) onTick(indexOffer, GetTimeText(indexOffer));
        },
        [onEnd] {
            if (onEnd) onEnd();
        });
}

void EquipmentOfferTimeManager::StopTimer(const std::string& indexOffer) {
    if (auto it = m_Timers.find(indexOffer); it != m_Timers.end() && it->second) it->second->KillTimer();
}

float EquipmentOfferTimeManager::GetTime(const std::string& indexOffer) const {
    auto it = m_Timers.find(indexOffer);
    if (it == m_Timers.end() || !it->second || !it->second->IsRunning()) return 0;
    return it->second->TimeLeft();
}

std::string EquipmentOfferTimeManager::GetTimeText(const std::string& indexOffer) const {
    auto it = m_Timers.find(indexOffer);
    if (it == m_Timers.end() || !it->second || !it->second->IsRunning()) return {};
    return TextLib::ToDaysTime(it->second->TimeLeft(), true);
}
