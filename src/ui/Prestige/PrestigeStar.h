#pragma once
// The star of one prestige level in the map's prestige row.
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class PrestigeStar final : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Text> amount;
    engine::Ref<ui::Image> activeStar;

    ui::Text* Amount() const { return amount.Get(); }
    ui::Image* ActiveStar() const { return activeStar.Get(); }
};
