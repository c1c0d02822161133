#pragma once
// The pointing arrow a tutorial step puts on its target: a finger over the target, drawn on
// the tutorial's own layer above the mine, the HUD and the windows, so that nothing covers it.
// It follows the target's place on the screen every frame (targets in the mine move with the
// camera).
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "tutorial/Tutorial/ITutorialArrowClickPool.h"

namespace Tutorial {

class TutorialFingerTween;

class TutorialArrowClick final : public engine::Component, public ITutorialArrowClick {
public:
    void Init(engine::GameObject* parent, const TutorialArrowSettings* settings) override;
    void SetActive() override;
    void SetInactive() override;
    engine::GameObject* Object() override { return GetGameObject(); }
    void PlayAnimation();
    void PauseAnimation();
    void RestartAnimation();
    void BeforeReturnToPool();
    engine::GameObject* Target() const override { return m_Target.Get(); }
    // Out, and its target on the screen: the finger is drawn.
    bool IsDrawn() const { return GetGameObject()->ActiveInHierarchy() && m_Target.Get() && m_Target.Get()->ActiveInHierarchy(); }
    // Where the fingertip rests from the centre of a target of `size` (layer units; y up),
    // before mirroring, for an arrow of `scale`: inside the target, at least kTipInset from
    // its edges.
    static ui::Vector2 TipAtRest(ui::Vector2 size, ui::Vector2 scale);
    static constexpr float kTipInset = 12;

    TutorialFingerTween* m_Tweener = nullptr;
    std::vector<ui::Image*> m_AllImages;

protected:
    void LateUpdate() override { Follow(); }

private:
    void Follow();

    engine::Ref<engine::GameObject> m_Target;
    engine::Vector3 m_Offset{};
};

}  // namespace Tutorial
