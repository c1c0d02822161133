/*
 * Fills a shop card through setters that can be chained: action, rewards, price, timer and
 * visibility. Reward texts come from one shared rule, TextOf. The card copies the offer's timer,
 * refreshes its label from that copy and hides itself when the countdown ends.
 */
#include "screens/Offers/OfferShopPack.h"

#include "core/DebugExtension.h"
#include "core/TextLib.h"
#include "platform/engine/GameObject.h"

// Boosters show their duration, or nothing if they have none. For an amount of 5, an advertising
// ticket reads "+5" and other rewards read "5".
std::string OfferRewardView::TextOf(const RewardView& view) {
    if (view.RewardType() == "booster") return view.Time().value_or(std::string());
    if (view.RewardType() == "AdvertisingTicket") return "+" + std::to_string(view.Amount());
    return std::to_string(view.Amount());
}

void OfferRewardView::SetReward(const RewardView& view) {
    if (ui::Image* image = m_Image.Get()) image->sprite = view.RewardIcon();
    if (ui::Text* text = m_Text.Get()) text->SetText(TextOf(view));
}

// Sets only the text; the reward's icon is not applied here.
void OfferSpecialRewardView::SetReward(const RewardView& view) {
    if (ui::Text* text = m_Text.Get()) text->SetText(TextOf(view));
}

OfferShopPack& OfferShopPack::SetAction(std::function<void()> action) {
    if (ui::Button* button = m_Button.Get()) {
        button->onClick.RemoveAllListeners();
        // The action is held by copy and tested on tap, so an empty one makes the button do
        // nothing.
        button->onClick.AddListener([action] {
            if (action) action();
        });
    }
    return *this;
}

OfferShopPack& OfferShopPack::SetRewardsInfo(const std::vector<RewardView>& views) {
    // Rewards match cells by position, so the counts must agree. On a mismatch, such as three
    // rewards for two cells, nothing is changed and the cells keep their former content.
    if (views.size() != m_RewardViews.size()) {
        DebugExtension::LogError(*this, "count views and infos !=");
        return *this;
    }
    for (std::size_t i = 0; i < views.size(); ++i)
        if (OfferRewardView* cell = m_RewardViews[i].Get()) cell->SetReward(views[i]);
    return *this;
}

OfferShopPack& OfferShopPack::SetPrice(const std::string& price, const std::string& oldPrice) {
    if (ui::Text* text = m_PriceText.Get()) text->SetText(price);
    if (ui::Text* text = m_OldText.Get()) text->SetText(oldPrice);
    return *this;
}

// Returns a pointer, unlike the other setters: null when no timer is given, so a chain has to
// check it before going on. In that case an earlier countdown keeps running.
OfferShopPack* OfferShopPack::SetTimer(const RefTimer* timer) {
    if (!timer) {
        DebugExtension::LogError(*this, "dataTimer is null");
        return nullptr;
    }
    m_DataTimer = *timer;
    // The label is set right away rather than waiting for the first tick, and a time below zero
    // counts as zero.
    const float left = std::max(0.f, m_DataTimer->TimeLeft());
    if (ui::Text* text = m_TimerText.Get()) text->SetText(TextLib::ToDaysTime(left, true));
    m_TimeTween.KillTimer();
    // The callbacks hold a checked reference, not `this`, because the card may be destroyed before
    // the countdown ends.
    engine::Ref<OfferShopPack> self(this);
    m_TimeTween.SetTimer(
        0, left,
        [self] {
            // The label reads the copied timer again on each tick, while the tween's length was
            // fixed when it started.
            if (!self || !self->m_DataTimer) return;
            if (ui::Text* text = self->m_TimerText.Get()) text->SetText(TextLib::ToDaysTime(std::max(0.f, self->m_DataTimer->TimeLeft()), true));
        },
        [self] {
            if (self) self->Close();
        });
    return this;
}

OfferShopPack& OfferShopPack::Show() {
    GetGameObject()->SetActive(true);
    return *this;
}

// Only hides the card; the object stays alive and Show brings it back.
void OfferShopPack::Close() { GetGameObject()->SetActive(false); }
