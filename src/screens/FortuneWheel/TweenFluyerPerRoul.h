#pragma once
// The wheel's reward flyer. A milestone of the extra-rewards strip (a reward for a number of
// spins) jumps out of its tile to the middle of the screen on its own tile background, titled
// with its spin count, gets its done mark with a shake, and flies to the booster button; any
// other roulette element plays as the common reward flyer does. While it plays it asks the
// HUD's bottom panel to step aside.
#include <memory>
#include <string>

#include "platform/engine/Event.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/Fluyer/TweenFluyer.h"
#include "ui/Windows/Animators/IRouletteFlyer.h"

namespace MetaGame::FortuneWheel {

class RouletteElement;

class TweenFluyerPerRoul final : public TweenFluyer, public IRouletteFlyer {
public:
    static constexpr const char* m_MilestoneTitle = "Reward for {0} spin!";

    // False when the flyer starts (the bottom panel is covered), true when it leaves the middle.
    engine::Event<bool> m_OnShowButtonPanel;
    engine::Event<bool>& OnShowButtonPanel() override { return m_OnShowButtonPanel; }

    // ---- set in the scene ----
    engine::Ref<ui::Image> BackImage;
    engine::Ref<ui::Image> IsDoneImage;
    // The middle a milestone jumps to.
    engine::Ref<engine::GameObject> targetPositionRoul;
    engine::Ref<ui::Text> amountSpin;

    void PlayAnimation(const RouletteElement& sender);
    void PlayRouletteReward(const std::string& sprite, engine::Vector3 from) override;
    void StopAnimation();
    bool IsPlaying() const { return m_RoulSequence && m_RoulSequence->IsPlaying(); }

private:
    struct Sender {
        std::string sprite;
        engine::Vector3 from;
        const ui::Image* back = nullptr;
        int amountSpin = 0;
        bool milestone = false;
    };
    void Play(const Sender& sender);
    void End();

    std::shared_ptr<tween::Sequence> m_RoulSequence;
};

}  // namespace MetaGame::FortuneWheel
