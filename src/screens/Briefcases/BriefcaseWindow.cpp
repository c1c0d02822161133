/*
 * Collects the window's actions and data through chained setters and hands them to the rows in
 * ConfigureViews. The setters return the window itself, so the caller can write them as one chain
 * with ConfigureViews at its end. Actions that lead elsewhere are wrapped by Leaving, which closes
 * this window first.
 */
#include "screens/Briefcases/BriefcaseWindow.h"

#include "screens/Common/WindowClose.h"

void BriefcaseWindow::AtInit() {
    WindowClose::OnlyOnTap(m_CloseButton, this);
    for (auto& indicator : m_Indicators)
        if (indicator) indicator->Init();
}

// An empty action gives an empty function, not a wrapper, so callers can still see that there is
// nothing to run.
std::function<void()> BriefcaseWindow::Leaving(std::function<void()> action) {
    if (!action) return nullptr;
    engine::Ref<BriefcaseWindow> self(this);
    return [self, action = std::move(action)] {
        if (!self) return;
        // Closing comes first, so that what the action opens appears after this window has begun
        // to leave.
        self->Close();
        action();
    };
}

BriefcaseWindow& BriefcaseWindow::SetButtonPanelActions(std::function<void()> openManager, std::function<void()> openEquipment,
                                                        std::function<void()> openMine) {
    // The second of the four places gets no action; the others leave this window before they act.
    if (m_SelectWindowButtonPanel)
        m_SelectWindowButtonPanel->Init(Leaving(std::move(openManager)), nullptr, Leaving(std::move(openEquipment)), Leaving(std::move(openMine)));
    return *this;
}

BriefcaseWindow& BriefcaseWindow::SetToShopAction(std::function<void()> action) {
    if (m_ToShopButton) {
        m_ToShopButton->onClick.RemoveAllListeners();
        // With an empty action the button keeps no listener at all, so a tap neither closes the
        // window nor calls an empty function.
        if (auto leave = Leaving(std::move(action))) m_ToShopButton->onClick.AddListener(std::move(leave));
    }
    return *this;
}

BriefcaseWindow& BriefcaseWindow::ConfigureViews() {
    // Static, so that the reference passed to Init stays valid after this call.
    static const std::vector<BriefcaseChanceInfo> kNone;
    for (const auto& view : m_BriefcaseViews) {
        if (!view) continue;
        const std::vector<BriefcaseChanceInfo>* chances = &kNone;
        // A row whose id is not in the configuration, or any row when there is no configuration,
        // is still set up, with an empty list of chances. If an id occurs twice, the first entry
        // counts.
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
