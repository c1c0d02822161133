#include "screens/Briefcases/BriefcaseWindow.h"

void BriefcaseWindow::AtInit() {
    if (m_CloseButton) {
        m_CloseButton->onClick.RemoveAllListeners();
        engine::Ref<BriefcaseWindow> self(this);
        m_CloseButton->onClick.AddListener([self] {
            if (self) self->Close();
        });
    }
}

BriefcaseWindow& BriefcaseWindow::SetOpenSuperManagers(std::function<void()> action) {
    if (m_SuperManagersTab) {
        m_SuperManagersTab->onClick.RemoveAllListeners();
        engine::Ref<BriefcaseWindow> self(this);
        m_SuperManagersTab->onClick.AddListener([self, action] {
            if (!self) return;
            self->Close();
            if (action) action();
        });
    }
    return *this;
}

BriefcaseWindow& BriefcaseWindow::ConfigureViews() {
    static const std::vector<BriefcaseChanceInfo> kNone;
    for (const auto& view : m_BriefcaseViews) {
        if (!view) continue;
        const std::vector<BriefcaseChanceInfo>* chances = &kNone;
        if (m_BriefcaseInfo)
            for (const auto& info : m_BriefcaseInfo->Infos())
                if (info->Id() == view->m_BriefcaseId) {
                    chances = &info->Chances();
                    break;
                }
        view->Init(m_Action, m_FragmentController, *chances);
    }
    return *this;
}
