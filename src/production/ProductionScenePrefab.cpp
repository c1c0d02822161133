#include "production/ProductionScenePrefab.h"

#include <vector>

#include "production/Lift/LiftPrefab.h"
#include "production/Mines/MinesPrefab.h"
#include "production/Trade/TradePrefab.h"
#include "production/Views/LinePartsPrefab.h"

ProductionScenePrefab::Lines ProductionScenePrefab::Build(ManagerController* managers, engine::GameObject* parent) {
    Lines lines;
    lines.mines = MinesPrefab::Build(parent);
    lines.lift = LiftPrefab::Build(parent);
    lines.trade = TradePrefab::Build(parent);
    std::vector<Manager*> shaftSeats;
    for (MineLine* shaft : lines.mines->AllMines()) shaftSeats.push_back(LinePartsPrefab::ManagerSeat(shaft->GetGameObject()));
    Manager* liftSeat = LinePartsPrefab::ManagerSeat(lines.lift->GetGameObject());
    Manager* tradeSeat = LinePartsPrefab::ManagerSeat(lines.trade->GetGameObject());
    if (managers) managers->manager_views.SetViews(liftSeat, tradeSeat, shaftSeats);
    return lines;
}
