#pragma once
// The toast that says the island's soft currency is too low for a purchase: a dimmed plate
// fades in with the message growing from nothing, stays a moment and goes again.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "production/LocationKeys.h"

class SCPopup final : public engine::Component {
public:

    // ---- set in the template ----
    engine::Ref<ui::Image> back;
    engine::Ref<ui::Image> m_IconCoin;
    engine::Ref<engine::GameObject> scalable;
    float show_time = 0.2f;
    float wait_time = 1.2f;

    // The game UI root's toast; nothing without one.
    static void ShowPopup(Island island);
    void Show(Island island);
    bool IsShowing() const;

protected:
    void OnDestroy() override;

private:
    tween::TweenPtr _tween;
};
