#pragma once
// The popup's row of prestige stars: as many lit, and numbered, as the location's prestige
// level; a level beyond the stars lights them all.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class MapPrestigeRow final : public engine::Component {
public:
    struct PrestigeStar {
        engine::Ref<ui::Text> amount;
        engine::Ref<ui::Image> activeStar;
    };

    // ---- set in the scene ----
    std::vector<PrestigeStar> active_stars;

    int PrestigeLevel() const { return stars_to_show; }
    void SetPrestigeLevel(int level) { SetPrestige(level); }
    void SetPrestige(int level);

private:
    int stars_to_show = 0;
};
