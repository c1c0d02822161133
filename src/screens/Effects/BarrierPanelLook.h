#pragma once
// The barrier panel as the game shows it: its buttons report press and release and grow
// while held, and the affordable buy button catches a sweep of light now and then.
#include "platform/engine/GameObject.h"
#include "world/Blockers/BlockMine.h"

namespace BarrierPanelLook {

// A press-scaled button on `object` (the button's own image).
ui::Button* MakeButton(engine::GameObject* object);
// The buy button's light sweep; nothing when the panel has no flare object.
void AddFlare(BlockMine* panel);
// The panel under `column` with its buttons and its sweep.
BlockMine* BuildPanel(engine::GameObject* column);

}  // namespace BarrierPanelLook
