/*
 * Shows or hides the row of one location's barrier. SetBarrierRow writes the time it is handed,
 * then a looping one-second call has Refresh read the time afresh from the block controller, until
 * the row is set again or destroyed.
 */
#include "screens/Map/BarrierMapRow.h"

#include "core/TextLib.h"
#include "world/Blockers/BlockController.h"

void BarrierMapRow::SetBarrierRow(bool need, const LocationKey& key, float timeLeft) {
    // The old countdown ends even when the row is about to hide, so no more than one loop writes
    // the text.
    if (recall) recall->Kill();
    recall = nullptr;
    if (!need) {
        GetGameObject()->SetActive(false);
        return;
    }
    GetGameObject()->SetActive(true);
    currentKey = key;
    if (titlebarrier) titlebarrier->SetText("Barrier");
    if (timerBarrier) timerBarrier->SetText(TextLib::ToDaysTime(timeLeft, true));
    engine::Ref<BarrierMapRow> self(this);
    recall = tween::Tween::DelayedCall(1.0f, nullptr, true)->SetLoops(-1)->SetTarget(this)->OnStepComplete([self] {
        if (self) self->Refresh();
    });
}

void BarrierMapRow::SetBarrierRowBuyable() { SetBarrierRow(false, {}, 0); }

void BarrierMapRow::Refresh() {
    const BlockController* blocks = BlockController::Instance();
    if (timerBarrier && blocks) timerBarrier->SetText(TextLib::ToDaysTime(blocks->TimeLeftLocationWithAds(currentKey), true));
}

void BarrierMapRow::OnDestroy() {
    if (recall) recall->Kill();
}
