/*
 * Animates the tutorial's help line with at most one show or hide stored at a time. Each new
 * request first ends the previous animation, whose end callback puts the object into its final
 * state. Completion and killing share that callback, so an interrupted animation finishes like a
 * full one.
 */
#include "screens/Tutorial/AuxiliaryText.h"

#include "core/Tweens/TweenHelper.h"
#include "platform/engine/GameObject.h"

namespace Core::Tutorial::TutorialPanel {

void AuxiliaryText::KillAnimations() {
    // Killing runs each animation's end, so the one replaced leaves its end state behind.
    if (auto show = std::exchange(m_ShowAnimation, nullptr)) show->Kill();
    if (auto hide = std::exchange(m_HideAnimation, nullptr)) hide->Kill();
}

void AuxiliaryText::Show(const std::string& text) {
    KillAnimations();
    // Must follow KillAnimations: ending a running hide clears m_CurrentText and deactivates the
    // object, which would otherwise wipe out the new text.
    m_CurrentText = text;
    engine::GameObject* object = GetGameObject();
    object->SetActive(true);
    engine::Ref<AuxiliaryText> self(this);
    auto finish = [self] {
        if (!self) return;
        self->GetGameObject()->localScale = self->m_StartScale;
        if (self->m_AuxiliaryText) self->m_AuxiliaryText->SetText(self->m_CurrentText);
    };
    auto sequence = tween::Sequence::Create();
    sequence->Append(TweenHelper::TweenDoScale(object, m_EndScale, kScaleTime));
    // The text changes between the two scalings, when the line is at m_EndScale, zero by default,
    // so the swap is not seen.
    sequence->AppendCallback([self] {
        if (self && self->m_AuxiliaryText) self->m_AuxiliaryText->SetText(self->m_CurrentText);
    });
    sequence->Append(TweenHelper::TweenDoScale(object, m_StartScale, kScaleTime));
    sequence->OnComplete(finish);
    sequence->OnKill(finish);
    m_ShowAnimation = sequence;
}

void AuxiliaryText::Hide() {
    KillAnimations();
    engine::Ref<AuxiliaryText> self(this);
    auto finish = [self] {
        if (!self) return;
        self->GetGameObject()->SetActive(false);
        self->m_CurrentText.clear();
        if (self->m_AuxiliaryText) self->m_AuxiliaryText->SetText("");
    };
    auto sequence = tween::Sequence::Create();
    sequence->Append(TweenHelper::TweenDoScale(GetGameObject(), m_EndScale, kScaleTime));
    sequence->OnComplete(finish);
    sequence->OnKill(finish);
    m_HideAnimation = sequence;
}

}  // namespace Core::Tutorial::TutorialPanel
