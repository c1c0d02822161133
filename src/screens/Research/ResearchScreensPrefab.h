#pragma once
// The research lab's windows and its HUD button, as the game scene holds them.
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

class ResearchLine;

namespace ResearchScreensPrefab {
// One node of a tree, its connector to the node above included.
ResearchLine* BuildNode(engine::GameObject* parent, int index);
engine::GameObject* BuildWindow(engine::GameObject* parent);
void Build(engine::GameObject* windowsRoot);
ui::Button* BuildHudButton(engine::GameObject* hudCanvas);
// The research-point counters of the first three islands, in the HUD's indicator row.
void BuildHudIndicators(engine::GameObject* hudCanvas);
}  // namespace ResearchScreensPrefab
