/*
 * Cuts an observer's float down to whole points and passes them on with the counter's id; the
 * three subclasses supply nothing but that id.
 */
#pragma once
// The counter of one pass id.
#include <cmath>
#include <limits>
#include <string>

#include "battlepass/Points/IBattlePassCounter.h"

class BattlePassCounter : public IBattlePassCounter {
public:
    std::string ID() const override { return m_Id; }
    void SetSetting(AddPoints addPints) override { m_AddPoints = std::move(addPints); }
    void CalculationPoints(float point) override {
        if (!m_AddPoints) return;
        // Double holds both int limits exactly, so the range test below is exact: 12.9 gives 12,
        // -0.5 gives 0, and 3e9 is dropped, as are NaN and infinity.
        const double whole = std::trunc(static_cast<double>(point));
        // A value past the int range (a broken booster price) is no number of points.
        if (!std::isfinite(whole) || whole > std::numeric_limits<int>::max() || whole < std::numeric_limits<int>::min()) return;
        // No fraction is carried over: two calls with 0.6 add 0 points twice, not 1.
        m_AddPoints(m_Id, static_cast<int>(whole));
    }

protected:
    explicit BattlePassCounter(std::string id) : m_Id(std::move(id)) {}

private:
    std::string m_Id;
    AddPoints m_AddPoints;
};

class BoosterBattlePassCounter final : public BattlePassCounter {
public:
    BoosterBattlePassCounter() : BattlePassCounter("booster_pass") {}
};

class TraningBattlePassCounter final : public BattlePassCounter {
public:
    TraningBattlePassCounter() : BattlePassCounter("traning_pass") {}
};

class WeekendBattlePassCounter final : public BattlePassCounter {
public:
    WeekendBattlePassCounter() : BattlePassCounter("weekend_pass") {}
};
