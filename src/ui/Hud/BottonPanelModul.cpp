/*
 * Binds the bottom panel's buttons to their windows and moves the panel between its normal and
 * overlay parents. Init keeps each click subscription in a member. The developer test mode is read
 * at two moments: in Init, to show or hide the developer button, and again at each click on it,
 * before the developer panel is toggled.
 */
#include "ui/Hud/BottonPanelModul.h"

#include "ui/Hud/HudWindows.h"
#include "ui/Hud/IDeveloperTestMode.h"
#include "core/Hollin/Beans.h"

bool BottonPanelModul::IsDeveloperTestMode() {
    const IDeveloperTestMode* mode = Hollin::Beans::Find<IDeveloperTestMode>();
    return mode && mode->EnableDebug();
}

void BottonPanelModul::Init(engine::Event<int>*) {
    if (ui::Button* map = mapButton.Get()) m_Map = map->onClick.Subscribe([] { HudWindows::Show(HudWindows::kMap); });
    if (ui::Button* review = reviewMineButton.Get()) m_Review = review->onClick.Subscribe([this] { OnClickReviewMineButton(); });
    if (ui::Button* cheats = cheats_button.Get()) {
        m_Cheats = cheats->onClick.Subscribe([this] { SetDebugPanel(); });
        // The developer button is for the developer test mode only.
        cheats->GetGameObject()->SetActive(IsDeveloperTestMode());
    }
    if (ui::Button* shop = shopButton.Get()) m_Shop = shop->onClick.Subscribe([] { HudWindows::ToggleShop(ShopTab::Offers); });
    if (engine::GameObject* panel = debugPanel.Get()) panel->SetActive(false);
}

void BottonPanelModul::SetOverlay(bool overlay, bool needBlock, bool) {
    if (ui::Image* blocker = blockerBottonPanel.Get()) blocker->GetGameObject()->SetActive(needBlock);
    if (engine::GameObject* part = main_part.Get()) {
        // A missing root leaves the part under the parent it has. A blocked panel hides the whole
        // part, so the blocker is shown without the buttons inside it.
        if (engine::GameObject* root = overlay ? overlay_root.Get() : normal_root.Get()) part->SetParent(root);
        part->SetActive(!needBlock);
    }
}

void BottonPanelModul::OnClickReviewMineButton() { HudWindows::Toggle(HudWindows::kMineReview); }

void BottonPanelModul::SetDebugPanel() {
    if (!IsDeveloperTestMode()) return;
    if (engine::GameObject* panel = debugPanel.Get()) panel->SetActive(!panel->ActiveSelf());
}
