#pragma once
// One flying ore piece of a fountain, cloned from the fountain's item template.
#include <functional>
#include <string>
#include <vector>

#include "core/IPoolReturner.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Renderer.h"

class FountainItem final : public engine::Component, public IPoolReturner {
public:
    ENGINE_CLONEABLE(FountainItem)

    // Set in the template: the sprites that show the ore.
    std::vector<engine::Ref<ui::SpriteRenderer>> m_Sprites;

    void SetIcon(const std::string& icon);
    // Flies the path (the first point is where it starts) in `duration`; `onEnd` runs when
    // it lands, not when the flight is stopped.
    void Fly(std::vector<engine::Vector3> path, float duration, tween::Ease ease, std::function<void()> onEnd);
    bool IsFlying() const { return m_Tween && m_Tween->IsActive(); }
    // Stops the flight and goes back to the pool.
    void Kill();
    // Stops the flight only.
    void StopFlight();

protected:
    void OnCloned(const engine::CloneMap& map) override;
    void OnDestroy() override { StopFlight(); }

private:
    tween::TweenPtr m_Tween;
};
