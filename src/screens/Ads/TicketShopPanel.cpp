/*
 * Fills one ticket pack through setters that can be chained, and keeps its connection look and
 * layout current. Enabling subscribes to connection changes, applies the present state at once and
 * schedules a layout rebuild. Update then advances the look and counts down to that rebuild in
 * unscaled time.
 */
#include "screens/Ads/TicketShopPanel.h"

#include "content/InternetChecker.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

TicketShopPanel& TicketShopPanel::SetRewardView(const std::vector<RewardView>& views) {
    // The position decides the view: the first reward goes to the offer view, the second to the
    // hard one, and further ones are ignored. A shorter list leaves the remaining view as it was.
    if (views.size() > 0)
        if (RewardViewItem* view = m_OfferRewardView.Get()) view->SetRewardView(views[0]);
    if (views.size() > 1)
        if (RewardViewItem* view = m_HardRewardView.Get()) view->SetRewardView(views[1]);
    return *this;
}

TicketShopPanel& TicketShopPanel::SetPurchaseInfo(std::function<void()> buyCallback, const std::string& price) {
    if (ui::Button* buy = m_Look.m_BuyButton.Get()) {
        // Without this a repeated call would leave the earlier purchase bound, and one tap would
        // run both.
        buy->onClick.RemoveAllListeners();
        buy->onClick.AddListener([buyCallback] {
            if (buyCallback) buyCallback();
        });
    }
    if (ui::Text* text = m_PriceText.Get()) text->SetText(price);
    return *this;
}

TicketShopPanel& TicketShopPanel::SetOldPrice(int oldPrice) {
    if (ui::Text* text = m_OldPriceText.Get()) text->SetText(std::to_string(oldPrice));
    // At 0 the text still becomes "0", but its place is hidden.
    if (engine::GameObject* place = m_OldPricePlace.Get()) place->SetActive(oldPrice > 0);
    return *this;
}

void TicketShopPanel::RefreshVerticalLayoutGroups(std::function<void()> callback) {
    // A negative m_RefreshIn means nothing is pending. A call made during the wait restarts it and
    // replaces the callback, even with an empty one.
    m_RefreshIn = 0.01f;
    m_RefreshCallback = std::move(callback);
}

void TicketShopPanel::OnEnable() {
    m_Connection = InternetChecker::OnChangeInternetConnectionState.Subscribe([this](bool connected) { m_Look.Apply(connected); });
    m_Look.Apply(InternetChecker::IsHaveInternetConnection);
    RefreshVerticalLayoutGroups();
}

void TicketShopPanel::Update() {
    const float seconds = static_cast<float>(engine::Time::UnscaledDeltaTime());
    m_Look.Tick(seconds);
    if (m_RefreshIn < 0) return;
    m_RefreshIn -= seconds;
    // With frames of 0.004 s the wait goes 0.006, 0.002, -0.002, so the rebuild comes on the third
    // frame. The negative remainder also disarms the countdown.
    if (m_RefreshIn >= 0) return;
    for (const auto& object : m_VerticalLayoutGroupRefresh)
        if (object)
            if (auto* rect = object->GetComponent<ui::RectTransform>()) ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    // The callback is moved to a local first, so it can schedule another refresh without
    // overwriting the function that is running.
    if (auto callback = std::move(m_RefreshCallback)) callback();
}
