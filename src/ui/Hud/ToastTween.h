#pragma once
// The one animation every HUD toast plays: its dimmed plate fades in to half alpha while the
// message grows from nothing, both stay a moment, then both go and the toast hides itself.
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"

namespace hud {

// Kills `running` without completing it, resets the plate and the body and plays the toast on
// `toast` again. A null body plays the fade alone.
tween::TweenPtr PlayToast(const tween::TweenPtr& running, engine::GameObject* toast, engine::Ref<ui::Image> plate,
                          engine::Ref<engine::GameObject> body, float showTime, float waitTime);

// A toast of the game UI root: shown while its object is on; a second show restarts its
// animation, and the toast's end stops it.
class Toast : public engine::Component {
public:
    bool IsShowing() const { return GetGameObject() && GetGameObject()->ActiveSelf(); }

protected:
    void Play(engine::Ref<ui::Image> plate, engine::Ref<engine::GameObject> body, float showTime, float waitTime) {
        m_Tween = PlayToast(m_Tween, GetGameObject(), std::move(plate), std::move(body), showTime, waitTime);
    }
    void OnDestroy() override {
        if (m_Tween) m_Tween->Kill();
    }

private:
    tween::TweenPtr m_Tween;
};

}  // namespace hud
