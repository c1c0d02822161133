/*
 * Wires a briefcase's two open buttons, chances and close button in Init, then lets Show and Hide
 * run the panel's opening animation, whose sequence is kept in m_Seq so that either can stop it.
 */
#include "screens/Briefcases/BriefcaseInfoView.h"

#include "screens/Briefcases/BriefcaseTweens.h"

void BriefcaseInfoView::Init(BriefcaseOpenButton::OpenAction action, FragmentsBriefcaseController* store, const std::vector<BriefcaseChanceInfo>& chances) {
    if (m_OpenOneCaseButton) m_OpenOneCaseButton->Init(store, m_BriefcaseId, action, 1);
    if (m_OpenFiveCaseButton) m_OpenFiveCaseButton->Init(store, m_BriefcaseId, action, 5);
    if (m_ChancePopUp) m_ChancePopUp->SetChances(chances);
    if (m_CloseButton) {
        // Clearing first lets Init run again without stacking a second close handler.
        m_CloseButton->onClick.RemoveAllListeners();
        engine::Ref<BriefcaseInfoView> self(this);
        m_CloseButton->onClick.AddListener([self] {
            if (self) self->Hide();
        });
    }
}

void BriefcaseInfoView::Show() {
    GetGameObject()->SetActive(true);
    // A sequence still running would go on writing the scale and alpha that are reset below.
    if (m_Seq) m_Seq->Kill();
    // Without a panel of its own, the view's whole object is scaled.
    engine::Ref<engine::GameObject> panel = m_Panel ? m_Panel : engine::Ref<engine::GameObject>(GetGameObject());
    panel->localScale = {0, 0, 0};
    if (m_Back) m_Back->color.a = 0;
    m_Seq = tween::Sequence::Create();
    m_Seq->Insert(0, BriefcaseTweens::Alpha(m_Back, 0.7f, 0.4f));
    m_Seq->Insert(0, BriefcaseTweens::Scale(panel, 1, 0.4f, tween::Ease::OutQuad));
    m_Seq->Play();
    if (m_ChancePopUp) m_ChancePopUp->Show();
}

void BriefcaseInfoView::Hide() {
    if (m_Seq) m_Seq->Kill(true);
    GetGameObject()->SetActive(false);
}
