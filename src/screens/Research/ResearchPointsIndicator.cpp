/*
 * Shows one island's research points and redraws when the lab reports a change for that same
 * island; negative amounts show as 0.
 */
#include "screens/Research/ResearchPointsIndicator.h"

#include <algorithm>
#include <string>

#include "core/Hollin/Beans.h"
#include "progression/Research/ResearchController.h"

void ResearchPointsIndicator::Init() {
    CurrencyIndicator::Init();
    SetIsland(island);
    Refresh();
}

void ResearchPointsIndicator::Refresh() {
    // Subscribes once. If the lab doesn't exist yet, a later Refresh tries again.
    if (!m_Changed)
        if (auto* lab = ResearchController::Instance())
            m_Changed = lab->OnPointsAmountChanged.Subscribe([this](Island changed) {
                if (changed == island) ShowAmount();
            });
    ShowAmount();
}

void ResearchPointsIndicator::ShowAmount() {
    const auto* lab = ResearchController::Instance();
    // An island the lab has no entry for has no points yet.
    SetAmount(std::to_string(lab ? std::max(0, lab->AmountIsland(island)) : 0));
}
