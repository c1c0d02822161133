#include "production/ProductionScenePrefab.h"

#include <string>
#include <vector>

#include "production/Lift/LiftPrefab.h"
#include "production/Mines/MinesPrefab.h"
#include "production/Trade/TradePrefab.h"
#include "production/Views/LinePartsPrefab.h"
#include "production/Views/SceneLook.h"

using engine::GameObject;

namespace {
// The ground at the surface and the rock of every shaft slot, so that the shafts not dug yet
// and the depth below the last one read as rock.
void BuildBackdrop(GameObject* parent) {
    using namespace SceneLook;
    GameObject* root = GameObject::Create("MineBackdrop", parent);
    const float groundY = LiftPrefab::kGroundTop - LiftPrefab::kGroundDepth / 2;
    SpriteAt(root, "ground", "surface_ground", {0, groundY}, {MinesPrefab::kSceneWidth, LiftPrefab::kGroundDepth}, kBackdrop + 1);
    for (int slot = 0; slot <= MinesController::m_MaxMinesCount; ++slot)
        SpriteAt(root, "rock" + std::to_string(slot), "shaft_rock", {0, -MinesPrefab::kShaftSpacing * static_cast<float>(slot)},
                 {MinesPrefab::kSceneWidth, MinesPrefab::kShaftSpacing + 0.02f}, kBackdrop);
}
}  // namespace

ProductionScenePrefab::Lines ProductionScenePrefab::Build(ManagerController* managers, GameObject* parent) {
    BuildBackdrop(parent);
    Lines lines;
    lines.mines = MinesPrefab::Build(parent);
    lines.lift = LiftPrefab::Build(parent);
    lines.trade = TradePrefab::Build(parent);
    std::vector<Manager*> shaftSeats;
    for (MineLine* shaft : lines.mines->AllMines()) {
        Manager* seat = LinePartsPrefab::ManagerSeat(shaft->GetGameObject());
        seat->GetGameObject()->localPosition = {0.0f, MinesPrefab::kFloorY - 0.1f, 0};
        // The ability button stands on the floor beside the chair, clear of the LEVEL badge above.
        seat->button->GetGameObject()->localPosition = {0.95f, 0.0f, 0};
        shaftSeats.push_back(seat);
    }
    // The lift's manager stands on the ground beside the lift, the warehouse's before the market.
    Manager* liftSeat = LinePartsPrefab::ManagerSeat(lines.lift->GetGameObject());
    liftSeat->GetGameObject()->localPosition = {1.3f, LiftPrefab::kRestHeight - 0.1f, 0};
    Manager* tradeSeat = LinePartsPrefab::ManagerSeat(lines.trade->GetGameObject());
    // On the lift's side of the warehouse: the screen's right edge is the HUD's side column.
    tradeSeat->GetGameObject()->localPosition = {-1.0f, 0.05f, 0};
    // Nothing follows the camera for the seats yet: every seat counts as seen, so that a seated
    // manager's figure is drawn on its chair.
    for (Manager* seat : shaftSeats) seat->Visible();
    liftSeat->Visible();
    tradeSeat->Visible();
    if (managers) {
        managers->manager_views.SetViews(liftSeat, tradeSeat, shaftSeats);
        // The abilities' icons on the manager cards, by ManagerType.
        managers->m_EffectIcons = {"manager_effect_movespeed", "manager_effect_sale", "manager_effect_minespeed",
                                   "manager_effect_loadspeed", "manager_effect_cargoamount", "SuperManager"};
        managers->m_EffectButtonSprite = "button_blue";
    }
    return lines;
}
