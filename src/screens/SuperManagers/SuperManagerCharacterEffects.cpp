/*
 * Builds the tween sequences behind the golem's crystal, the scientist's shot, the lamp and the
 * falling flake, and switches the dragon's and the scientist's props on and off. The helpers at
 * the top make one tween each, and the methods lay them on a sequence's timeline by start time.
 * Tween lambdas capture object references and copied values rather than the component itself. Each
 * player keeps its running sequence or tweens in a member, kills the earlier run before starting
 * anew, and kills it again when destroyed or disabled, since an endless loop has no end of its
 * own.
 */
#include "screens/SuperManagers/SuperManagerCharacterEffects.h"

#include "core/RandomSource.h"
#include "platform/tween/Tween.h"
#include "screens/SuperManagers/SuperManagerTweens.h"

using tween::Ease;
using tween::Tween;
using tween::TweenPtr;
using SuperManagerTweens::WorldAxisTo;

namespace {

// Blends all four channels with one progress value from 0 to 1. The starting colour is read in
// OnStart, not when the tween is built, because Transition builds its tweens before its first
// callback has set the crystal. For red going from 1 to 0.25, t = 0.5 gives 1 + (0.25 - 1) * 0.5 =
// 0.625.
TweenPtr ColorTo(engine::Ref<ui::SpriteRenderer> renderer, ui::Color to, float seconds, Ease ease) {
    // Shared, so that what OnStart writes is what the update lambda reads.
    auto from = std::make_shared<ui::Color>();
    return Tween::Float(0, 1, seconds, [renderer, from, to](float t) {
               if (renderer)
                   renderer->color = {from->r + (to.r - from->r) * t, from->g + (to.g - from->g) * t, from->b + (to.b - from->b) * t,
                                      from->a + (to.a - from->a) * t};
           })
        ->OnStart([renderer, from] {
            if (renderer) *from = renderer->color;
        })
        ->SetEase(ease);
}

// Writes only the alpha, so the red, green and blue set by Transition's callback stay as they are.
// A lost renderer reads as 0 and is not written.
TweenPtr AlphaTo(engine::Ref<ui::SpriteRenderer> renderer, float to, float seconds, Ease ease) {
    return Tween::To<float>([renderer] { return renderer ? renderer->color.a : 0.f; }, [renderer](float a) {
        if (renderer) renderer->color.a = a;
    }, to, seconds)->SetEase(ease);
}

// One axis of the local position (0 = x, 1 = y).
TweenPtr LocalTo(engine::Ref<engine::GameObject> object, int axis, float to, float seconds, Ease ease) {
    return Tween::To<float>([object, axis] { return object ? (axis == 0 ? object->localPosition.x : object->localPosition.y) : 0.f; },
                            [object, axis](float v) {
                                if (object) (axis == 0 ? object->localPosition.x : object->localPosition.y) = v;
                            },
                            to, seconds)
        ->SetEase(ease);
}

}  // namespace

// ---------------------------------------------------------------- golem

void SuperManagerGolemCrystalAnimation::ResetColor() {
    // Repaints the stone alone; a colour tween still running would write over it on its next
    // update.
    if (m_Crystal) m_Crystal->color = m_ElementalColor;
}

// One colour step of 1.5 s, a length set by the glow: the stone blends in 0.8 s, the glare crosses
// in 1 s, and the glow takes 0.5 s to rise and 1 s to fade. Colours are copied here, so changing
// the fields later does not alter a round already built.
std::shared_ptr<tween::Sequence> SuperManagerGolemCrystalAnimation::Transition(ui::Color from, ui::Color to) {
    const auto crystal = m_Crystal, glow = m_Glow, glare = m_Glare;
    const ui::Color glareColor = m_GlareColor;
    auto seq = tween::Sequence::Create();
    // Sets the start state each time the step begins, so a looping round does not depend on where
    // the previous one left the sprites.
    seq->AppendCallback([crystal, glow, glare, from, to, glareColor] {
        if (crystal) crystal->color = from;
        if (glow) glow->color = {to.r, to.g, to.b, 0};
        if (glare) {
            glare->color = glareColor;
            glare->GetGameObject()->localPosition = {-0.35f, -0.35f, 0};
        }
    });
    seq->Insert(0, ColorTo(crystal, to, 0.8f, Ease::InOutSine));
    // The glow effect alongside: 1.5 s.
    auto glowSeq = tween::Sequence::Create();
    glowSeq->Append(AlphaTo(glow, 1, 0.5f, Ease::InOutSine));
    glowSeq->Append(AlphaTo(glow, 0, 1, Ease::InOutSine));
    seq->Insert(0, glowSeq);
    if (glare) {
        const engine::Ref<engine::GameObject> glareObject(glare->GetGameObject());
        // Equal moves on both axes over the same second slide the glare along a diagonal.
        seq->Insert(0, LocalTo(glareObject, 0, 0.35f, 1, Ease::InOutSine));
        seq->Insert(0, LocalTo(glareObject, 1, 0.35f, 1, Ease::InOutSine));
        // Two yoyo loops of 0.5 s fill the same 1 s as the slide.
        seq->Insert(0, AlphaTo(glare, 1, 0.5f, Ease::InOutSine)->SetLoops(2, tween::LoopType::Yoyo));
    }
    return seq;
}

// The first step ends at 1.5 s, which leaves a rest of 1 s before the second starts at 2.5 s.
void SuperManagerGolemCrystalAnimation::PlayTwoColorsSeq(ui::Color otherColor) {
    StopColorsSeq();
    auto seq = tween::Sequence::Create();
    seq->Insert(0, Transition(m_ElementalColor, otherColor));
    seq->Insert(2.5f, Transition(otherColor, m_ElementalColor));
    seq->AppendInterval(1);  // the second step's 1.5 s end at 4 s; the round is 5 s
    seq->SetLoops(-1);
    m_MainSeq = seq;
}

void SuperManagerGolemCrystalAnimation::PlayThreeColorsSeq() {
    StopColorsSeq();
    auto seq = tween::Sequence::Create();
    seq->Insert(0, Transition(m_Red, m_Blue));
    seq->Insert(2.5f, Transition(m_Blue, m_Green));
    // The blue-to-green step lasts 3.5 s: a pause of 2 s after its 1.5 s.
    seq->Insert(6, Transition(m_Green, m_Red));
    // The last step ends at 6 + 1.5 = 7.5 s, and this rest brings the round to 8.5 s.
    seq->AppendInterval(1);
    seq->SetLoops(-1);
    m_MainSeq = seq;
}

// Both players call this first, so at most one round drives the crystal. With the pointer dropped,
// a second call does nothing.
void SuperManagerGolemCrystalAnimation::StopColorsSeq() {
    if (m_MainSeq) m_MainSeq->Kill();
    m_MainSeq.reset();
}

// ---------------------------------------------------------------- scientist

void SuperManagerScientistAttackAnimation::Init(ui::ParticleSystem* effect) {
    // The landing effect and the landing place both come from the one argument. Null empties both,
    // and the end position then falls back to the start position.
    m_EndEffect = engine::Ref<ui::ParticleSystem>(effect);
    m_EndPos = engine::Ref<engine::GameObject>(effect ? effect->GetGameObject() : nullptr);
}

void SuperManagerScientistAttackAnimation::OnDestroy() {
    if (m_MainSeq) m_MainSeq->Kill();
}

void SuperManagerScientistAttackAnimation::PlayAttackAnimation(std::function<void()> callback) {
    // A new shot replaces the one in flight, since both would move the same projectile.
    if (m_MainSeq) m_MainSeq->Kill();
    static RandomSource random;
    // How far the ball swings out, drawn anew for each shot: with r = 3 it is sent 3 to the left
    // and 3 up from the start before it heads for the end.
    const float r = random.Range(2.f, 4.f);
    const auto projectile = m_Projectile, start = m_StartPos, end = m_EndPos;
    const auto startEffect = m_StartEffect, endEffect = m_EndEffect;
    auto startX = [start] { return start ? start->GetPosition().x : 0.f; };
    auto startY = [start] { return start ? start->GetPosition().y : 0.f; };
    auto endX = [end, startX] { return end ? end->GetPosition().x : startX(); };
    auto endY = [end, startY] { return end ? end->GetPosition().y : startY(); };
    auto seq = tween::Sequence::Create();
    seq->AppendCallback([projectile, start, startEffect] {
        if (projectile && start) {
            // Placed before it is shown, so it does not flash where the last shot ended.
            projectile->SetPosition(start->GetPosition());
            projectile->SetActive(true);
        }
        if (start) start->localPosition = {};
        if (startEffect) startEffect->Play();
    });
    auto x = tween::Sequence::Create();
    // The x legs take 0.16 + 0.32 + 0.32 s and the y legs 0.32 + 0.48 s. Both add up to 0.8 s, so
    // the ball arrives on both axes at once; a change to one axis needs a matching change to the
    // other.
    x->Append(WorldAxisTo(projectile, 0, [startX, r] { return startX() - r; }, 0.16f, Ease::InOutSine));
    x->Append(WorldAxisTo(projectile, 0, [startX] { return startX() - 1; }, 0.32f, Ease::InOutSine));
    x->Append(WorldAxisTo(projectile, 0, endX, 0.32f, Ease::InOutSine));
    seq->Insert(0, x);
    auto y = tween::Sequence::Create();
    y->Append(WorldAxisTo(projectile, 1, [startY, r] { return startY() + r; }, 0.32f, Ease::InOutSine));
    y->Append(WorldAxisTo(projectile, 1, endY, 0.48f, Ease::InOutSine));
    seq->Insert(0, y);
    // The holder of the ball recoils.
    auto recoil = tween::Sequence::Create();
    // The 0.1 s back and 0.2 s forth end well before the ball lands, so the recoil does not
    // lengthen the shot.
    recoil->Append(LocalTo(start, 0, -0.25f, 0.1f, Ease::InOutSine));
    recoil->Append(LocalTo(start, 0, 0, 0.2f, Ease::InOutSine));
    seq->Insert(0, recoil);
    // The callback comes last, after the landing effect has started and the ball is hidden.
    seq->OnComplete([projectile, start, endEffect, callback] {
        if (start) start->localPosition = {};
        if (endEffect) endEffect->Play();
        if (projectile) projectile->SetActive(false);
        if (callback) callback();
    });
    m_MainSeq = seq;
}

// ---------------------------------------------------------------- switches

void UniqueAnimationManagerDragon::ActivateAnimation() {
    if (m_FireHand) m_FireHand->GetGameObject()->SetActive(true);
}
void UniqueAnimationManagerDragon::DeactivateAnimation() {
    if (m_FireHand) m_FireHand->GetGameObject()->SetActive(false);
}
// The reverse of the dragon: activation hides the orb and deactivation brings it back.
void UniqueAnimationManagerScientist::ActivateAnimation() {
    if (m_StaticOrb) m_StaticOrb->GetGameObject()->SetActive(false);
}
void UniqueAnimationManagerScientist::DeactivateAnimation() {
    if (m_StaticOrb) m_StaticOrb->GetGameObject()->SetActive(true);
}

// ---------------------------------------------------------------- scenery

void LampAnimation::Kill() {
    if (tween_x) tween_x->Kill();
    if (tween_y) tween_y->Kill();
    tween_x.reset();
    tween_y.reset();
}

void LampAnimation::Start() {
    // Clears an earlier pair first, so that two endless loops do not fight over one scale.
    Kill();
    GetGameObject()->localScale = {min_size.x, min_size.y, 0};
    const engine::Ref<engine::GameObject> self(GetGameObject());
    // Width and height run as separate loops with their own time and easing. With times of 1 and 2
    // s a full swing lasts 2 and 4 s, so they line up again every 4 s.
    tween_x = Tween::To<float>([self] { return self ? self->localScale.x : 0.f; }, [self](float v) {
        if (self) self->localScale.x = v;
    }, max_size.x, scale_time.x)->SetEase(easy_x)->SetLoops(-1, tween::LoopType::Yoyo);
    tween_y = Tween::To<float>([self] { return self ? self->localScale.y : 0.f; }, [self](float v) {
        if (self) self->localScale.y = v;
    }, max_size.y, scale_time.y)->SetEase(easy_y)->SetLoops(-1, tween::LoopType::Yoyo);
}

void LampAnimation::OnDisable() { Kill(); }

void SnowFaling::OnEnable() {
    if (!sprite) return;
    if (m_Seq) m_Seq->Kill();
    startPosition = sprite->localPosition;
    const auto flake = sprite, end = endPosition;
    // Home is kept in local space, while the end of the fall is read in world space.
    const engine::Vector3 home = startPosition;
    auto seq = tween::Sequence::Create();
    seq->AppendCallback([flake, home] {
        if (flake) flake->localPosition = home;
    });
    seq->Append(WorldAxisTo(flake, 0, [end, flake] { return end ? end->GetPosition().x : flake->GetPosition().x; }, timeTween, Ease::Linear));
    // Joined to the x move with the same time and linear easing, so the flake follows a straight
    // line.
    seq->Join(WorldAxisTo(flake, 1, [end, flake] { return end ? end->GetPosition().y : flake->GetPosition().y; }, timeTween, Ease::Linear));
    seq->AppendCallback([flake, home] {
        if (flake) flake->localPosition = home;
    });
    seq->SetLoops(-1);
    m_Seq = seq;
}

void SnowFaling::OnDisable() {
    if (m_Seq) m_Seq->Kill();
    m_Seq.reset();
}
