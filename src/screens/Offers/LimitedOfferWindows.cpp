/*
 * Fills the offer windows, panels and shop cards with prices, rewards, buy actions and countdowns
 * handed in from outside. TimedOfferWindow keeps a copy of its offer's timer, so each showing can
 * start the countdown again after a close has killed it. The elemental window and shop panel run a
 * SecondsCountdown instead, and the card adapter passes its calls on to the OfferShopPack. Scene
 * references are mostly tested before use, so an element that is not set is left out while the
 * rest is still filled in.
 */
#include "screens/Offers/LimitedOfferWindows.h"

#include <algorithm>
#include <cmath>

#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "core/TextLib.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "screens/Common/ScreenHelpers.h"
#include "screens/Common/WindowClose.h"
#include "screens/Shop/ShopWindow.h"
#include "ui/Windows/WindowController.h"
#include "world/Locations/IInternetChecker.h"

// ---------------------------------------------------------------- timed offer windows

void TimedOfferWindow::AtInit() {
    WindowClose::OnlyOnTap(m_CloseButton, this);
}

void TimedOfferWindow::BindBuy(std::function<void()> onBuy) {
    if (ui::Button* buy = m_BuyButton.Get()) {
        // The old listeners go first, so binding again replaces the action; otherwise one tap
        // would run every action bound so far.
        buy->onClick.RemoveAllListeners();
        buy->onClick.AddListener([onBuy] {
            if (onBuy) onBuy();
        });
    }
}

// On null it returns false and leaves an earlier timer and its countdown as they were. Otherwise
// the timer is copied, so the caller's pointer is not needed after the call.
bool TimedOfferWindow::StartTimer(const RefTimer* timer) {
    if (!timer) {
        DebugExtension::LogError(*this, "dataTimer is null");
        return false;
    }
    m_DataTimer = *timer;
    RestartCountdown();
    return true;
}

void TimedOfferWindow::RestartCountdown() {
    if (!m_DataTimer) return;
    // The text is written at once rather than at the first tick. The ticks ask the timer itself
    // for the time left, so the label follows the offer and not the tween's own progress.
    const float left = std::max(0.f, m_DataTimer->TimeLeft());
    ScreenHelpers::SetText(m_TimerText, TextLib::ToDaysTime(left, true));
    engine::Ref<TimedOfferWindow> self(this);
    m_TimeTween.SetTimer(
        0, left,
        [self] {
            if (self && self->m_DataTimer) ScreenHelpers::SetText(self->m_TimerText, TextLib::ToDaysTime(std::max(0.f, self->m_DataTimer->TimeLeft()), true));
        },
        [self] {
            // StartTimer can run while the window is closed, so the end of the countdown closes it
            // only if it is open.
            if (self && self->Window::IsOpen()) self->Close();
        });
}

void TimedOfferWindow::AtShow() {
    SetActiveOfferToInternet(ScreenHelpers::IsOnline());
    GetGameObject()->SetActive(true);
    // AtClose killed the countdown but kept m_DataTimer, so a reopened window goes on with the
    // time really left.
    RestartCountdown();
}

void TimedOfferWindow::AtClose() {
    GetGameObject()->SetActive(false);
    m_TimeTween.KillTimer();
}

void TimedOfferWindow::SetActiveOfferToInternet(bool isInternet) { m_BuyTwin.Apply(TwinParts(), isInternet); }

void TimedOfferWindow::Update() {
    if (Window::IsOpen()) m_BuyTwin.Poll(TwinParts(), static_cast<float>(engine::Time::UnscaledDeltaTime()));
}

void DragonSuperManagerOfferWindow::SetRewardsInfo(const std::vector<RewardView>& views) {
    // All or nothing: two views for three cells log an error and change no cell, so old and new
    // rewards are never mixed.
    if (views.size() != m_RewardViews.size()) {
        DebugExtension::LogError(*this, "count views and infos !=");
        return;
    }
    for (std::size_t i = 0; i < views.size(); ++i)
        if (OfferRewardView* cell = m_RewardViews[i].Get()) cell->SetReward(views[i]);
}

void DragonSuperManagerOfferWindow::SetInAppInfo(const std::string& price, const std::string& oldPrice) {
    ScreenHelpers::SetText(m_PriceText, price);
    ScreenHelpers::SetText(m_OldText, oldPrice);
    // The parent is switched, not the text, because it also holds the strike line; an empty old
    // price hides both.
    if (ui::Text* old = m_OldText.Get()) old->GetGameObject()->GetParent()->SetActive(!oldPrice.empty());
}

// ---------------------------------------------------------------- the elemental offer

void ElementalOfferPanel::Init(const ElementalPanelInfo& info, std::function<void(IAppType)> onClick) {
    m_Type = info.product;
    if (engine::GameObject* bought = m_BuyInfo.Get()) bought->SetActive(info.bought);
    if (engine::GameObject* open = m_DontBuyInfo.Get()) open->SetActive(!info.bought);
    // A bought panel keeps its old price and listener, as its not-bought part has just been
    // hidden.
    if (!info.bought) {
        if (ui::Button* button = m_PurchaseButton.Get()) {
            button->onClick.RemoveAllListeners();
            // Copied out because info belongs to the caller and may be gone when the button is
            // tapped.
            const IAppType product = info.product;
            button->onClick.AddListener([onClick, product] {
                if (onClick) onClick(product);
            });
        }
        ScreenHelpers::SetText(m_TextPrice, info.price);
    }
    // Views beyond the cells are not shown; cells without a view keep their content.
    for (std::size_t i = 0; i < info.rewards.size() && i < m_Cells.size(); ++i)
        if (OfferRewardView* cell = m_Cells[i].Get()) cell->SetReward(info.rewards[i]);
}

void ElementalOfferWindow::AtInit() {
    WindowClose::OnlyOnTap(m_CloseButton, this);
}

void ElementalOfferWindow::SetTimer(const RefTimer* timer) {
    // Stopped before the null check, so a missing timer does not leave the previous countdown
    // running.
    m_Countdown.Stop();
    if (!timer) {
        DebugExtension::LogError(*this, "Timer is null");
        return;
    }
    m_Countdown.Start(m_TimerText, timer->TimeLeft(), this);
}

void ElementalOfferWindow::SetPanels(const std::vector<ElementalPanelInfo>& panels, const ElementalPanelInfo& all, std::function<void(IAppType)> onBuy) {
    // Panels are matched by position; surplus entries on either side are left alone.
    for (std::size_t i = 0; i < panels.size() && i < m_Panels.size(); ++i)
        if (ElementalOfferPanel* panel = m_Panels[i].Get()) panel->Init(panels[i], onBuy);
    if (ElementalOfferPanel* last = m_LastPanel.Get()) {
        // The panel for the whole set has no bought look: once bought it disappears, and Init is
        // not needed.
        last->GetGameObject()->SetActive(!all.bought);
        if (!all.bought) last->Init(all, onBuy);
    }
}

void ElementalsShopOfferPanelController::Show(const RefTimer* timer, std::function<void()> onInfo) {
    // Checked first, so without a timer the panel keeps its listener, countdown and visibility.
    if (!timer) {
        DebugExtension::LogError(*this, "Timer is null");
        return;
    }
    if (ui::Button* info = m_InfoButton.Get()) {
        info->onClick.RemoveAllListeners();
        info->onClick.AddListener([onInfo] {
            if (onInfo) onInfo();
        });
    }
    GetGameObject()->SetActive(true);
    m_RefTimer = *timer;
    m_Countdown.Start(m_TimerText, timer->TimeLeft(), this);
}

void ElementalsShopOfferPanelController::Hide() {
    m_Countdown.Stop();
    GetGameObject()->SetActive(false);
}

// ---------------------------------------------------------------- shop cards

void OfferShopCardAdapter::SetPrice(const std::string& price, const std::string& oldPrice) {
    if (OfferShopPack* pack = m_Pack.Get()) {
        pack->SetPrice(price, oldPrice);
        if (ui::Text* old = pack->m_OldText.Get()) old->GetGameObject()->GetParent()->SetActive(!oldPrice.empty());
    }
}
void OfferShopCardAdapter::SetAction(std::function<void()> action) {
    if (OfferShopPack* pack = m_Pack.Get()) pack->SetAction(std::move(action));
}
void OfferShopCardAdapter::SetRewardsInfo(const std::vector<RewardView>& views) {
    if (OfferShopPack* pack = m_Pack.Get()) pack->SetRewardsInfo(views);
}
void OfferShopCardAdapter::SetTimer(const RefTimer* timer) {
    if (OfferShopPack* pack = m_Pack.Get()) pack->SetTimer(timer);
}
void OfferShopCardAdapter::Show() {
    if (OfferShopPack* pack = m_Pack.Get()) pack->Show();
}
void OfferShopCardAdapter::Close() {
    if (OfferShopPack* pack = m_Pack.Get()) pack->Close();
}
// Tells only whether the card's own object is switched on, not whether the shop around it is open.
bool OfferShopCardAdapter::IsShown() const { return GetGameObject()->ActiveSelf(); }

// ---------------------------------------------------------------- the shop's group

void ShopFragmentsGroup::UpdateLayout() {
    const int shown = StackCards();
    // A negative count leaves the section and the page as they are, while zero hides the section
    // and still has the page laid out.
    if (shown < 0) return;
    m_Section->GetGameObject()->SetActive(shown > 0);
    if (ShopWindow* shop = m_ShopWindow.Get()) shop->Layout();
}
