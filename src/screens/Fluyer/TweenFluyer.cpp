/*
 * Plays the pop-up that presents a reward and then flies it to its place on the screen. The public
 * Play methods turn their source into a sprite, a start point and a key; PlayCard looks the key up
 * among the end targets and moves the whole flyer there, while PlayBoosterReward moves just the
 * icon. Both stop the running sequence, reset the look with SetDefault, lock the exit and build a
 * new sequence in m_Sequence. EndShow clears the decorations before the flight, and Finish hides
 * the flyer, unlocks the exit and reports the end.
 */
#include "screens/Fluyer/TweenFluyer.h"

#include <algorithm>
#include <cmath>

#include "core/Tweens/TweenHelper.h"
#include "core/TextLocalizer.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "screens/Common/ScreenHelpers.h"
#include "screens/DailyBonus/DailyBonusCard.h"
#include "screens/Shop/ShopCardBoost.h"
#include "screens/Tweens/Fades.h"
#include "ui/Hud/CurrencyIndicator.h"
#include "world/Rewards/RewardsConstants.h"

using tween::Ease;
using tween::Sequence;
using H = TweenHelper;
using TweenAnimations::Fade;

namespace {
ui::RectTransform* RingRect(ui::Image* image) { return image ? image->GetGameObject()->GetComponent<ui::RectTransform>() : nullptr; }

// A ring's rectangle opening from its centre to its parent's whole rectangle.
tween::TweenPtr OpenRing(ui::Image* ring, float duration) {
    auto s = Sequence::Create();
    ui::RectTransform* rect = RingRect(ring);
    // An empty sequence instead of null lets the caller insert the result without a check.
    if (!rect) return s;
    engine::Ref<ui::RectTransform> ref(rect);
    s->Append(tween::Tween::To<float>([] { return 0.0f; },
                                      [ref](float t) {
                                          if (!ref) return;
                                          // Both corners move out from the middle together: at t =
                                          // 0.5 the anchors are 0.25 and 0.75, half the parent's
                                          // size.
                                          ref->SetAnchors({0.5f - 0.5f * t, 0.5f - 0.5f * t}, {0.5f + 0.5f * t, 0.5f + 0.5f * t});
                                      },
                                      1.0f, duration)
                  ->SetEase(Ease::Linear));
    return s;
}

tween::TweenPtr Jump(engine::GameObject* object, engine::Vector3 to, float height, float duration) {
    return TweenHelper::TweenDOJump(object, to, height, 1, duration);
}
}  // namespace

std::map<std::string, engine::GameObject*> TweenFluyer::DictionaryEndTarget() const {
    std::map<std::string, engine::GameObject*> map;
    // Pairs the two lists by index and stops at the shorter one. If a key occurs twice, the later
    // target wins.
    for (std::size_t i = 0; i < _keys.size() && i < _values.size(); ++i) map[_keys[i]] = _values[i].Get();
    return map;
}

// Null stands for an unknown key as well as for a key whose target is unset; PlayCard treats both
// as nowhere to fly.
engine::GameObject* TweenFluyer::GetTransformByReward(const std::string& key) const {
    auto map = DictionaryEndTarget();
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

// World length of one canvas unit, with the flyer's own scale divided out. A world width of 3 over
// a rectangle of 200 at scale 1.5 gives 0.01. The floor on the scale avoids a division by zero,
// and a missing or empty rectangle gives 1.
float TweenFluyer::CanvasUnit() const {
    auto* rect = GetGameObject()->GetComponent<ui::RectTransform>();
    if (!rect || rect->GetRect().size().x <= 0) return 1;
    return rect->GetWorldRect().size().x / rect->GetRect().size().x / std::max(0.01f, GetGameObject()->localScale.x);
}

// Brings the parts back to where a run begins, also after a run was cut short. The title's own
// tweens are killed first, or they would go on changing the values set here. The title starts at
// 0.3 so that it can grow to full size.
void TweenFluyer::SetDefault() {
    if (title) {
        tween::Tween::Kill(title.Get());
        title->color.a = 1;
    }
    if (backGround) {
        backGround->color.a = 0;
        ScreenHelpers::SetShown(backGround, false);
    }
    GetGameObject()->localScale = {1, 1, 1};
    ScreenHelpers::SetShown(shine, false);
    ScreenHelpers::SetShown(title, false);
    ScreenHelpers::SetShown(m_Description, false);
    if (title) title->GetGameObject()->localScale = {0.3f, 0.3f, 1};
    SetCircleDefault();
    if (shine) shine->GetGameObject()->localRotation = 0;
    if (particleSystem) {
        particleSystem->Stop();
        ScreenHelpers::SetShown(particleSystem, false);
    }
}

// Closes both rings to the centre at full strength, ready for OpenRing to open them again.
void TweenFluyer::SetCircleDefault() {
    for (ui::Image* ring : {circleFirst.Get(), circleSecond.Get()}) {
        if (!ring) continue;
        if (ui::RectTransform* rect = RingRect(ring)) rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        ring->color.a = 1;
    }
}

// With d = 0.6 the shine swells and settles in the first 0.5 seconds. The first ring opens from
// 0.2 to 0.8 and fades from 0.6 to 1.2; the second opens from 0.6 to 1.2 and fades from 0.9 to
// 1.5. The rings are reset after that, once they have faded out.
std::shared_ptr<Sequence> TweenFluyer::CircleTween(float d) {
    auto s = Sequence::Create();
    if (shine) {
        s->Insert(0, H::TweenDoScale(shine->GetGameObject(), 2.5f, 0.2f)->SetEase(Ease::Linear));
        s->Insert(0.2f, H::TweenDoScale(shine->GetGameObject(), 1.0f, 0.3f)->SetEase(Ease::Linear));
    }
    if (circleFirst) {
        s->Insert(0.2f, OpenRing(circleFirst.Get(), d));
        s->Insert(d, Fade(circleFirst.Get(), 0, d)->SetEase(Ease::Linear));
    }
    if (circleSecond) {
        s->Insert(d, OpenRing(circleSecond.Get(), d));
        s->Insert(d + 0.3f, Fade(circleSecond.Get(), 0, d)->SetEase(Ease::Linear));
    }
    engine::Ref<TweenFluyer> self(this);
    s->AppendCallback([self] {
        if (self) self->SetCircleDefault();
    });
    return s;
}

void TweenFluyer::StopAnimation() {
    if (m_Sequence) m_Sequence->Kill();
}

// The sequence is handed back without being started here. It unlocks the exit as Finish does, but
// does not raise OnEndTween.
std::shared_ptr<Sequence> TweenFluyer::TweenHideFlyer() {
    auto s = Sequence::Create();
    s->SetTarget(this);
    engine::Ref<TweenFluyer> self(this);
    s->AppendCallback([self] {
        if (!self) return;
        ScreenHelpers::SetShown(self->backGround, false);
        self->GetGameObject()->SetActive(false);
        self->OnLockExitChange.Invoke(false);
    });
    return s;
}

// The picture on the card takes precedence over the one in the config, and a card without a config
// falls back to a default view. A factor below 1 counts as 1, so the amount shown is never scaled
// down to nothing.
void TweenFluyer::PlayAnimation(const DailyBonusCard& card, int factor) {
    const auto& config = card.Config();
    const RewardView view = config && config->RewardView() ? *config->RewardView() : RewardView();
    const std::string sprite = card.Icon() ? card.Icon()->sprite : view.RewardIcon();
    if (!m_TweenFluyerKeyConverter) m_TweenFluyerKeyConverter.emplace();
    // The card's own notation, for what is paid: a doubled take shows the doubled amount.
    const std::string paid = "x" + (view.Value() * std::max(1, factor)).ToShortValue();
    PlayCard(sprite, card.GetGameObject()->GetPosition(),
             {m_TweenFluyerKeyConverter->GetKey(view.RewardType(), view.RewardSubType()), TextLocalizer::Localize(m_DailyBonus), true, false,
              view.RewardSubType() == RewardsConstants::HardCurrency, paid});
}

void TweenFluyer::StartShine() {
    ScreenHelpers::SetShown(shine, true);
    if (particleSystem) {
        ScreenHelpers::SetShown(particleSystem, true);
        particleSystem->Play();
    }
}

// Clears the decorations so that the reward flies alone. OnCloseWindow is raised here, before the
// flight, while OnEndTween waits for Finish.
void TweenFluyer::EndShow(bool withDescription) {
    ScreenHelpers::SetShown(title, false);
    if (withDescription) ScreenHelpers::SetShown(m_Description, false);
    ScreenHelpers::SetShown(shine, false);
    if (particleSystem) {
        particleSystem->Stop();
        ScreenHelpers::SetShown(particleSystem, false);
    }
    SetCircleDefault();
    OnCloseWindow.Invoke();
}

// The flyer is hidden and the exit unlocked before OnEndTween, so its listeners find the screen
// free.
void TweenFluyer::Finish(bool pingHard) {
    ScreenHelpers::SetShown(backGround, false);
    GetGameObject()->SetActive(false);
    OnLockExitChange.Invoke(false);
    OnEndTween.Invoke();
    // The indicator is looked up on the parent of endPositionFlyer, not on the target the reward
    // flew to.
    if (pingHard && endPositionFlyer && endPositionFlyer->GetParent())
        if (auto* indicator = endPositionFlyer->GetParent()->GetComponent<CurrencyIndicator>()) indicator->PingIcon();
}

void TweenFluyer::PlayReward(const std::string& sprite, engine::Vector3 from, const std::string& rewardType, const std::string& rewardSubType,
                             const std::string& titleText) {
    if (!m_TweenFluyerKeyConverter) m_TweenFluyerKeyConverter.emplace();
    // The empty description keeps the amount line hidden during the show.
    PlayCard(sprite, from, {m_TweenFluyerKeyConverter->GetKey(rewardType, rewardSubType), titleText, true, false, rewardSubType == RewardsConstants::HardCurrency, {}});
}

// Uses the booster key whatever the sprite shows, so the reward goes to the boosters' target.
void TweenFluyer::PlayRouletteReward(const std::string& sprite, engine::Vector3 from) {
    PlayCard(sprite, from, {RewardsConstants::BoosterRewardType, m_RouletteTitle, false, true, false, {}});
}

void TweenFluyer::PlayCard(const std::string& sprite, engine::Vector3 from, const Play& play) {
    engine::GameObject* target = GetTransformByReward(play.key);
    engine::Ref<TweenFluyer> self(this);
    StopAnimation();
    // Finish still runs here, so OnEndTween is raised and whoever waits for it can go on. The exit
    // is not locked on this path and OnCloseWindow is not raised.
    if (!target) {
        // Nowhere to fly: the pop-up only waits a moment and goes.
        m_Sequence = Sequence::Create();
        m_Sequence->SetTarget(this);
        m_Sequence->AppendInterval(0.5f);
        m_Sequence->AppendCallback([self] {
            if (self) self->Finish(false);
        });
        m_Sequence->Play();
        return;
    }
    // Comes before the new content and position, because it also puts the flyer's scale back to 1,
    // which CanvasUnit and the tweens below start from.
    SetDefault();
    OnLockExitChange.Invoke(true);
    if (icon) {
        icon->sprite = sprite;
        icon->preserveAspect = true;
    }
    if (title) title->SetText(play.title);
    if (m_Description) m_Description->SetText(play.description);
    GetGameObject()->SetActive(true);
    GetGameObject()->SetPosition(from);
    ScreenHelpers::SetShown(backGround, true);

    // Copied out because the callbacks run long after `play`, often a temporary of the caller, is
    // gone.
    const bool hard = play.pingHard;
    const bool resetAtEnd = play.resetAtEnd;
    // Without a middle point the flyer hops on the spot where it started.
    const engine::Vector3 middle = targetPosition ? targetPosition->GetPosition() : from;
    engine::GameObject* flyer = GetGameObject();
    auto s = Sequence::Create();
    s->SetTarget(this);
    // The steps follow one another: the hop with the darkening back, the growth with the title,
    // the rings with the turning shine, and then the flight. Joined tweens run beside the step
    // before them.
    s->Append(Jump(flyer, middle, kJumpHeight * CanvasUnit(), 0.2f));
    if (backGround) s->Join(Fade(backGround.Get(), 0.7f, 0.2f));
    const bool described = !play.description.empty();
    s->AppendCallback([self, described] {
        if (!self) return;
        ScreenHelpers::SetShown(self->title, true);
        ScreenHelpers::SetShown(self->m_Description, described);
        self->StartShine();
    });
    s->Append(H::TweenDoScale(flyer, 1.5f, 0.3f));
    if (title) s->Join(H::TweenDoScale(title->GetGameObject(), 1.0f, 0.5f));
    if (play.earlyUnlock)
        s->AppendCallback([self] {
            if (self) self->OnLockExitChange.Invoke(false);
        });
    s->Append(CircleTween(0.6f));
    if (shine) s->Join(H::TweenDOLocalRotate(shine->GetGameObject(), {0, 0, -20}, 2.5f)->SetEase(Ease::Linear));
    s->AppendCallback([self] {
        if (self) self->EndShow(true);
    });
    if (backGround) s->Append(Fade(backGround.Get(), 0, 0.1f));
    engine::Ref<engine::GameObject> end(target);
    // The target's position is read now, so a target that moves during the show is not followed.
    auto fly = H::TweenDOMove(flyer, target->GetPosition(), 1.0f)->SetEase(Ease::InQuad);
    // The flight shares its step with the fading back; without a back it needs a step of its own.
    if (backGround) s->Join(fly);
    else s->Append(fly);
    s->Join(H::TweenDoScale(flyer, 0.4f, 1.0f)->SetEase(Ease::InQuad));
    s->AppendCallback([self, hard, resetAtEnd] {
        if (!self) return;
        self->Finish(hard);
        // Finish has already hidden the flyer, so the jump back to full scale is not seen. Without
        // the reset it stays small at the target until the next play calls SetDefault.
        if (resetAtEnd) self->SetDefault();
    });
    m_Sequence = s;
    s->Play();
}

// A card without an icon still plays, with an empty sprite name.
void TweenFluyer::PlayAnimation(const ShopCardBoost& card) {
    PlayBoosterReward(card.icon ? card.icon->sprite : std::string(), card.GetGameObject()->GetPosition(), false);
}

void TweenFluyer::PlayBoosterReward(const std::string& sprite, engine::Vector3 from, bool superBooster) {
    StopAnimation();
    SetDefault();
    OnLockExitChange.Invoke(true);
    ui::Image* picture = icon.Get();
    if (picture) {
        picture->sprite = sprite;
        picture->preserveAspect = true;
    }
    // The icon itself flies in this variant, so its place and scale within the flyer are noted
    // before the tweens move it and restored in the last callback.
    const engine::Vector3 iconPosition = picture ? picture->GetGameObject()->localPosition : engine::Vector3{};
    const engine::Vector3 iconScale = picture ? picture->GetGameObject()->localScale : engine::Vector3::One();
    engine::GameObject* flyer = GetGameObject();
    flyer->SetActive(true);
    flyer->SetPosition(from);
    ScreenHelpers::SetShown(backGround, true);
    // Overrides the start point: `from` counts just when no middle point is set.
    if (targetPosition) flyer->SetPosition(targetPosition->GetPosition());
    engine::GameObject* target = GetTransformByReward(RewardsConstants::BoosterRewardType);
    engine::Ref<TweenFluyer> self(this);
    auto s = Sequence::Create();
    s->SetTarget(this);
    // SetDefault has left the scale at 1, so this tween and the next one to 1 set the pace and do
    // not change the size.
    s->Append(H::TweenDoScale(flyer, 1.0f, 0.2f));
    if (backGround) s->Join(Fade(backGround.Get(), 0.7f, 0.2f));
    s->AppendCallback([self] {
        if (!self) return;
        self->StartShine();
    });
    s->Append(H::TweenDoScale(flyer, 1.0f, 0.3f));
    if (title) s->Join(H::TweenDoScale(title->GetGameObject(), 1.0f, 0.5f));
    // The rings run beside the title's growth here, whereas PlayCard starts them after it.
    s->Join(CircleTween(0.6f));
    if (shine) s->Join(H::TweenDOLocalRotate(shine->GetGameObject(), {0, 0, -20}, 2.5f)->SetEase(Ease::Linear));
    s->AppendCallback([self] {
        if (self) self->EndShow(false);
    });
    if (backGround) s->Append(Fade(backGround.Get(), 0, 0.1f));
    // Without a target the icon stays in place, and the run ends once the steps above are over.
    if (picture && target) {
        auto fly = H::TweenDOMove(picture->GetGameObject(), target->GetPosition(), 1.0f)->SetEase(Ease::InQuad);
        if (backGround) s->Join(fly);
        else s->Append(fly);
        s->Join(H::TweenDoScale(picture->GetGameObject(), 0.4f, 1.0f)->SetEase(Ease::InQuad));
    }
    engine::Ref<ui::Image> iconRef(picture);
    s->AppendCallback([self, iconRef, iconPosition, iconScale, superBooster] {
        if (!self) return;
        self->Finish(false);
        if (superBooster) self->SetDefault();
        // Done after Finish has hidden the flyer, so the icon is not seen snapping back from the
        // target.
        if (iconRef) {
            iconRef->GetGameObject()->localPosition = iconPosition;
            iconRef->GetGameObject()->localScale = iconScale;
        }
    });
    m_Sequence = s;
    s->Play();
}
