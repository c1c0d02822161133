#pragma once
// An endless random rain of comets behind a location: one launch a random delay after the
// previous one, each from a random start to its end, so several fly at once when the delays
// are shorter than the flights. Nothing here changes the game.
#include <memory>
#include <string>
#include <vector>

#include "core/RandomSource.h"
#include "core/RangeValue.h"
#include "core/SmartPool.h"
#include "core/Timer/TweenTimer.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Renderer.h"
#include "production/Scenery/ILocationAnimator.h"

namespace UI::Effects {

class Comet final : public engine::Component {
public:
    ENGINE_CLONEABLE(Comet)
    engine::Ref<ui::SpriteRenderer> m_SpriteRenderer;

protected:
    void OnCloned(const engine::CloneMap& map) override { map.Remap(m_SpriteRenderer); }
};

using Utility::Datas::RangeValue;

class CometLauncher final : public engine::Component, public ILocationAnimator {
public:
    using Flight = RangeValue<engine::Ref<engine::GameObject>>;  // upper: the start, lower: the end

    // ---- set in the scene ----
    engine::Vector3 m_BaseDirection{-1, 0, 0};  // where the comet sprite points unrotated
    engine::Ref<Comet> m_CometPrefab;
    std::vector<Flight> m_Positions;
    RangeValue<float> m_TimeFly{1, 2};
    std::vector<std::string> m_CometSprites;
    RangeValue<float> m_TimeDelay{1, 3};
    RangeValue<engine::Vector3> m_Scale{{1, 1, 1}, {1, 1, 1}};

    void Init() override;
    void PlayAnimation() override;

    // The rotation about z, in degrees, of a comet flying from `from` to `to`: the unsigned
    // angle from the base direction, 0 when either direction is zero.
    float AngleFor(engine::Vector3 from, engine::Vector3 to) const;
    std::size_t Flying() const { return m_Sequences.size(); }
    SmartPool<Comet>* Pool() const { return m_Comets.get(); }

protected:
    void OnDestroy() override;

private:
    void LaunchComets();
    void LaunchComet();

    std::unique_ptr<SmartPool<Comet>> m_Comets;
    TweenTimer m_Timer;
    RandomSource m_Random;
    std::vector<tween::TweenPtr> m_Sequences;
};

}  // namespace UI::Effects
