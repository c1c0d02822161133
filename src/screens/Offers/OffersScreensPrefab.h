#pragma once
// The object trees of the offer screens: the overview window, the smart offer pop-up, the
// reward windows, the offer banner placed in other windows, the HUD's banner carousel and the
// object that hands them to the offer modules.
#include <string>

#include "platform/engine/GameObject.h"

class ButtonSlider;
class OfferBannerExtension;

class OffersScreensPrefab {
public:
    static constexpr int kSubDescriptionSlots = 2;
    static constexpr int kAwardTiles = 4;

    static engine::GameObject* BuildOverviewWindow(engine::GameObject* parent);
    static engine::GameObject* BuildSmartOfferWindow(engine::GameObject* parent);
    static engine::GameObject* BuildRewardOfferWindow(engine::GameObject* parent);
    static engine::GameObject* BuildRewardMineWindow(engine::GameObject* parent);
    // A banner of the place's offer, centred at `pos` in `parent`, hidden until filled.
    static OfferBannerExtension* BuildBanner(engine::GameObject* parent, const std::string& place, engine::Vector2 pos);
    // The carousel by the HUD's top-right corner, hidden while empty.
    static ButtonSlider* BuildHudSlider(engine::GameObject* hudCanvas);
    // Every offer window under the window root, and the offer windows' entry.
    static void Build(engine::GameObject* windowsRoot);
};
