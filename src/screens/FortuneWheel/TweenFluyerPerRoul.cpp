/*
 * Builds and plays one tween sequence that carries a reward picture from its sender to the middle
 * and on to the booster target. Both entry points reduce their input to a Sender, whose milestone
 * flag decides which steps are added. Play clears any earlier run, locks exit and hides the button
 * panel; the sequence brings the panel back before the last flight, and End lifts the lock and
 * reports the finish.
 */
#include "screens/FortuneWheel/TweenFluyerPerRoul.h"

#include <cmath>
#include <optional>

#include "core/CompositeFormat.h"
#include "core/Tweens/TweenHelper.h"
#include "platform/tween/Tween.h"
#include "screens/FortuneWheel/FortuneWheelEffects.h"
#include "screens/Tweens/Fades.h"
#include "world/Rewards/RewardsConstants.h"

namespace MetaGame::FortuneWheel {

namespace {
using tween::Ease;
using tween::Sequence;
using H = TweenHelper;
using TweenAnimations::Fade;

template <typename T>
void SetShown(const engine::Ref<T>& component, bool shown) {
    if (component) component->GetGameObject()->SetActive(shown);
}

tween::TweenPtr Jump(engine::GameObject* object, engine::Vector3 to, float height, float duration) {
    return TweenHelper::TweenDOJump(object, to, height, 1, duration);
}

// A shake of the local position around where it starts, `vibrato` swings a second that fade
// out; each swing's direction turns by up to `randomness` degrees from the last.
tween::TweenPtr Shake(engine::GameObject* object, float duration, float strength, int vibrato, float randomness) {
    engine::Ref<engine::GameObject> ref(object);
    // The origin is taken on the first tick, not when the tween is built, because earlier steps of
    // the sequence move the object in between.
    auto origin = std::make_shared<std::optional<engine::Vector3>>();
    return tween::Tween::To<float>([] { return 0.0f; },
                                   [ref, origin, duration, strength, vibrato, randomness](float t) {
                                       if (!ref) return;
                                       if (!*origin) *origin = ref->localPosition;
                                       const float swings = std::max(1.0f, vibrato * duration);
                                       const float phase = t * swings;
                                       const int swing = static_cast<int>(phase);
                                       constexpr float kDegrees = 3.14159265f / 180;
                                       // Even and odd swings lean to opposite sides of the
                                       // vertical: a randomness of 90 gives 135 and 45 degrees.
                                       // Nothing is drawn at random.
                                       const float angle = (90 + (swing % 2 == 0 ? 1 : -1) * randomness * 0.5f) * kDegrees;
                                       // The sine is zero at both ends of a swing, so the
                                       // direction changes at the origin without a jump. With
                                       // strength 5 and three swings, the offsets halfway through
                                       // each are about 4.2, -2.5 and 0.8.
                                       const float amount = strength * (1 - t) * std::sin(phase * 3.14159265f);
                                       ref->localPosition = **origin + engine::Vector3{std::cos(angle) * amount, std::sin(angle) * amount, 0};
                                       if (t >= 1) ref->localPosition = **origin;
                                   },
                                   1.0f, duration)
        ->SetEase(Ease::Linear);
}
}  // namespace

// The element's actual type decides whether this is a milestone. A plain pointer to the back image
// is enough, because Play copies from it before returning and no callback keeps it.
void TweenFluyerPerRoul::PlayAnimation(const RouletteElement& sender) {
    Sender s;
    s.sprite = sender.iconReward ? sender.iconReward->sprite : std::string();
    s.from = sender.GetGameObject()->GetPosition();
    if (const auto* milestone = dynamic_cast<const RoulerreElementPerpoul*>(&sender)) {
        s.milestone = true;
        s.back = milestone->BackElement();
        s.amountSpin = milestone->AmountSpin();
    }
    Play(s);
}

void TweenFluyerPerRoul::PlayRouletteReward(const std::string& sprite, engine::Vector3 from) { Play({sprite, from, nullptr, 0, false}); }

void TweenFluyerPerRoul::StopAnimation() {
    TweenFluyer::StopAnimation();
    if (m_RoulSequence) m_RoulSequence->Kill();
}

// Runs as the last callback of the sequence it releases, so the local pointer keeps that sequence
// alive until the function returns.
void TweenFluyerPerRoul::End() {
    // Done: whoever hears the end finds the flyer no longer playing.
    auto finished = std::move(m_RoulSequence);
    SetShown(backGround, false);
    GetGameObject()->SetActive(false);
    OnLockExitChange.Invoke(false);
    OnEndTween.Invoke();
    SetDefault();
}

// The earlier run is killed before the reset, or its next tick could move the flyer again.
void TweenFluyerPerRoul::Play(const Sender& sender) {
    StopAnimation();
    SetDefault();
    SetShown(BackImage, false);
    SetShown(IsDoneImage, false);
    m_OnShowButtonPanel.Invoke(false);
    OnLockExitChange.Invoke(true);
    const bool milestone = sender.milestone;
    if (icon) {
        icon->sprite = sender.sprite;
        icon->preserveAspect = true;
    }
    if (title) title->SetText(m_RouletteTitle);
    if (milestone) {
        if (BackImage) {
            SetShown(BackImage, true);
            if (sender.back) {
                BackImage->sprite = sender.back->sprite;
                BackImage->type = sender.back->type;
                BackImage->color = sender.back->color;
            }
        }
        if (IsDoneImage) {
            // The done mark starts oversized and faint, then shrinks to 1 at full alpha further
            // down, like a stamp.
            IsDoneImage->GetGameObject()->localScale = {2.5f, 2.5f, 1};
            IsDoneImage->color.a = 0.3f;
        }
        const std::string count = std::to_string(sender.amountSpin);
        // Five spins give the title "Reward for 5 spin!" and a bare 5 in the counter.
        if (title) title->SetText(CompositeFormat::Format(m_MilestoneTitle, {count}));
        if (amountSpin) amountSpin->SetText(count);
    }
    engine::GameObject* flyer = GetGameObject();
    flyer->SetActive(true);
    flyer->SetPosition(sender.from);
    // A milestone starts at two thirds of its scale and grows to 1 during the jump; after that,
    // every flyer swells to 1.5.
    if (milestone) flyer->localScale = flyer->localScale * (1 / 1.5f);
    engine::GameObject* middle = milestone && targetPositionRoul ? targetPositionRoul.Get() : targetPosition.Get();
    const engine::Vector3 to = middle ? middle->GetPosition() : sender.from;
    // The end point is the booster target for every sender. When it is null, the last flight is
    // left out and End still runs.
    engine::GameObject* end = GetTransformByReward(RewardsConstants::BoosterRewardType);
    SetShown(backGround, true);

    engine::Ref<TweenFluyerPerRoul> self(this);
    auto s = Sequence::Create();
    s->SetTarget(this);
    s->Append(Jump(flyer, to, kJumpHeight, 0.2f));
    if (backGround) s->Join(Fade(backGround.Get(), 0.7f, 0.2f));
    if (milestone) s->Join(H::TweenDoScale(flyer, 1.0f, 0.2f));
    s->AppendCallback([self, milestone] {
        if (!self) return;
        SetShown(self->title, true);
        // A milestone's shine is lit later, together with its done mark or just before the shake.
        if (!milestone) SetShown(self->shine, true);
        if (self->particleSystem) {
            SetShown(self->particleSystem, true);
            self->particleSystem->Play();
        }
    });
    s->Append(H::TweenDoScale(flyer, 1.5f, 0.3f));
    if (title) s->Join(H::TweenDoScale(title->GetGameObject(), 1.0f, 0.5f));
    if (milestone && IsDoneImage) {
        s->AppendCallback([self] {
            if (!self) return;
            SetShown(self->IsDoneImage, true);
            SetShown(self->shine, true);
        });
        s->Append(Fade(IsDoneImage.Get(), 1, 0.4f)->SetEase(Ease::Linear));
        s->Join(H::TweenDoScale(IsDoneImage->GetGameObject(), 1.0f, 0.4f)->SetEase(Ease::Linear));
        s->Append(Shake(flyer, 1, 5, 3, 90));
    } else if (milestone) {
        s->AppendCallback([self] {
            if (self) SetShown(self->shine, true);
        });
        s->Append(Shake(flyer, 1, 5, 3, 90));
    }
    // This joins the last appended step: the shake for a milestone, the scale to 1.5 for anything
    // else.
    s->Join(CircleTween(0.6f));
    if (shine) s->Join(H::TweenDOLocalRotate(shine->GetGameObject(), {0, 0, -20}, 2.5f)->SetEase(Ease::Linear));
    s->AppendCallback([self, milestone] {
        if (!self) return;
        // A milestone keeps its title here, because it is faded out further down.
        if (!milestone) SetShown(self->title, false);
        SetShown(self->shine, false);
        if (self->particleSystem) {
            self->particleSystem->Stop();
            SetShown(self->particleSystem, false);
        }
        self->SetCircleDefault();
        self->OnCloseWindow.Invoke();
    });
    if (milestone) {
        s->AppendInterval(0.5f);
        if (BackImage) s->Append(Fade(BackImage.Get(), 0.3f, 0.3f));
        if (title) {
            engine::Ref<ui::Text> text(title.Get());
            auto fadeTitle = tween::Tween::To<float>([text] { return text ? text->color.a : 0.0f; },
                                                     [text](float a) {
                                                         if (text) text->color.a = a;
                                                     },
                                                     0.3f, 0.3f);
            // Without a background there is no fade to run beside, so the title's fade becomes a
            // step of its own.
            if (BackImage) s->Join(fadeTitle);
            else s->Append(fadeTitle);
        }
        s->AppendCallback([self] {
            if (!self) return;
            SetShown(self->BackImage, false);
            SetShown(self->title, false);
        });
    }
    s->AppendCallback([self] {
        if (self) self->m_OnShowButtonPanel.Invoke(true);
    });
    if (backGround) s->Append(Fade(backGround.Get(), 0, 0.1f));
    if (end) {
        auto fly = H::TweenDOMove(flyer, end->GetPosition(), 1.0f);
        // The flight runs beside the backdrop's fade when there is one, and the shrink to 0.4
        // takes the same second.
        if (backGround) s->Join(fly);
        else s->Append(fly);
        s->Join(H::TweenDoScale(flyer, 0.4f, 1.0f));
    }
    s->AppendCallback([self] {
        if (self) self->End();
    });
    s->SetEase(Ease::InQuad);
    // Stored before playing, so that IsPlaying and StopAnimation can reach this run from its
    // start.
    m_RoulSequence = s;
    s->Play();
}

}  // namespace MetaGame::FortuneWheel
