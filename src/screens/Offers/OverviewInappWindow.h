#pragma once
// The full description of a store offer: its head and background, the main block, an
// optional super-manager block, as many sub-blocks as it has slots, an optional rewards block
// and bottom text, and the buy panel with the price, a crossed-out old price and a shield.
// Everything comes from the settings the caller fills it with just before showing it.
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "screens/Offers/OfferOverviewWindow.h"

class OverviewInappWindow final : public OfferOverviewWindow {
public:
    engine::Ref<ManagerMainDescription> m_MainManagerMainDescription;
    engine::Ref<MainDescription> m_MainDescription;
    std::vector<engine::Ref<MainDescription>> m_SubMainDescription;
    engine::Ref<RewardDescription> m_RewardDescription;
    engine::Ref<BottomDescription> m_BottomDescription;
    engine::Ref<ui::Image> m_BottomPanel;

    void SetSettings(OverviewSettingsPtr settings);
    // Never kept on the window stack: another window over it closes it for good.
    void SetIsNotNeedAddToStack(bool) override { Window::SetIsNotNeedAddToStack(true); }

protected:
    void AtInit() override;
};

HOLLIN_CLASS(OverviewInappWindow, .MonoController());
