#pragma once
// The reward fly-in over a reward pop-up: the reward's icon jumps out of the card it was
// taken from to the middle of the screen, grows with a title, a turning shine, two opening
// rings and sparks over a dimmed screen, then flies to the HUD place where that kind of
// reward is counted and shrinks away. One sequence runs at a time; a new play kills the
// running one, whose end actions then never run.
//
// Any pop-up can host it: give it the card's picture and where the card is (PlayReward), or
// one of the card kinds below.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "screens/Fluyer/TweenFluyerKeyConverter.h"
#include "ui/Windows/Animators/IFlyerHideTween.h"

class DailyBonusCard;
class ShopCardBoost;

class TweenFluyer : public engine::Component, public IFlyerHideTween {
public:
    static constexpr const char* m_DailyBonus = "Daily_Bonus";
    static constexpr const char* m_RouletteTitle = "Reward received!";
    static constexpr float kJumpHeight = 10;

    // True while the animation must not be interrupted.
    engine::Event<bool> OnLockExitChange;
    // The animation has finished.
    engine::Event<> OnEndTween;
    // The moment the owning pop-up may close.
    engine::Event<> OnCloseWindow;

    // ---- set in the scene ----
    engine::Ref<ui::Image> icon;
    engine::Ref<ui::Image> shine;
    engine::Ref<ui::Text> title;
    engine::Ref<engine::GameObject> targetPosition;
    engine::Ref<ui::Image> backGround;
    // Its parent is the hard-currency counter, which pings when hard currency lands.
    engine::Ref<engine::GameObject> endPositionFlyer;
    engine::Ref<ui::Image> circleFirst;
    engine::Ref<ui::Image> circleSecond;
    engine::Ref<ui::ParticleSystem> particleSystem;
    engine::Ref<ui::Text> m_Description;
    // Reward key i flies to target i.
    std::vector<std::string> _keys;
    std::vector<engine::Ref<engine::GameObject>> _values;

    // The daily bonus card that was taken, `factor` times (twice after a video): the amount
    // paid is written under the icon.
    void PlayAnimation(const DailyBonusCard& card, int factor = 1);
    // A reward shown with `sprite` at the world position `from`, of that type and sub-type.
    void PlayReward(const std::string& sprite, engine::Vector3 from, const std::string& rewardType, const std::string& rewardSubType,
                    const std::string& titleText);
    // A booster bought in the shop: its picture flies to the booster button.
    void PlayAnimation(const ShopCardBoost& card);
    // A booster card shown with `sprite` at `from`; a super booster's card also resets the
    // flyer at the end.
    void PlayBoosterReward(const std::string& sprite, engine::Vector3 from, bool superBooster);
    // The roulette's reward: as a day card, titled "Reward received!", to the booster button,
    // holding the lock until the end. A roulette's own flyer may replace it.
    virtual void PlayRouletteReward(const std::string& sprite, engine::Vector3 from);
    void StopAnimation();
    std::shared_ptr<tween::Sequence> TweenHideFlyer() override;

    void SetDefault();
    void SetCircleDefault();
    std::shared_ptr<tween::Sequence> CircleTween(float duration);
    // The target of a reward key; null when none is listed.
    engine::GameObject* GetTransformByReward(const std::string& key) const;
    // Kept, not shown.
    void SetIcon(const std::string& sprite) { varSprite = sprite; }
    const std::string& Icon() const { return varSprite; }
    ui::Text* Description() const { return m_Description.Get(); }
    std::map<std::string, engine::GameObject*> DictionaryEndTarget() const;
    // The running sequence; null before the first play.
    const std::shared_ptr<tween::Sequence>& Sequence() const { return m_Sequence; }

private:
    struct Play {
        std::string key;
        std::string title;
        bool earlyUnlock = true;
        bool resetAtEnd = false;
        bool pingHard = false;
        // Written under the icon while the title shows; empty for none.
        std::string description;
    };
    void PlayCard(const std::string& sprite, engine::Vector3 from, const Play& play);
    void Finish(bool pingHard);
    // The shine and the sparks around a shown reward, and their end with the title's (and the
    // description's) before the reward flies off.
    void StartShine();
    void EndShow(bool withDescription);
    float CanvasUnit() const;

    std::string varSprite;
    std::optional<TweenFluyerKeyConverter> m_TweenFluyerKeyConverter;
    std::shared_ptr<tween::Sequence> m_Sequence;
};
