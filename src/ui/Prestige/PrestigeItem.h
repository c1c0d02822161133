#pragma once
// A reset button of one location: a tap hands the location to the prestige reset it was
// given, with no confirmation and no price check of its own.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "production/LocationKeys.h"

class PrestigeItem final : public engine::Component {
public:
    using ResetAction = std::function<void(const LocationKey&)>;

    // ---- set in the scene ----
    engine::Ref<ui::Button> activePrestigeButton;
    LocationKey locationKey;

    // `onResetPrestige` must be given.
    void Init(ResetAction onResetPrestige);
    void Set() {}
    void onClickActiveprestige(const LocationKey& key, const ResetAction& onResetPrestige);

private:
    ResetAction m_OnResetPrestige;
    engine::Subscription m_Tap;
};
