#pragma once
// What the jackpot's screen tests do to a new game: the clock moved into or out of a rob
// party, and a first mine with three staffed shafts, which unlocks the jackpot and earns.
#include <cmath>

#include "core/Timer/TimeMaster.h"
#include "events/Jackpot/JackpotController.h"
#include "production/Managers/ManagerController.h"
#include "production/Mines/MinesController.h"
#include "world/Currency/SoftCurrencyController.h"

namespace jackpot_screen_test {

// The game clock moved so that `intoCycle` seconds of the party's cycle have passed: the
// first `RobPartyDuration` seconds are a party, the rest its pause.
inline void MoveClockInto(const Jackpot::JackpotController& jackpot, double intoCycle) {
    const auto* config = jackpot.Config();
    const double period = static_cast<double>(config->RobPartyDuration() + config->RobPartyRepeatTime());
    const double elapsed = SpanToSeconds(Utils::Timer::TimeMaster::Now() - config->RobPartyStart());
    const double shift = std::fmod(intoCycle - std::fmod(elapsed, period) + period, period);
    Utils::Timer::TimeMaster::AddOffset(static_cast<float>(shift));
}

// Three shafts, each line with its manager; what is left of the money is spent, so that the
// counter reads in full.
inline bool StaffThreeShafts() {
    auto* soft = SoftCurrencyController::Instance();
    auto* mines = MinesController::Instance();
    auto* managers = ManagerController::Instance();
    if (!soft || !mines || !managers) return false;
    soft->AddValue(Utility::Datas::BigIntegerWrapper(100000000));
    for (int shaft = 0; shaft < 3; ++shaft) {
        if (mines->GetMinesCount() <= shaft) mines->ListenSoftBuy();
        managers->ListenBuyManager(LineKey::Mine(shaft));
    }
    managers->ListenBuyManager(LineKey::Lift());
    managers->ListenBuyManager(LineKey::Trade());
    soft->Buy(soft->CurrentValue() - Utility::Datas::BigIntegerWrapper(10));
    return mines->GetMinesCount() == 3 && managers->HasPlacedManager(LineKey::Lift()) && managers->HasPlacedManager(LineKey::Trade());
}

}  // namespace jackpot_screen_test
