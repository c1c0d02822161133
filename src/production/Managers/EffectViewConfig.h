#pragma once
// The ability part of a manager card: what the ability does, its icon and the button's back.
#include <string>
#include <utility>

struct EffectViewConfig {
    EffectViewConfig() = default;
    EffectViewConfig(std::string effectDescription, std::string effectIcon, std::string effectButtonBack)
        : EffectDescription(std::move(effectDescription)), EffectIcon(std::move(effectIcon)), EffectButtonBack(std::move(effectButtonBack)) {}

    // Empty when the kind has no description.
    std::string EffectDescription;
    // Sprite names.
    std::string EffectIcon;
    std::string EffectButtonBack;
};
