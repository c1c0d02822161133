/*
 * Shows and hides the praise by setting the background's alpha at once and scaling the content
 * between m_SmallScale and m_BigScale over kScaleTime. Show and Hide each end whatever sequence is
 * running before they start and keep their own, and a finish step settles the end state. With no
 * m_ScalableObject neither makes a tween.
 */
#include "screens/Tutorial/PraisePanel.h"

#include "core/Tweens/TweenHelper.h"
#include "platform/engine/GameObject.h"

namespace Core::Tutorial::TutorialPanel {

void PraisePanel::KillAnimations() {
    // The member is emptied before Kill, so anything Kill sets off finds no animation stored here.
    if (auto show = std::exchange(m_ShowAnimation, nullptr)) show->Kill();
    if (auto hide = std::exchange(m_HideAnimation, nullptr)) hide->Kill();
}

void PraisePanel::SetAlpha(float value) {
    if (m_Panel) m_Panel->color.a = value;
}

void PraisePanel::SetSize(engine::Vector3 scale) {
    if (m_ScalableObject) m_ScalableObject->GetGameObject()->localScale = scale;
}

void PraisePanel::PutTexts(const std::string& praise, const std::string& additional) {
    if (m_GeneralPanelText) m_GeneralPanelText->SetText(praise);
    if (m_AdditionalPanelText) m_AdditionalPanelText->SetText(additional);
}

void PraisePanel::Show(const std::string& praiseText, const std::string& additionalText) {
    m_CurrentPraiseText = praiseText;
    m_CurrentAdditionalText = additionalText;
    SetAlpha(kVisibleAlpha);
    SetSize(m_SmallScale);
    KillAnimations();
    if (m_Panel) m_Panel->GetGameObject()->SetActive(true);
    PutTexts(m_CurrentPraiseText, m_CurrentAdditionalText);
    if (!m_ScalableObject) return;
    engine::Ref<PraisePanel> self(this);
    // Hung on both completion and kill below; it sets a fixed scale, so running it twice changes
    // nothing.
    auto finish = [self] {
        if (self) self->SetSize(self->m_BigScale);
    };
    auto sequence = tween::Sequence::Create();
    sequence->Append(TweenHelper::TweenDoScale(m_ScalableObject->GetGameObject(), m_BigScale, kScaleTime));
    sequence->OnComplete(finish);
    sequence->OnKill(finish);
    m_ShowAnimation = sequence;
}

void PraisePanel::Hide() {
    // The background turns transparent at once, but its object stays active until finish, so that
    // the shrink has time to play.
    SetAlpha(kInvisibleAlpha);
    SetSize(m_BigScale);
    KillAnimations();
    engine::Ref<PraisePanel> self(this);
    auto finish = [self] {
        if (!self) return;
        if (self->m_Panel) self->m_Panel->GetGameObject()->SetActive(false);
        self->m_CurrentPraiseText.clear();
        self->m_CurrentAdditionalText.clear();
        self->PutTexts("", "");
    };
    // Without a tween nothing would call finish later, and the panel would stay active with its
    // old texts.
    if (!m_ScalableObject) return finish();
    auto sequence = tween::Sequence::Create();
    sequence->Append(TweenHelper::TweenDoScale(m_ScalableObject->GetGameObject(), m_SmallScale, kScaleTime));
    sequence->OnComplete(finish);
    sequence->OnKill(finish);
    m_HideAnimation = sequence;
}

}  // namespace Core::Tutorial::TutorialPanel
