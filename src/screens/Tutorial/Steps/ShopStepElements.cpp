/*
 * Carries out lesson steps on the shop, the chests and the side buttons, and fires listeners when
 * the continent is bought or the map's popup changes its target. The pieces fetch their
 * controllers at the moment they run and tolerate a missing one. Listeners hand their subscription
 * to Watch and report through Fire.
 */
#include "screens/Tutorial/Steps/ShopStepElements.h"

#include "continents/ContinentController.h"
#include "continents/SuperManagerShopController.h"
#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Log.h"
#include "screens/Common/ScreenHelpers.h"
#include "screens/Map/MapPopup.h"
#include "screens/Shop/CheastStorageWindow.h"
#include "screens/Shop/ShopWindow.h"
#include "shop/ShopController.h"
#include "ui/Hud/GUIController.h"
#include "ui/Hud/SideEventButton.h"
#include "ui/Hud/SideNotifyManager.h"
#include "ui/Windows/WindowController.h"

namespace Common::Tutorial::Action {

void AddChestReward::Init() {
    // The amount is 0 by default, so a step whose content leaves it out stops here with an error.
    if (m_RewardAmount == 0) {
        DebugExtension::LogError(*this, "m_RewardAmount = 0");
        return;
    }
    if (ShopController* shop = ShopController::Instance()) shop->AddTutorialCheastIfNeeded(m_RewardId, m_RewardAmount);
}

void OpenCheastStorageWindow::Init() {
    // Kept after the first find, so a later Init goes straight to the chest.
    if (!m_CheastStorageWindow)
        if (WindowController* windows = WindowController::Instance()) m_CheastStorageWindow = windows->GetWindow<CheastStorageWindow>();
    if (m_OpenCheastIndex < 0) DebugExtension::LogError(*this, "m_OpenCheastIndex < 0");
    if (m_CheastStorageWindow) m_CheastStorageWindow->OpenCheast(m_OpenCheastIndex);
}

void ShopWindowScrollTo::Init() {
    WindowController* windows = WindowController::Instance();
    m_ShopWindow = windows ? windows->GetWindow<ShopWindow>() : nullptr;
    if (m_ShopWindow) StartCoroutine(Scroll());
}

engine::Routine ShopWindowScrollTo::Scroll() {
    if (m_AutoOpenShopWindow) m_ShopWindow->Show();
    m_ShopWindow->Layout();
    // Two frames pass between the layout and the glide. The window is tested again afterwards
    // because another Init may have set it to null meanwhile.
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    // The cast goes by number, so the values of ShopTabs have to line up with those of ShopTab.
    if (m_ShopWindow) m_ShopWindow->ScrollTo(static_cast<ShopTab>(m_ScrollTo));
}

void CheckNotifyChest::Check() {
    SpecialNotifyManager* notifys = ScreenHelpers::Notifys();
    // A button already there is left as it is, so repeating the step does not show it anew.
    if (!notifys || notifys->GetSpecialEventButton(m_SpecialNotifyType)) return;
    ShopController* shop = ShopController::Instance();
    notifys->ShowNotify(m_SpecialNotifyType, shop ? shop->GetChestIcon(0) : std::string(), false, nullptr);
}

void SuperManagerShopTutorMode::Apply(bool tutorMode) {
    SuperManagerShopController* shop = SuperManagerShopController::Instance();
    if (!shop) return;
    // The mode is set even while the shop is not ready; just the refresh below waits for that.
    shop->SetTutorMode(tutorMode);
    // The buy card shows the price the next purchase pays.
    if (shop->IsReady()) shop->UpdateShopWindowSettings();
}

}  // namespace Common::Tutorial::Action

namespace Common::Tutorial::Searcher {

ui::Button* NotifySearcher::GetButton() {
    SpecialNotifyManager* notifys = ScreenHelpers::Notifys();
    SpecialEventButton* shown = notifys ? notifys->GetSpecialEventButton(m_NotifyType) : nullptr;
    // Side buttons are pooled: a kind's button that went back to the pool may come out again
    // for another kind, so the one found before counts only while it is still this kind's.
    if (ui::Button* cached = m_TagetButton.Get(); cached && shown && shown->button.Get() == cached) return cached;
    // Dropped before the test below, so a null result leaves no button of another kind behind.
    m_TagetButton = {};
    if (!shown || !shown->GetGameObject()->ActiveInHierarchy()) return nullptr;
    m_TagetButton = engine::Ref<ui::Button>(shown->button.Get());
    return m_TagetButton.Get();
}

}  // namespace Common::Tutorial::Searcher

namespace Common::Tutorial {

void OpenLocationContinentListener::Init() {
    auto* continents = ContinentController::Instance();
    if (!continents) return;
    // Fires at once and subscribes to nothing. Without m_CheckOnStart, a continent bought earlier
    // does not count and the listener waits for the next OnBuyContinent.
    if (m_CheckOnStart && continents->IsOpen()) {
        Fire();
        return;
    }
    Watch(continents->OnBuyContinent.Subscribe([this] { Fire(); }));
}

void MapLocationClickListener::Init() {
    if (!m_MapPopup) {
        engine::Debug::LogError("MapLocationClickListener >>> m_MapPopup is null");
        return;
    }
    Watch(m_MapPopup->OnChangeTarget.Subscribe([this] {
        // With m_IsSelectTarget true this fires when the new target is the location; with false,
        // when it is some other one. A target that was already set when the step began does not
        // count until it changes.
        if ((m_MapPopup->Target == m_TargetLocationKey) == m_IsSelectTarget) Fire();
    }));
}

}  // namespace Common::Tutorial
