/*
 * Passes the open action and the store to the row's two buttons and its information panel, and
 * makes the row's own button open that panel.
 */
#include "screens/Briefcases/BriefcaseView.h"

void BriefcaseView::Init(BriefcaseOpenButton::OpenAction action, FragmentsBriefcaseController* store, const std::vector<BriefcaseChanceInfo>& chances) {
    if (m_OpenOneCaseButton) m_OpenOneCaseButton->Init(store, m_BriefcaseId, action, 1);
    if (m_OpenFiveCaseButton) m_OpenFiveCaseButton->Init(store, m_BriefcaseId, action, 5);
    if (m_Button) {
        m_Button->onClick.RemoveAllListeners();
        engine::Ref<BriefcaseInfoView> info = m_BriefcaseInfoView;
        m_Button->onClick.AddListener([info] {
            if (info) info->Show();
        });
    }
    // Comes last because it moves the action away; the two buttons above must have received it
    // before that.
    if (m_BriefcaseInfoView) m_BriefcaseInfoView->Init(std::move(action), store, chances);
}
