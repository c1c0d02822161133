#pragma once
// The entry of one mine in the prestige side panel.
#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

class PrestigeMine final : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Image> icon;
    engine::Ref<ui::Button> prestigueButton;

    void Init() {}
};
