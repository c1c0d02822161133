/*
 * Fills and runs two offer windows: contents are pushed in through the setters, and purchase
 * presses go back through one stored callback per window. Both run a tween as long as the time
 * left, which drives the countdown text and is killed in AtClose. The found offer reads its timer
 * on every step and swaps its buy button with the connection state, while the composite offer
 * shows the tween's own value and renews its button subscriptions in SetPanels.
 */
#include "screens/Weekend/WeekendOfferWindows.h"

#include <cmath>

#include "content/InternetChecker.h"
#include "core/TextLib.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"
#include "screens/Common/WindowClose.h"
#include "world/Rewards/RewardsConstants.h"

void WeekendRewardCell::Set(const RewardView* view) {
    if (m_Icon) m_Icon->GetGameObject()->SetActive(view != nullptr);
    if (m_Amount) m_Amount->GetGameObject()->SetActive(view != nullptr);
    if (!view) return;
    if (m_Icon) m_Icon->sprite = view->RewardIcon();
    // A booster with a known time shows that time; anything else, a booster without one included,
    // shows its count, so an amount of 5 reads x5.
    if (m_Amount)
        m_Amount->SetText(view->RewardType() == RewardsConstants::BoosterRewardType && view->Time() ? *view->Time() : "x" + std::to_string(view->Amount()));
}

// ---- found offer ----

void FoundOfferWindow::AtInit() {
    engine::Ref<FoundOfferWindow> self(this);
    m_Close = WindowClose::WhileHeld(m_CloseButton, this);
    if (m_BuyButton) m_Buy = m_BuyButton->onClick.Subscribe([self] {
        if (self && self->m_OnBuy) self->m_OnBuy();
    });
}

void FoundOfferWindow::SetRewardsInfo(const std::vector<RewardView>& views) {
    // Cells and views are matched by index, so a different count is refused whole and the cells
    // keep what they showed.
    if (views.size() != m_RewardViews.size()) {
        engine::Debug::LogError("FoundOfferWindow >> count views and infos !=");
        return;
    }
    for (std::size_t i = 0; i < views.size(); ++i) m_RewardViews[i].Set(&views[i]);
}

void FoundOfferWindow::SetInAppInfo(const std::string& price) {
    if (m_PriceText) m_PriceText->SetText(price);
}

void FoundOfferWindow::SetTimer(std::optional<RefTimer> timer) {
    // Remembered for ShowOffer, which declines to open while the last timer given was empty.
    m_TimerMissing = !timer;
    if (!timer) {
        engine::Debug::LogError("FoundOfferWindow >> dataTimer is null");
        return;
    }
    m_DataTimer = timer;
    if (m_TimeTween) m_TimeTween->Kill();
    const float left = std::max(0.0f, timer->TimeLeft());
    RefreshTimer();
    engine::Ref<FoundOfferWindow> self(this);
    // The run goes from left to 0 in left seconds, but its value is ignored: RefreshTimer asks the
    // timer, so easing has no effect on the text.
    m_TimeTween = tween::Tween::Float(left, 0, left, [self](float) {
        if (self) self->RefreshTimer();
    });
    m_TimeTween->OnComplete(WindowClose::Action(this, WindowClose::When::Open));
}

void FoundOfferWindow::RefreshTimer() {
    if (m_TimerText && m_DataTimer) m_TimerText->SetText(TextLib::ToDaysTime(std::max(0.0f, m_DataTimer->TimeLeft()), true));
}

void FoundOfferWindow::ShowOffer() {
    if (m_TimerMissing) return;
    Show();
}

void FoundOfferWindow::AtShow() {
    engine::Ref<FoundOfferWindow> self(this);
    m_Online = InternetChecker::OnChangeInternetConnectionState.Subscribe([self](bool online) {
        if (self) self->ApplyOnline(online);
    });
    // The subscription reports changes, so the present state has to be applied by hand on opening.
    ApplyOnline(InternetChecker::IsHaveInternetConnection);
    GetGameObject()->SetActive(true);
}

void FoundOfferWindow::ApplyOnline(bool online) {
    if (m_BuyButton) m_BuyButton->GetGameObject()->SetActive(online);
    if (m_BuyNoInternetButton) m_BuyNoInternetButton->GetGameObject()->SetActive(!online);
    // An earlier spin is stopped first, so a second offline report does not leave two tweens
    // turning the icon.
    if (m_RotateTween) m_RotateTween->Kill();
    m_RotateTween.reset();
    if (online || !m_LoadIcon) return;
    engine::Ref<ui::Image> icon = m_LoadIcon;
    m_RotateTween = tween::Tween::Float(0, -360, 1, [icon](float angle) {
        if (icon) icon->GetGameObject()->localRotation = angle;
    });
    m_RotateTween->SetLoops(-1);
}

void FoundOfferWindow::AtClose() {
    // Without this a closed window would go on reacting to connection changes and could start the
    // spin again.
    m_Online.Reset();
    if (m_TimeTween) m_TimeTween->Kill();
    if (m_RotateTween) m_RotateTween->Kill();
    GetGameObject()->SetActive(false);
}

void FoundOfferWindow::OnDestroy() { m_Online.Reset(); }

// ---- composite offer ----

void CompositeOfferWindow::AtInit() {
    m_Close = WindowClose::WhileHeld(m_CloseButton, this);
}

void CompositeOfferWindow::AtClose() {
    if (m_TimeTween) m_TimeTween->Kill();
    GetGameObject()->SetActive(false);
}

void CompositeOfferWindow::SetTimer(const RefTimer& timer) {
    m_RefTimer = timer;
    if (m_TimeTween) m_TimeTween->Kill();
    const float left = std::max(0.0f, timer.TimeLeft());
    m_LastSeconds = static_cast<int>(left);
    if (m_TimerText) m_TimerText->SetText(TextLib::ToDaysTime(left, true));
    engine::Ref<CompositeOfferWindow> self(this);
    m_TimeTween = tween::Tween::Float(left, 0, left, [self](float value) {
        if (!self) return;
        // Whole seconds are compared: with 90.5 left, SetTimer writes 90 and the next text comes
        // when the value drops below 90 and is cut to 89.
        const int seconds = static_cast<int>(value);
        if (seconds == self->m_LastSeconds) return;
        self->m_LastSeconds = seconds;
        const std::string text = TextLib::ToDaysTime(static_cast<float>(seconds), true);
        if (self->m_TimerText && self->m_TimerText->GetText() != text) self->m_TimerText->SetText(text);
    });
    // The text is taken from the tween's value, so it must fall by one per second; an eased run
    // would count unevenly.
    m_TimeTween->SetEase(tween::Ease::Linear);
}

void CompositeOfferWindow::SetPanels(const std::vector<CompositeOfferPanelInfo>& panels, const CompositeOfferPanelInfo& buyAll) {
    // Dropping the old subscriptions first keeps one handler per button; otherwise a second call
    // would report one press twice.
    m_Clicks.clear();
    engine::Ref<CompositeOfferWindow> self(this);
    for (std::size_t i = 0; i < m_CompositeOfferPanels.size(); ++i) {
        Panel& panel = m_CompositeOfferPanels[i];
        if (i >= panels.size()) continue;
        const CompositeOfferPanelInfo& info = panels[i];
        panel.m_Type = info.product;
        if (panel.m_BuyInfo) panel.m_BuyInfo->SetActive(info.isBuy);
        if (panel.m_DontBuyInfo) panel.m_DontBuyInfo->SetActive(!info.isBuy);
        if (panel.m_TextPrice) panel.m_TextPrice->SetText(info.price);
        if (!info.isBuy && panel.m_PurchaseButton) {
            // Copied out, since info refers into the caller's list, which may be gone by the time
            // of the press.
            const IAppType product = info.product;
            m_Clicks.push_back(panel.m_PurchaseButton->onClick.Subscribe([self, product] {
                if (self && self->m_OnClick) self->m_OnClick(product);
            }));
        }
        // Cells beyond the rewards keep what they show.
        for (std::size_t c = 0; c < panel.m_Cells.size() && c < info.rewards.size(); ++c) panel.m_Cells[c].Set(&info.rewards[c]);
    }
    // None as the product means there is no buy-all offer: the last panel is hidden and gets no
    // handler.
    const bool offerAll = buyAll.product != IAppType::None;
    if (m_LastPanel) m_LastPanel->SetActive(offerAll);
    if (offerAll && m_LastPanelPrice) m_LastPanelPrice->SetText(buyAll.price);
    if (offerAll && m_LastPanelButton) {
        const IAppType product = buyAll.product;
        m_Clicks.push_back(m_LastPanelButton->onClick.Subscribe([self, product] {
            if (self && self->m_OnClick) self->m_OnClick(product);
        }));
    }
}
