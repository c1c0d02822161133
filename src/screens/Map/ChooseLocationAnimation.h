#pragma once
// The short pulse of a tapped map location: a mask over it grows and fades while the location
// swells and settles. Each tap starts a pulse of its own; whichever ends puts the look back.
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"

class ChooseLocationAnimation final : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Image> maskImage;
    float time = 0.35f;

    void PlayAnimation();
    void SetDefault();
};
