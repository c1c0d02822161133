/*
 * Builds the tween sequences of two celebrations: the unveiling of a new manager and the fragments
 * that merge into a star. Both follow one pattern: kill the running sequence, set the start state
 * in a callback at time 0, place the steps at absolute seconds, and write the exact end state on
 * completion. The steps hold Refs and test them, because a sequence can outlive the objects it
 * moves. PlayAnimation first fills the window for one manager and then starts the reveal;
 * CloseWindow ends it and tells the listeners.
 */
#include "screens/SuperManagers/SuperManagerReveals.h"

#include <algorithm>

#include "core/RandomSource.h"
#include "core/TextLocalizer.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "screens/Briefcases/BriefcaseTweens.h"
#include "screens/SuperManagers/SuperManagerTweens.h"
#include "supermanagers/SuperManager.h"
#include "supermanagers/SuperManagersController.h"

using tween::Ease;
using tween::Tween;
using tween::TweenPtr;
using SuperManagerTweens::WorldAxisTo;

namespace {

// One generator shared by all plays and built on first use, so a second play continues the random
// stream and scatters the pieces differently.
RandomSource& RevealRandom() {
    static RandomSource random;
    return random;
}

// The target is an absolute rotation, not a turn to add. If the object is gone, reading gives 0
// and writing does nothing, so the tween can run on harmlessly.
TweenPtr Rotate(engine::Ref<engine::GameObject> object, float to, float seconds, Ease ease = Ease::Linear) {
    return Tween::To<float>([object] { return object ? object->localRotation : 0.f; }, [object](float r) {
        if (object) object->localRotation = r;
    }, to, seconds)->SetEase(ease);
}

// Takes a function instead of a point, so the target is not fixed while the sequence is being
// built. Both axes run side by side from 0, and z is left as it is.
TweenPtr Move(engine::Ref<engine::GameObject> object, std::function<engine::Vector3()> to, float seconds, Ease ease) {
    auto seq = tween::Sequence::Create();
    seq->Insert(0, WorldAxisTo(object, 0, [to] { return to().x; }, seconds, ease));
    seq->Insert(0, WorldAxisTo(object, 1, [to] { return to().y; }, seconds, ease));
    return seq;
}

// A missing anchor counts as the world origin.
engine::Vector3 WorldOf(const engine::Ref<engine::GameObject>& object) { return object ? object->GetPosition() : engine::Vector3{}; }

}  // namespace

// ---------------------------------------------------------------- group badge

void TypeUpGradeManager::SetSetting(ProductionGroup group) {
    // Clamped while still signed: -1 becomes 0, whereas converting it to size_t first would give a
    // huge index. A group of 5 reads entry 2. The sprite and the text key share the index, so both
    // arrays must keep the same order.
    const auto index = static_cast<std::size_t>(std::clamp(static_cast<int>(group), 0, 2));
    if (m_Icon) m_Icon->sprite = m_TypeManagerSprits[index];
    if (m_Text) m_Text->SetText(TextLocalizer::Localize(m_TypeKeyLocalize[index]));
}

void TypeUpGradeManager::ChangTextMaterial(ui::Color material) {
    if (m_Text) m_Text->color = material;
}

// ---------------------------------------------------------------- unlock window

void UnlockSuperManagerAnimation::KillMainSeq() {
    if (m_MainSeq) m_MainSeq->Kill();
    m_MainSeq.reset();
}

void UnlockSuperManagerAnimation::PlayAnimation(const SuperManager& superManager, const std::string& image) {
    engine::Ref<UnlockSuperManagerAnimation> self(this);
    if (m_ButtonClose) {
        // The window is reused for each reveal. Without this, the second reveal would leave two
        // listeners on the button, and one click would close twice and raise OnAnimationStop
        // twice.
        m_ButtonClose->onClick.RemoveAllListeners();
        m_ButtonClose->onClick.AddListener([self] {
            if (self) self->CloseWindow();
        });
    }
    const SuperManagerConfig& config = superManager.ManagerConfig();
    const ManagerRarity rarity = config.m_Rarity;
    // Matched by the rarity field, so the order in the scene is free. A rarity without an entry
    // leaves the colours as they are.
    auto colors = std::find_if(m_ColorsInfo.begin(), m_ColorsInfo.end(), [rarity](const auto& c) { return c.ManagerRarity == rarity; });
    if (m_Character) m_Character->sprite = image;
    Show(false, true);
    if (colors != m_ColorsInfo.end()) {
        if (m_Header) m_Header->color = colors->HeaderColor;
        if (m_Bottom) m_Bottom->color = colors->BottomColor;
        if (m_ShinerImage) m_ShinerImage->color = colors->ShinerColor;
        if (m_GlowImage) m_GlowImage->color = colors->GlowColor;
        if (m_BackImage) m_BackImage->color = colors->BackColor;
        if (m_Rarity) m_Rarity->sprite = colors->RankSprite;
        for (const auto& gradient : m_Gradients)
            if (gradient) {
                gradient->m_Color1 = colors->TopGradiendColor;
                gradient->m_Color2 = colors->BottomGradiendColor;
            }
    }
    if (m_TextName) m_TextName->SetText(config.m_ManagerName);
    if (m_TextRarity) m_TextRarity->SetText(TextLocalizer::Localize("Managers_Type_" + ToString(rarity)));
    // A separate table from the window colours; the name and the group badge take the same font
    // colour from it.
    auto material = std::find_if(m_MaterialText.begin(), m_MaterialText.end(), [rarity](const auto& m) { return m.ManagerRarity == rarity; });
    if (material != m_MaterialText.end() && m_TextName) m_TextName->color = material->MaterialText;
    if (m_TypeUpGradeManager) {
        m_TypeUpGradeManager->SetSetting(config.m_ProductionGroup);
        if (material != m_MaterialText.end()) m_TypeUpGradeManager->ChangTextMaterial(material->MaterialText);
    }
    // Only the first active effect is shown. With no controller or no effect the text is cleared,
    // so the previous manager's description does not stay.
    if (m_TextDescription) {
        std::vector<std::string> texts;
        if (auto* controller = SuperManagersController::Instance()) texts = controller->GetActiveEffectDescription(&superManager);
        m_TextDescription->SetText(texts.empty() ? std::string() : texts.front());
    }
    PlayUnlockSuperManagerAnimation();
}

// For two seconds the character is a black silhouette under a growing glow; at 2 s it is lit and
// the stars start, and from 3 s the panels pop in. It touches no texts or sprites, so it can
// replay what is already shown.
void UnlockSuperManagerAnimation::PlayUnlockSuperManagerAnimation() {
    KillMainSeq();
    engine::Ref<UnlockSuperManagerAnimation> self(this);
    auto seq = tween::Sequence::Create();
    // Added before the tweens, so that they start from these values: the glow, for example, rises
    // from alpha 0. Clearing the star effect removes particles left over from an earlier reveal.
    seq->AppendCallback([self] {
        if (!self) return;
        for (const auto& panel : self->m_Panels)
            if (panel) panel->localScale = {0, 0, 0};
        if (self->m_Character) self->m_Character->color = {0, 0, 0, 1};
        if (self->m_Glow) self->m_Glow->color = {1, 0.95f, 0.5f, 0};
        if (self->m_GlowScreen) self->m_GlowScreen->color = {1, 1, 1, 0};
        if (self->m_UpgradeEffect) self->m_UpgradeEffect->Play();
        if (self->m_StarEffect) self->m_StarEffect->Clear();
    });
    seq->Insert(0, BriefcaseTweens::Alpha(m_Glow, 1, 2, Ease::InOutSine));
    seq->InsertCallback(2, [self] {
        if (!self) return;
        if (self->m_Character) self->m_Character->color = {1, 1, 1, 1};
        if (self->m_UpgradeEffect) self->m_UpgradeEffect->Stop();
        if (self->m_StarEffect) self->m_StarEffect->Play();
    });
    seq->Insert(2, BriefcaseTweens::Alpha(m_Glow, 0, 1, Ease::InOutSine));
    // Starts at 1.5 s and lasts 0.5 s, so the flash peaks exactly at 2 s, when the character
    // changes from black to lit, and then fades until 3 s. Move these times together.
    seq->Insert(1.5f, BriefcaseTweens::Alpha(m_GlowScreen, 0.3f, 0.5f, Ease::InSine));
    seq->Insert(2, BriefcaseTweens::Alpha(m_GlowScreen, 0, 1, Ease::OutSine));
    // Panels start 0.1 s apart: the third (i = 2) starts at 3.2 s and is full size at 3.6 s.
    for (std::size_t i = 0; i < m_Panels.size(); ++i)
        seq->Insert(3 + 0.1f * static_cast<float>(i), BriefcaseTweens::Scale(m_Panels[i], 1, 0.4f, Ease::OutBack));
    seq->OnComplete([self] {
        if (!self) return;
        for (const auto& panel : self->m_Panels)
            if (panel) panel->localScale = {1, 1, 1};
        if (self->m_Character) self->m_Character->color = {1, 1, 1, 1};
        if (self->m_Glow) self->m_Glow->color.a = 0;
        if (self->m_GlowScreen) self->m_GlowScreen->color.a = 0;
    });
    seq->SetTarget(this);
    m_MainSeq = seq;
    seq->Play();
}

// The event fires as soon as closing is asked for, not when the window has finished closing.
// Whoever wants to show this window again has to wait for OnEndClose instead.
void UnlockSuperManagerAnimation::CloseWindow() {
    Close();
    KillMainSeq();
    OnAnimationStop.Invoke();
}

// ---------------------------------------------------------------- star upgrade

void UpgradeManagerAnimation::OnDestroy() {
    // The completion step runs its callback without testing this component, so killing the
    // sequence here is what keeps the callback from running after destruction.
    if (m_MainSeq) m_MainSeq->Kill();
}

void UpgradeManagerAnimation::PlayUpgradeManagerAnimationTest() {
    // Reuses the star and slot of the last real play. Before any such play both are empty, and the
    // call ends at the error below.
    PlayUpgradeManagerAnimation(nullptr, m_StarEndPos.Get(), m_Star.Get(), m_Fragments.empty() || !m_Fragments[0] ? "" : m_Fragments[0]->sprite);
}

// Three phases on one timeline: the fragments burst out, fly together, and the star grows and
// flies to its slot. The star's times are counted from `end`, which depends on the number of
// fragments.
void UpgradeManagerAnimation::PlayUpgradeManagerAnimation(std::function<void()> callback, engine::GameObject* position, engine::GameObject* star,
                                                          const std::string& piecesSprite) {
    for (const auto& fragment : m_Fragments)
        if (fragment) fragment->sprite = piecesSprite;
    m_StarEndPos = engine::Ref<engine::GameObject>(position);
    m_Star = engine::Ref<engine::GameObject>(star);
    if (m_MainSeq) m_MainSeq->Kill();
    m_MainSeq.reset();
    // Here the callback is dropped, and a play that was running has already been killed, so a
    // caller must not rely on being called back.
    if (!m_Star || !m_StarEndPos) {
        engine::Debug::LogError("UpgradeManagerAnimation >>> star or its slot is missing");
        return;
    }
    RandomSource& random = RevealRandom();
    engine::Ref<UpgradeManagerAnimation> self(this);
    const engine::Ref<engine::GameObject> starRef = m_Star, slot = m_StarEndPos, start = m_StarStartPos;
    auto seq = tween::Sequence::Create();
    // The star waits at scale 0, unseen, until the fragments have merged.
    seq->AppendCallback([self, starRef, start] {
        if (!self || !starRef) return;
        starRef->SetPosition(WorldOf(start));
        starRef->localScale = {0, 0, 0};
        starRef->localRotation = 0;
        if (self->m_BlackGround) self->m_BlackGround->SetActive(true);
    });
    // The burst.
    seq->Insert(0, BriefcaseTweens::Alpha(m_BlackScreen, 0.5f, 0.5f, Ease::InOutSine));
    for (const auto& fragment : m_Fragments) {
        if (!fragment) continue;
        const engine::Ref<engine::GameObject> piece(fragment->GetGameObject());
        const float size = random.Range(80.f, 120.f);
        // Drawn once per play and captured, so the target keeps the same offset however often its
        // function is asked.
        const float a = random.Range(-5.f, 5.f), b = random.Range(-5.f, 5.f);
        const engine::Ref<engine::GameObject> from = m_FragmentStartPos;
        seq->InsertCallback(0, [piece, size, from] {
            if (!piece) return;
            ui::GetOrAddRect(piece.Get())->SetSizeDelta({size, size});
            piece->SetPosition(WorldOf(from));
            piece->localRotation = 0;
            piece->localScale = {0, 0, 0};
            piece->SetActive(true);
        });
        // The burst's move, scale and turn take 0.35, 0.5 and 0.45 s, so all are over when the
        // flight starts at 0.5 s. A longer one would overlap the flight's tweens on the same
        // piece.
        seq->Insert(0, Move(piece, [from, a, b] { return WorldOf(from) + engine::Vector3{a, b, 0}; }, 0.35f, Ease::OutSine));
        seq->Insert(0, BriefcaseTweens::Chain({BriefcaseTweens::Scale(piece, 1.2f, 0.25f, Ease::InOutSine), BriefcaseTweens::Scale(piece, 1, 0.25f, Ease::InOutSine)}));
        seq->Insert(0, BriefcaseTweens::Chain({Rotate(piece, 10, 0.15f, Ease::InOutSine), Rotate(piece, 0, 0.3f, Ease::InOutSine)}));
    }
    // The flight into the slot's side.
    const float flight = 0.5f;
    // The glows need 1.5 s from the start of the flight, so the star comes no earlier than 2 s.
    // The last fragment is done at 0.5 + 0.1 * i + 0.9: up to seven fragments fit into the 2 s,
    // while an eighth (i = 7) moves `end` to 2.1.
    float end = flight + 1.5f;
    for (const auto& glow : m_Glows) seq->Insert(flight, BriefcaseTweens::Alpha(glow, 0.7f, 1.5f, Ease::InSine));
    for (std::size_t i = 0; i < m_Fragments.size(); ++i) {
        if (!m_Fragments[i]) continue;
        const engine::Ref<engine::GameObject> piece(m_Fragments[i]->GetGameObject());
        const float at = flight + 0.1f * static_cast<float>(i);
        const float a = random.Range(-1.f, 1.f), b = random.Range(-1.f, 1.f);
        const engine::Ref<engine::GameObject> to = m_FragmentEndPos;
        seq->Insert(at, Move(piece, [to, a, b] { return WorldOf(to) + engine::Vector3{a, b, 0}; }, 0.5f, Ease::InOutSine));
        seq->Insert(at, BriefcaseTweens::Chain({BriefcaseTweens::Scale(piece, 0.9f, 0.25f), BriefcaseTweens::Scale(piece, 1.2f, 0.4f, Ease::InOutSine), BriefcaseTweens::Scale(piece, 0, 0.25f, Ease::InSine)}));
        seq->Insert(at, BriefcaseTweens::Chain({Rotate(piece, -20, 0.25f), Rotate(piece, 20, 0.65f)}));
        // 0.9 s is the length of the scale and turn chains above; the move itself takes 0.5 s.
        // Keep it in step with them, or the star appears before the last piece has vanished.
        end = std::max(end, at + 0.9f);
    }
    seq->InsertCallback(end, [self] {
        if (self && self->m_StarEffect) self->m_StarEffect->Play();
    });
    // The star grows in, pauses, and flies to its slot.
    for (const auto& glow : m_Glows) seq->Insert(end, BriefcaseTweens::Alpha(glow, 0, 0.5f, Ease::OutSine));
    seq->Insert(end, BriefcaseTweens::Chain({BriefcaseTweens::Scale(starRef, 2.2f, 0.25f, Ease::InOutSine), BriefcaseTweens::Scale(starRef, 2, 0.2f, Ease::InOutSine)}));
    seq->Insert(end, BriefcaseTweens::Chain({Rotate(starRef, 10, 0.12f, Ease::InOutSine), Rotate(starRef, -5, 0.22f, Ease::InOutSine), Rotate(starRef, 0, 0.2f, Ease::InOutSine)}));
    // 0.54 s is the star's wobble (0.12 + 0.22 + 0.2), and 0.1 s is the pause after it.
    const float fly = end + 0.54f + 0.1f;
    seq->Insert(fly, BriefcaseTweens::Alpha(m_BlackScreen, 0, 0.5f, Ease::InOutSine));
    seq->Insert(fly, WorldAxisTo(starRef, 0, [slot] { return WorldOf(slot).x; }, 0.9f, Ease::InOutSine));
    // x runs in one sweep while y has three steps, which bends the path. With the start at y 0 and
    // the slot at y 100, y goes to 10, then 98, then settles at 100.
    seq->Insert(fly, BriefcaseTweens::Chain({WorldAxisTo(starRef, 1, [start] { return WorldOf(start).y + 10; }, 0.2f, Ease::OutSine),
                            WorldAxisTo(starRef, 1, [slot] { return WorldOf(slot).y - 2; }, 0.4f, Ease::InOutSine),
                            WorldAxisTo(starRef, 1, [slot] { return WorldOf(slot).y; }, 0.25f, Ease::InOutSine)}));
    seq->Insert(fly, BriefcaseTweens::Chain({BriefcaseTweens::Scale(starRef, 0.9f, 0.5f, Ease::InOutSine), BriefcaseTweens::Scale(starRef, 1.3f, 0.4f, Ease::InOutSine), BriefcaseTweens::Scale(starRef, 0.8f, 0.25f, Ease::InSine),
                            BriefcaseTweens::Scale(starRef, 1, 0.25f, Ease::InOutSine)}));
    // At 1.52 s this is the longest chain of the flight, so it decides when the sequence
    // completes.
    seq->Insert(fly, BriefcaseTweens::Chain({Rotate(starRef, -375, 1, Ease::InOutSine), Rotate(starRef, 5, 0.27f, Ease::InOutSine), Rotate(starRef, 0, 0.25f, Ease::InOutSine)}));
    // The callback runs before m_BlackGround is switched off, so what it changes is in place by
    // then. `self` is tested after it, since the callback may destroy this component.
    seq->OnComplete([self, starRef, callback] {
        if (starRef) {
            starRef->localScale = {1, 1, 1};
            starRef->localRotation = 0;
        }
        if (callback) callback();
        if (self && self->m_BlackGround) self->m_BlackGround->SetActive(false);
    });
    seq->SetTarget(this);
    m_MainSeq = seq;
    seq->Play();
}
