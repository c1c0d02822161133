/*
 * Keeps the reset action and calls it with the item's location on each tap of the button.
 */
#include "ui/Prestige/PrestigeItem.h"

#include "platform/engine/Log.h"

void PrestigeItem::Init(ResetAction onResetPrestige) {
    m_OnResetPrestige = std::move(onResetPrestige);
    if (!activePrestigeButton) return;
    // The location is read at the tap, so a locationKey set after Init still counts.
    m_Tap = activePrestigeButton->onClick.Subscribe([this] { onClickActiveprestige(locationKey, m_OnResetPrestige); });
}

void PrestigeItem::onClickActiveprestige(const LocationKey& key, const ResetAction& onResetPrestige) {
    engine::Debug::LogError(ToString(key.location));
    if (onResetPrestige) onResetPrestige(key);
    engine::Debug::LogError("StartReset");
}
