#include "screens/Research/ResearchWindow.h"

#include "core/Hollin/Beans.h"
#include "progression/Research/ResearchController.h"

ResearchController* ResearchWindow::Controller() const { return Hollin::Beans::Find<ResearchController>(); }

bool ResearchWindow::ShowReset() const {
    const ResearchController* lab = Controller();
    return lab && lab->Obtained() > 0 && lab->Amount() != lab->Obtained();
}

void ResearchWindow::AtInit() {
    m_Subscriptions.clear();
    if (reset)
        m_Subscriptions.push_back(reset->onClick.Subscribe([this] {
            if (ResearchController* lab = Controller()) lab->ShowResetResearchWindow();
        }));
    if (closeButton) m_Subscriptions.push_back(closeButton->onClick.Subscribe([this] { Close(); }));
    if (researchBotton) {
        researchBotton->Init();
        m_Subscriptions.push_back(researchBotton->OnClickBuyButton.Subscribe([this](ResearchLine* node) {
            ResearchController* lab = Controller();
            if (!lab || !node) return;
            ui::Image* icon = node->Icon();
            lab->BuyUpgrade(node->Desc().Config.id, (icon ? icon->GetGameObject() : node->GetGameObject())->GetPosition());
        }));
    }
    if (ResearchController* lab = Controller())
        m_Subscriptions.push_back(lab->OnPointsAmountChanged.Subscribe([this](Island) {
            if (reset) reset->GetGameObject()->SetActive(ShowReset());
        }));
    for (auto& tree : researchContinents)
        if (tree && researchBotton) tree->Init(*researchBotton);
}

void ResearchWindow::AtShow() {
    OnBeginShow.Invoke();
    if (reset) reset->GetGameObject()->SetActive(ShowReset());
    GetGameObject()->SetActive(true);
    if (moovingPart) moovingPart->localPosition = {0, 0, 0};
}

ResearchWindow& ResearchWindow::SetDescriptions(const std::vector<ResearchDescription>& descriptions) {
    if (!researchBotton) return *this;
    for (auto& tree : researchContinents)
        if (tree) tree->SetDescriptions(descriptions, *researchBotton);
    return *this;
}
