#pragma once
// The popup's line about a rock barrier still being removed at the location: its time left,
// counted down once a second.
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "production/LocationKeys.h"

class BarrierMapRow final : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Text> titlebarrier;
    engine::Ref<ui::Text> timerBarrier;

    void SetBarrierRow(bool need, const LocationKey& key, float timeLeft);
    void SetBarrierRowBuyable();

protected:
    void OnDestroy() override;

private:
    void Refresh();

    LocationKey currentKey;
    tween::TweenPtr recall;
};
