/*
 * Reads shaft, lift and warehouse state straight from the scene's controllers, looked up anew on
 * each call, so no level is cached. While a controller is missing, levels and maximum levels read
 * 0, a shaft reads inactive and the event getters hand out private events, so callers need no null
 * checks.
 */
#include "continents/ProductionTaskLines.h"

#include "production/Lift/LiftController.h"
#include "production/Mine/MineLine.h"
#include "production/Mines/MinesController.h"
#include "production/Trade/TradeController.h"

namespace {
// Shafts are counted from 1 here and from 0 in the controller: shaft 3 becomes GetMine(2), while 0
// or a number above the count gives null.
MineLine* Shaft(int shaft) {
    MinesController* mines = MinesController::Instance();
    if (!mines || shaft < 1 || shaft > mines->GetMinesCount()) return nullptr;
    return mines->GetMine(shaft - 1);
}
}  // namespace

int ProductionTaskLines::ShaftsCount() const {
    MinesController* mines = MinesController::Instance();
    return mines ? mines->GetMinesCount() : 0;
}
bool ProductionTaskLines::ShaftActive(int shaft) const {
    MineLine* line = Shaft(shaft);
    return line && line->Active();
}
int ProductionTaskLines::ShaftLevel(int shaft) const {
    MineLine* line = Shaft(shaft);
    return line ? line->Level() : 0;
}
int ProductionTaskLines::ShaftMaxLevel(int shaft) const {
    MineLine* line = Shaft(shaft);
    return line ? line->MaxLvl() : 0;
}
// Read from a static member, so the answer does not depend on a controller being present.
int ProductionTaskLines::MaxShaftsCount() const { return MinesController::m_MaxMinesCount; }
int ProductionTaskLines::LiftLevel() const {
    LiftController* lift = LiftController::Instance();
    return lift ? lift->Level() : 0;
}
int ProductionTaskLines::LiftMaxLevel() const {
    LiftController* lift = LiftController::Instance();
    return lift ? lift->MaxLvl() : 0;
}
int ProductionTaskLines::TradeLevel() const {
    TradeController* trade = TradeController::Instance();
    return trade ? trade->Level() : 0;
}
int ProductionTaskLines::TradeMaxLevel() const {
    TradeController* trade = TradeController::Instance();
    return trade ? trade->MaxLvl() : 0;
}
// The event belongs to whichever object answers now. A listener that subscribed to the private one
// hears nothing when the controller appears later; it has to be started again.
engine::Event<int>& ProductionTaskLines::OnShaftAdded() {
    MinesController* mines = MinesController::Instance();
    return mines ? mines->OnMineAdded() : m_NoShaftAdded;
}
engine::Event<int, int>& ProductionTaskLines::OnShaftUpgraded() {
    MinesController* mines = MinesController::Instance();
    return mines ? mines->OnUpgraded() : m_NoUpgrade;
}
engine::Event<int, int>& ProductionTaskLines::OnLiftUpgraded() {
    LiftController* lift = LiftController::Instance();
    return lift ? lift->OnUpgraded() : m_NoUpgrade;
}
engine::Event<int, int>& ProductionTaskLines::OnTradeUpgraded() {
    TradeController* trade = TradeController::Instance();
    return trade ? trade->OnUpgraded() : m_NoUpgrade;
}
