/*
 * Adds press and light effects to a barrier panel built elsewhere: BuildPanel hands MakeButton to
 * the prefab builder as its way of making buttons, then AddFlare attaches the sweep to the
 * finished panel.
 */
#include "screens/Effects/BarrierPanelLook.h"

#include "platform/ui/Image.h"
#include "screens/Effects/FlareItem.h"
#include "ui/Widgets/ButtonScaler.h"
#include "ui/Widgets/SmartButton.h"
#include "world/Blockers/BlockBuyState.h"
#include "world/Blockers/BlockerPrefab.h"

namespace BarrierPanelLook {

ui::Button* MakeButton(engine::GameObject* object) {
    auto* button = object->AddComponent<SmartButton>();
    auto* scaler = object->AddComponent<ButtonScaler>();
    // The scaler refers to the SmartButton on the same object, so that one is added first.
    scaler->button = button;
    scaler->scale = 1.08f;
    scaler->time = 0.12f;
    return button;
}

void AddFlare(BlockMine* panel) {
    BlockBuyState* buy = panel ? panel->buy_state.Get() : nullptr;
    engine::GameObject* clip = buy ? buy->m_FlareItem.Get() : nullptr;
    // The flare image is taken from the first child, so a clip without children gets no sweep.
    if (!clip || clip->GetChildCount() == 0) return;
    auto* flare = clip->AddComponent<FlareItem>();
    flare->flareImage = clip->GetChild(0)->GetComponent<ui::Image>();
    // World units of the panel: the streak starts and ends beyond the button's edges.
    flare->distansce = 2.0f;
    flare->timeDuration = 0.7f;
}

BlockMine* BuildPanel(engine::GameObject* column) {
    BlockMine* panel = BlockerPrefab::BuildPanel(column, &MakeButton);
    // Comes after the build because it looks for the flare object inside the panel, and it accepts
    // a null panel.
    AddFlare(panel);
    return panel;
}

}  // namespace BarrierPanelLook
