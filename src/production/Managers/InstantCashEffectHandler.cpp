/*
 * Pays a location's income as rewards, one for each full m_TimerInterval that an effect of the
 * handled type has run. AddEffect stores a record per line; AddTimer pays its overdue periods and
 * starts the countdown, and CompleteTimer pays one more and calls AddTimer again. Timers are keyed
 * by line alone and run just for the location in play, so a location change rebuilds them, and the
 * records' start times let periods missed elsewhere be paid on return. Every payout passes through
 * AddReward, which holds the record's cap.
 */
#include "production/Managers/InstantCashEffectHandler.h"

#include <cmath>

#include "core/Timer/TimeMaster.h"
#include "platform/engine/Log.h"
#include "production/Effects/ProductionEffectTemp.h"
#include "production/Locations.h"
#include "production/ILocationIncomeForTime.h"
#include "production/Managers/ISoftCurrencyRewards.h"
#include "core/Hollin/Beans.h"

using Utils::Timer::TimeMaster;

namespace {

double SecondsBetween(DateTime from, DateTime to) { return SpanToSeconds(to - from); }
}  // namespace

InstantCashEffectHandler::InstantCashEffectHandler() : m_Data(std::make_unique<InstantCashHandlerData>()) {}

// Load swaps the records without touching the timers, so records loaded after this call get no
// countdown until the next InitializeTimers.
MasterFSM::OperationStatus InstantCashEffectHandler::PostInit() {
    InitializeTimers(Locations::Current());
    return MasterFSM::kDone;
}

void InstantCashEffectHandler::Load(std::unique_ptr<Data> data) {
    // A null or foreign record leaves a fresh empty one, so m_Data is never null.
    if (auto* record = dynamic_cast<InstantCashHandlerData*>(data.get())) {
        data.release();
        m_Data.reset(record);
        return;
    }
    m_Data = std::make_unique<InstantCashHandlerData>();
}

void InstantCashEffectHandler::AddEffect(const ProductionEffect& effect, const LineKey& line, const LocationKey& location) {
    if (effect.type != m_ProductionType) return;
    std::shared_ptr<ProductionEffect> copy;
    // Copied with its real type: a plain ProductionEffect copy would slice off the timer that
    // gives the end time and the reward cap.
    if (auto* timed = dynamic_cast<const ProductionEffectTemp*>(&effect)) copy = std::make_shared<ProductionEffectTemp>(*timed);
    else copy = std::make_shared<ProductionEffect>(effect);
    // A line of the active location that had an entry gives up its countdown with it.
    if (m_Data->GetLineData(line, location)) {
        if (auto it = m_Timers.find(line); it != m_Timers.end() && location == Locations::Current()) m_Timers.erase(it);
    }
    auto record = m_Data->AddData(line, location, copy, TimeMaster::Now(), GetMaxCountRewards(copy.get()));
    // Only the location in play counts down; another one is timed when it is entered.
    if (record && location == Locations::Current()) AddTimer(record);
}

void InstantCashEffectHandler::RemovedEffect(ProdParamType type, const LineKey& line, const LocationKey& location) {
    if (type != m_ProductionType) return;
    auto record = m_Data->GetLineData(line, location);
    if (!record) return;
    m_Data->RemoveData(record);
    engine::Debug::Log("InstantCashEffectHandler >> remove data with line key " + line.ToString());
    if (location == Locations::Current()) m_Timers.erase(line);
    // Whole unpaid periods only: 2.7 intervals since the start time pay 2 and the rest lapses.
    const double elapsed = SecondsBetween(record->StartTime(), TimeMaster::Now());
    if (elapsed > 0) AddReward(*record, static_cast<int>(std::floor(elapsed / m_TimerInterval)));
}

void InstantCashEffectHandler::InitializeTimers(const LocationKey& location) {
    StopTimers();
    for (const auto& record : m_Data->Lines())
        if (record->Location() == location) AddTimer(record);
}

void InstantCashEffectHandler::StopTimers() { m_Timers.clear(); }

void InstantCashEffectHandler::AfterLocationChange(const LocationKey& location) { InitializeTimers(location); }

// Pays what is overdue, then waits out the open period. With 2.5 intervals elapsed it pays 2,
// moves the start to half an interval ago and waits the other half; a start at or after now begins
// a full period.
void InstantCashEffectHandler::AddTimer(const std::shared_ptr<InstantCashLineData>& record, std::optional<DateTime> start) {
    if (m_Timers.count(record->Line())) {
        engine::Debug::LogError("InstantCashEffectHandler >> timer with line key already exist in timers [" + record->Line().ToString() + "]");
        return;
    }
    const DateTime now = TimeMaster::Now();
    const double elapsed = SecondsBetween(start ? *start : record->StartTime(), now);
    double wait = m_TimerInterval;
    if (elapsed > 0) {
        // A period that ends exactly now is a whole period: it is paid.
        if (elapsed >= m_TimerInterval) AddReward(*record, static_cast<int>(std::floor(elapsed / m_TimerInterval)));
        const double rest = std::fmod(elapsed, static_cast<double>(m_TimerInterval));
        record->SetStartTime(now - SecondsToSpan(rest));
        wait = m_TimerInterval - rest;
    } else {
        record->SetStartTime(now);
    }
    // Tested after the payout, so an effect that has already ended still gets its overdue periods,
    // up to the cap.
    const auto end = GetMaxTime(*record);
    if (!end || !(*end > now)) {
        engine::Debug::Log("InstantCashEffectHandler >> reached max time");
        return;
    }
    auto timer = std::make_unique<TweenTimer>();
    // Held weakly, so the timer doesn't keep a removed record alive; once it is gone the callback
    // does nothing.
    std::weak_ptr<InstantCashLineData> weak = record;
    timer->SetTimer(0.0f, static_cast<float>(wait), {}, [this, weak] {
        if (auto live = weak.lock()) CompleteTimer(live);
    });
    m_Timers[record->Line()] = std::move(timer);
}

void InstantCashEffectHandler::CompleteTimer(const std::shared_ptr<InstantCashLineData>& record) {
    AddReward(*record, 1);
    // Ends after this call: it is the timer that is calling.
    std::unique_ptr<TweenTimer> finished;
    if (auto it = m_Timers.find(record->Line()); it != m_Timers.end()) {
        finished = std::move(it->second);
        m_Timers.erase(it);
    }
    if (finished) finished->KillTimer();
    // The stored start still belongs to the period just paid; without the explicit one AddTimer
    // would pay it again.
    AddTimer(record, TimeMaster::Now());
}

// At 4 of 5 rewards a count of 3 pays just one. Overdue periods are valued at the present income,
// since each is asked for at the current time.
void InstantCashEffectHandler::AddReward(InstantCashLineData& record, int count) {
    for (int i = 0; i < count; ++i) {
        if (record.CountGotRewards() >= record.MaxCountRewards()) {
            engine::Debug::Log("InstantCashEffectHandler >> line data has max rewards");
            return;
        }
        auto* income = m_LocationIncomeForTime.Get();
        ISoftCurrencyRewards* rewards = m_Rewards.Get();
        if (!income || !rewards) {
            // Kept for later: nothing is counted that was not paid.
            engine::Debug::LogError("InstantCashEffectHandler >> no income or reward service to pay instant cash");
            return;
        }
        const auto value = income->GetLocationIncomeForTime(record.Location(), TimeMaster::Now(), m_TimerInterval);
        const std::string text = value.ToShortValue();
        rewards->GrantSoftCurrency(value, record.Location(), text);
        record.AddReward();
        engine::Debug::Log("InstantCashEffectHandler >> add reward [" + text + "] by data with line key " + record.Line().ToString());
    }
}

int InstantCashEffectHandler::GetMaxCountRewards(const ProductionEffect* effect) {
    auto* timed = dynamic_cast<const ProductionEffectTemp*>(effect);
    if (!timed) return m_DefaultMaxCountRewards;
    const double left = SecondsBetween(TimeMaster::Now(), timed->timer.EndTime());
    // A begun period counts in full: 2.5 intervals left allow 3 rewards. With the end already past
    // the result is zero or less, and AddReward pays nothing.
    return static_cast<int>(std::ceil(left / m_TimerInterval));
}

std::optional<DateTime> InstantCashEffectHandler::GetMaxTime(const InstantCashLineData& record) {
    auto* timed = dynamic_cast<const ProductionEffectTemp*>(record.Effect().get());
    if (!timed) return std::nullopt;
    return timed->timer.EndTime();
}
