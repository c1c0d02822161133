/*
 * Runs the booster card through three animations, each kept in its own handle so that it can be
 * killed alone. PlayShowTween puts the card at a start position and grows it towards its anchor
 * origin while the backdrop darkens. PlayActivateTween shrinks the card, flies the booster to its
 * slot and ends in StartIdle, which pulses the slot. The two Build methods set their start poses
 * at once and return a sequence; the Play methods store it. The caller's callback waits in
 * OnActivateCallback until the flight lands.
 */
#include "screens/Boosters/ActivateBoosterTween.h"

#include "core/Tweens/TweenHelper.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"
#include "screens/Common/ScreenHelpers.h"
#include "screens/Tweens/Fades.h"

using tween::Ease;
using tween::Sequence;
using H = TweenHelper;
using TweenAnimations::Fade;

void ActivateBoosterTween::OnDestroy() {
    ScreenHelpers::Kill(m_ShowTween);
    ScreenHelpers::Kill(m_FlyTween);
    ScreenHelpers::Kill(m_IdleTween);
}

// `d` stretches the card's own movement, while the description texts keep fixed times. Without a
// card the sequence comes back empty, so the caller can append it unchecked.
tween::TweenPtr ActivateBoosterTween::BuildCardShow(float d) {
    auto sequence = Sequence::Create();
    engine::GameObject* card = m_CardTransform.Get();
    if (!card) return sequence;
    // The start pose is written directly, not tweened, because an earlier activation leaves the
    // card scaled to 0, its booster hidden and the activate panel shown.
    card->localScale = {0.27f, 0.27f, 1};
    card->localRotation = 0;
    if (auto* onCard = m_BoosterOnCard.Get()) {
        onCard->localScale = {2.3f, 2.3f, 1};
        if (auto* rect = ScreenHelpers::RectOf(m_BoosterOnCard)) rect->SetAnchoredPosition({0, 30});
        onCard->SetActive(true);
    }
    if (m_BlueCard) m_BlueCard->alpha = 1;
    if (m_BoosterFly) m_BoosterFly->SetActive(false);
    if (m_ActivatePanel) m_ActivatePanel->SetActive(false);
    card->SetActive(true);
    // The card's side decides the tilt: right of centre gives 1 and a turn to -10 degrees,
    // otherwise -1 and +10. It is read while building, so PlayShowTween has to move the card
    // first.
    const float s = ScreenHelpers::RectOf(m_CardTransform) && ScreenHelpers::RectOf(m_CardTransform)->GetAnchoredPosition().x > 0 ? 1.f : -1.f;
    // A flat card: the swing is a tilt around its face.
    sequence->Append(H::TweenDOLocalRotate(card, {0, 0, -10 * s}, 0.17f * d)->SetEase(Ease::InOutSine));
    // The swing lasts 0.17 + 0.33 = 0.5 at `d` 1; the tweens inserted at 0 run beside it and end
    // by 0.42.
    sequence->Append(H::TweenDOLocalRotate(card, {0, 0, 0}, 0.33f * d)->SetEase(Ease::InOutSine));
    if (auto* rect = ScreenHelpers::RectOf(m_CardTransform)) sequence->Insert(0, H::TweenDOAnchorPos(rect, {0, 0}, 0.42f * d)->SetEase(Ease::InOutSine));
    sequence->Insert(0, H::TweenDoScale(card, 1.0f, 0.42f * d)->SetEase(Ease::InQuad));
    if (m_BlueCard) sequence->Insert(0, Fade(m_BlueCard.Get(), 0.0f, 0.4f * d)->SetEase(Ease::InSine));
    if (auto* onCard = m_BoosterOnCard.Get()) {
        if (auto* rect = ScreenHelpers::RectOf(m_BoosterOnCard)) sequence->Insert(0, H::TweenDOAnchorPos(rect, {0, 175}, 0.42f * d)->SetEase(Ease::InOutSine));
        sequence->Insert(0, H::TweenDoScale(onCard, 1.0f, 0.42f * d)->SetEase(Ease::InOutSine));
    }
    for (std::size_t i = 0; i < m_DescriptionsOnCard.size(); ++i) {
        engine::GameObject* text = m_DescriptionsOnCard[i].Get();
        if (!text) continue;
        text->localScale = {0, 0, 1};
        // The texts pop in one after another: index 2 starts at 0.25 + 0.30 = 0.55 and is full
        // size at 0.85. An empty entry still uses up its turn.
        sequence->Insert(0.25f + 0.15f * static_cast<float>(i), H::TweenDoScale(text, 1.0f, 0.3f)->SetEase(Ease::OutBack));
    }
    return sequence;
}

void ActivateBoosterTween::PlayShowTween(engine::Vector3 startPos) {
    ScreenHelpers::Kill(m_IdleTween);
    ScreenHelpers::Kill(m_ShowTween);
    if (m_CardTransform) {
        const engine::Vector3 here = m_CardTransform->GetPosition();
        // Only x and y come from the caller; the card keeps its own depth.
        m_CardTransform->SetPosition({startPos.x, startPos.y, here.z});
    }
    auto sequence = Sequence::Create();
    sequence->Append(BuildCardShow(1));
    if (m_BackImage) {
        m_BackImage->GetGameObject()->SetActive(true);
        sequence->Join(Fade(m_BackImage.Get(), 0.7f, 0.3f)->SetEase(Ease::InOutSine));
    }
    m_ShowTween = sequence;
}

tween::TweenPtr ActivateBoosterTween::BuildFlight(float d) {
    auto sequence = Sequence::Create();
    engine::GameObject* fly = m_BoosterFly.Get();
    if (!fly || !m_BoosterActivated) return sequence;
    // This place and scale are where BuildCardShow leaves the booster on the card, so one can
    // replace the other without a jump. It must be set before `from` is read below.
    if (auto* rect = ScreenHelpers::RectOf(m_BoosterFly)) rect->SetAnchoredPosition({0, 175});
    fly->localScale = {1, 1, 1};
    if (m_BoosterOnCard) m_BoosterOnCard->SetActive(false);
    fly->SetActive(true);
    const engine::Vector3 target = m_BoosterActivated->GetPosition();
    const engine::Vector3 from = fly->GetPosition();
    // Canvas units to world units, for the swing out of the card.
    float unit = 1;
    // A rect 200 wide on the canvas and 2 wide in the world gives 0.01, so the 400 units of the
    // side swing become 4. Without a usable width the factor stays 1.
    if (auto* rect = ScreenHelpers::RectOf(m_BoosterFly); rect && rect->GetRect().size().x > 0)
        unit = rect->GetWorldRect().size().x / rect->GetRect().size().x;
    // Out to the side first, then in to the slot, while it swells and shrinks.
    auto x = Sequence::Create();
    x->Append(H::TweenDOMoveX(fly, from.x + 400 * unit, d / 2)->SetEase(Ease::InOutSine));
    x->Join(H::TweenDoScale(fly, 1.5f, d / 2));
    x->Append(H::TweenDOMoveX(fly, target.x, d / 2)->SetEase(Ease::InOutSine));
    x->Join(H::TweenDoScale(fly, 0.7f, d / 2));
    engine::Ref<ActivateBoosterTween> self(this);
    x->AppendCallback([self] {
        if (!self) return;
        if (self->m_BoosterFly) self->m_BoosterFly->SetActive(false);
        if (self->m_ActivatePanel) self->m_ActivatePanel->SetActive(true);
        if (self->OnActivateCallback) {
            // Taken out and cleared before the call, so it runs once and a callback that assigns a
            // new one does not have it wiped.
            auto callback = std::move(self->OnActivateCallback);
            self->OnActivateCallback = nullptr;
            callback();
        }
    });
    engine::GameObject* slot = m_BoosterActivated.Get();
    // The slot's bounce follows the landing and ends at scale 1, the scale from which StartIdle
    // begins.
    x->Append(H::TweenDoScale(slot, 1.4f, 0.16f)->SetEase(Ease::InOutSine));
    x->Append(H::TweenDoScale(slot, 0.95f, 0.25f)->SetEase(Ease::InOutSine));
    x->Append(H::TweenDoScale(slot, 1.0f, 0.17f)->SetEase(Ease::InOutSine));
    x->AppendCallback([self] {
        if (self) self->StartIdle();
    });
    auto y = Sequence::Create();
    // Height has its own timing: with `d` 0.7 it rises for 0.175 and falls for 0.525, while x
    // spends 0.35 on each half. Both arrive at 0.7, which bends the path into an arc.
    y->Append(H::TweenDOMoveY(fly, from.y + 350 * unit, d / 4)->SetEase(Ease::InOutSine));
    y->Append(H::TweenDOMoveY(fly, target.y, 3 * d / 4)->SetEase(Ease::InSine));
    sequence->Append(x);
    sequence->Join(y);
    // The pause keeps the sequence playing, and so IsFlying true, for one more second after the
    // bounce.
    sequence->AppendInterval(1);
    return sequence;
}

void ActivateBoosterTween::PlayActivateTween(std::function<void()> onCallback) {
    // Tested before the callback is stored, so a second tap in flight cannot replace the one still
    // waiting.
    if (IsFlying()) return;
    OnActivateCallback = std::move(onCallback);
    ScreenHelpers::Kill(m_FlyTween);
    ScreenHelpers::Kill(m_IdleTween);
    auto sequence = Sequence::Create();
    sequence->Append(BuildFlight(0.7f));
    if (m_CardTransform) sequence->Join(H::TweenDoScale(m_CardTransform.Get(), 0.0f, 0.42f)->SetEase(Ease::InBack));
    if (m_BackImage) sequence->Insert(0.2f, Fade(m_BackImage.Get(), 0.0f, 0.6f)->SetEase(Ease::InOutSine));
    m_FlyTween = sequence;
}

void ActivateBoosterTween::StartIdle() {
    ScreenHelpers::Kill(m_IdleTween);
    if (!m_BoosterActivated) return;
    // A killed pulse can leave the slot partly grown; without this reset the next one would swing
    // between the wrong sizes.
    m_BoosterActivated->localScale = {1, 1, 1};
    m_IdleTween = H::TweenDoScale(m_BoosterActivated.Get(), 1.1f, 1.0f)->SetEase(Ease::InOutSine)->SetLoops(-1, tween::LoopType::Yoyo);
}
