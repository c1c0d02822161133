#pragma once
// The rock barrier of the game scene as the scene asset would hold it: the barrier panel in
// the shaft column with its three state panels, and the controller that drives it.
#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "world/Blockers/BlockController.h"
#include "world/Blockers/BlockMine.h"

class BlockerPrefab {
public:
    // Sprites of the panels (assets/Sprites/<name>.png).
    static constexpr const char* kRock = "barrier_rock";
    static constexpr const char* kButtonGood = "barrier_button_good";
    static constexpr const char* kButtonBad = "barrier_button_bad";
    static constexpr const char* kPlate = "barrier_plate";
    static constexpr const char* kBarBack = "barrier_bar_back";
    static constexpr const char* kBarFill = "barrier_bar_fill";
    static constexpr const char* kClock = "barrier_clock";
    static constexpr const char* kVideo = "barrier_video";
    static constexpr const char* kFlare = "barrier_flare";
    // The hard currency's one picture, the same banknote as on the HUD and in the shop.
    static constexpr const char* kHardIcon = "hard_currency";
    static constexpr const char* kSoftIcon = "barrier_coin";

    static constexpr const char* kFlareStreak = "flare_streak";

    // Puts the button component on a button's object; without one a plain button.
    using ButtonMaker = std::function<ui::Button*(engine::GameObject*)>;

    // The panel, hidden, under `column` (the object that holds the shaft slots). The buy
    // button's `m_FlareItem` is an invisible copy of the button's shape that clips the light
    // streak, its first child.
    static BlockMine* BuildPanel(engine::GameObject* column, const ButtonMaker& makeButton = {});
    // The controller on its own object, driving `panel`.
    static BlockController* Build(BlockMine* panel, engine::GameObject* parent = nullptr);
};
