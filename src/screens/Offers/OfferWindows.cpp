/*
 * Gives the offer modules their access to the screens: it opens the offer windows, finds pack
 * cards and banners, and tells whether a pop-up may appear. Each window is looked up when a call
 * needs it, so a missing one means nothing is shown, or a null result. Settings go in before Show,
 * so the window never appears with the previous offer's contents.
 */
#include "screens/Offers/OfferWindows.h"

#include "core/Hollin/Beans.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "screens/Offers/OfferBannerExtension.h"
#include "screens/Offers/OverviewInappWindow.h"
#include "screens/Offers/RewardOfferWindow.h"
#include "screens/Offers/SmartOfferWindow.h"
#include "screens/Shop/ShopWindow.h"
#include "tutorial/Tutorial/HardTutorialController.h"
#include "ui/Windows/WindowController.h"

namespace {
template <typename T>
T* Get() {
    WindowController* windows = WindowController::Instance();
    return windows ? windows->GetWindow<T>() : nullptr;
}
}  // namespace

void OfferWindows::ShowOverview(OverviewSettingsPtr settings) {
    if (auto* window = Get<OverviewInappWindow>()) {
        window->SetSettings(std::move(settings));
        window->Show();
    }
}

void OfferWindows::ShowSmartOffer(OverviewSettingsPtr settings) {
    if (auto* window = Get<SmartOfferWindow>()) {
        window->SetSettings(std::move(settings));
        window->Show();
    }
}

void OfferWindows::ShowReward(OverviewSettingsPtr settings, std::function<void()> onEndShow) {
    auto* window = Get<RewardOfferWindow>();
    if (!window) return;
    window->SetSettings(settings);
    // Drops the subscription of an earlier reward even when this call brings no callback, so an
    // old one cannot fire for the new reward.
    m_RewardShown = {};
    if (onEndShow)
        m_RewardShown = window->OnEndShow.Subscribe([this, onEndShow](Window*) {
            // Cleared before the callback runs: onEndShow may open the next reward, and clearing
            // afterwards would drop the subscription that call had just made.
            m_RewardShown = {};
            onEndShow();
        });
    window->Show();
}

void OfferWindows::RemoveSmartOfferFromStack() {
    WindowController* windows = WindowController::Instance();
    auto* smart = windows ? windows->GetWindow<SmartOfferWindow>() : nullptr;
    // A smart offer that is not on the stack is left alone, even if it is on screen.
    if (!smart || !windows->HasWindowInStack<SmartOfferWindow>()) return;
    windows->RemoveWindowFromStack(smart);
    smart->ForceHide();
}

IShopPackCard* OfferWindows::FindPackCard(ShopPackType type) {
    auto* shop = Get<ShopWindow>();
    if (!shop) return nullptr;
    for (const auto& card : shop->packs)
        if (ShopPack* pack = card.Get(); pack && pack->type == type) return pack;
    return nullptr;
}

std::vector<IOfferBanner*> OfferWindows::FindBanners(const std::string& place) {
    std::vector<IOfferBanner*> banners;
    // The true includes inactive objects, which matters because banners are built switched off.
    for (OfferBannerExtension* banner : engine::Engine::Get().FindObjectsOfType<OfferBannerExtension>(true))
        if (banner->m_Place == place) banners.push_back(banner);
    return banners;
}

// A forced step shows its finger on a target the player must tap, and every other tap is
// swallowed: a pop-up over it would hide the finger and leave the player stuck. A soft
// lesson's finger only shows the way and holds nothing back.
bool OfferWindows::IsScreenBusy() const {
    auto* tutorial = m_HardTutorialController.Get();
    return tutorial && tutorial->RunningForcedBlock();
}
