/*
 * Shows the player's boosters as pooled cards in three lists: running, not running, and instant
 * cash. SetBoosts fills the lists from the descriptions; SortCardsSibling then turns their order
 * into sibling indices, has the grids lay themselves out and stacks the sections by the new
 * heights. A tap on an owned card only raises an event with the description and the card's
 * position. ActivateBooster then updates the cards and starts the activation card, which stays
 * until Continue has finished its tween.
 */
#include "screens/Boosters/BoostersWindow.h"

#include <algorithm>

#include "core/CompositeFormat.h"
#include "core/TextLib.h"
#include "core/TextLocalizer.h"
#include "core/NumberCulture.h"
#include "platform/engine/Files.h"
#include "platform/engine/Resources.h"
#include "progression/Boosters/BoosterController.h"
#include "screens/Boosters/BoosterSprites.h"
#include "screens/Common/WindowClose.h"
#include "screens/Offers/OfferBannerExtension.h"
#include "shop/ShopController.h"
#include "ui/Hud/HudWindows.h"
#include "ui/Windows/WindowController.h"

void BoostersWindow::AtInit() {
    // The listener holds a Ref and tests it, so a tap that arrives after the window is gone does
    // nothing.
    engine::Ref<BoostersWindow> self(this);
    WindowClose::OnTap(close_btn, this);
    if (continueButton) continueButton->onClick.AddListener([self] {
        if (self) self->OnClickContinue();
    });
    if (foreverBoostMoneyButton) foreverBoostMoneyButton->onClick.AddListener([] { HudWindows::ShopAt(ShopTab::Offers); });
    if (m_ActivateOverlay) m_ActivateOverlay->SetActive(false);
}

void BoostersWindow::AtShow() {
    GetGameObject()->SetActive(true);
    if (OfferBannerExtension* banner = m_OfferBanner.Get()) {
        const ShopController* shop = ShopController::Instance();
        banner->SetCoinActive(false);
        // The banner needs both settings and a shop whose x2AllFlag is not set. This must be
        // settled before LayoutSections, which reserves room only for an active banner.
        banner->GetGameObject()->SetActive(banner->HasSettings() && shop && !shop->x2AllFlag());
        LayoutSections();
    }
    auto* controller = BoosterController::Instance();
    ValidateActiveBoost(controller ? controller->Effect() : 1.0f);
}

void BoostersWindow::ShowAlone() {
    if (WindowController* windows = WindowController::Instance()) windows->CloseAll();
    Show();
}

void BoostersWindow::ValidateActiveBoost(float effect) {
    // An effect of exactly 1 means no boost, so the badge is hidden. Callers pass 1 when there is
    // no controller, which gives the same result.
    if (activeBossters) activeBossters->GetGameObject()->SetActive(effect != 1.0f);
    if (activeBosstersText) activeBosstersText->SetText("x" + NumberCulture::General(effect));
}

// Takes the card returned last, dropping entries whose card has been destroyed, and builds a new
// one only when none is left. The result can be null, so callers test it. The card is still
// without a description and still under the pool; the caller fills it and adds it to a grid.
BoosterCard* BoostersWindow::PopCard(bool* created) {
    if (created) *created = false;
    while (!m_Free.empty()) {
        engine::Ref<BoosterCard> card = m_Free.back();
        m_Free.pop_back();
        if (card) return card.Get();
    }
    if (!m_CardTemplate) return nullptr;
    BoosterCard* card = m_CardTemplate(m_PoolRoot ? m_PoolRoot.Get() : GetGameObject());
    if (!card) return nullptr;
    // From here on the code runs for new cards only. A reused card already has its callbacks, and
    // a second subscription would handle each tap twice.
    if (created) *created = true;
    engine::Ref<BoostersWindow> self(this);
    card->ReturnInPool = [self](BoosterCard* c) {
        if (self) self->Return(engine::Ref<BoosterCard>(c));
    };
    // Each card is heard once for its whole life, whichever list it serves.
    m_CardSubscriptions.push_back(card->OnClick.Subscribe([this](BoosterCard* c) { ListenCardClick(c); }));
    m_CardSubscriptions.push_back(card->OnActiveTimerEnd.Subscribe([this](BoosterCard* c) { ListenCardTimerEnd(c); }));
    return card;
}

// Clears the description, hides the card and moves it under the pool. The lists and grids are not
// touched, so the caller must remove the card from them.
void BoostersWindow::Return(const engine::Ref<BoosterCard>& card) {
    if (!card) return;
    card->SetNotActiveDesctiption(nullptr);
    card->GetGameObject()->SetActive(false);
    if (m_PoolRoot) card->GetGameObject()->SetParent(m_PoolRoot.Get());
    // A card may be returned twice, for instance through its own ReturnInPool callback; a second
    // entry would let PopCard give one card to two boosters.
    if (std::find(m_Free.begin(), m_Free.end(), card) == m_Free.end()) m_Free.push_back(card);
}

// Rebuilds every list from scratch. Running boosters get their cards after the others, and a
// booster that is running and also owned or for sale gets two cards, one in each list.
void BoostersWindow::SetBoosts(const std::vector<BoosterDescriptionPtr>& descriptions) {
    m_Descriptions = descriptions;
    ValidateNotActiveCards();
    HideActiveCards();
    for (const auto& desc : m_Descriptions)
        if (desc->data->IsActive()) AddActiveCard(desc);
    SortCardsSibling();
}

void BoostersWindow::ClearNotActive() {
    // The cards go back to the pool before the lists are cleared, since the lists are what still
    // names them.
    for (auto& card : m_NotActivatedBoosts) Return(card);
    m_NotActivatedBoosts.clear();
    for (auto& card : m_Instants) Return(card);
    m_Instants.clear();
    if (instances_grid) instances_grid->Clear();
    // The timed grid keeps its running cards.
    if (m_BoostersGrid) {
        // The grid has no way to remove a single card, so it is emptied and the running cards are
        // added again.
        m_BoostersGrid->Clear();
        for (auto& card : m_ActivatedBoosts)
            if (card) m_BoostersGrid->AddItem(card.Get());
    }
}

void BoostersWindow::ValidateNotActiveCards() {
    ClearNotActive();
    for (const auto& desc : m_Descriptions) {
        // A booster that is neither owned nor for sale gets no card here; if it is running,
        // SetBoosts still adds its running card.
        if (!desc->Obtained() && !desc->CanBuy()) continue;
        const bool timed = desc->config->IsBoost();
        // Anything that is neither timed nor instant cash is skipped before a card is taken, so no
        // card leaves the pool unused.
        if (!timed && !desc->config->IsInstantCash()) continue;
        BoosterCard* card = PopCard();
        if (!card) return;
        card->SetNotActiveDesctiption(desc);
        if (timed) {
            if (m_BoostersGrid) m_BoostersGrid->AddItem(card);
            m_NotActivatedBoosts.emplace_back(card);
        } else {
            // Set on every use, because a pooled card may still show the coin of an earlier
            // location.
            if (card->icon_small_inst) card->icon_small_inst->sprite = BoosterSprites::InstantCashCurrency();
            if (instances_grid) instances_grid->AddItem(card);
            m_Instants.emplace_back(card);
        }
    }
    SortCardsSibling();
}

void BoostersWindow::HideActiveCards() {
    for (auto& card : m_ActivatedBoosts) Return(card);
    m_ActivatedBoosts.clear();
    // The mirror of ClearNotActive: here the cards that are not running are the ones put back in
    // the shared grid.
    if (m_BoostersGrid) {
        m_BoostersGrid->Clear();
        for (auto& card : m_NotActivatedBoosts)
            if (card) m_BoostersGrid->AddItem(card.Get());
    }
}

void BoostersWindow::AddActiveCard(const BoosterDescriptionPtr& desc) {
    BoosterCard* card = PopCard();
    if (!card) return;
    card->SetActiveDesctiption(desc);
    if (m_BoostersGrid) m_BoostersGrid->AddItem(card);
    // The index is set after AddItem, which is what makes the card a child of the grid. This place
    // is provisional, and callers finish with SortCardsSibling.
    card->GetGameObject()->SetSiblingIndex(0);
    m_ActivatedBoosts.emplace_back(card);
}

// Orders the timed grid as running cards by least time left, then owned ones, then those only for
// sale, the last two by ID. The comparisons read the description without a test, so every listed
// card must have one. Instant cards keep the order in which they were added.
void BoostersWindow::SortCardsSibling() {
    std::vector<BoosterCard*> running, owned, buyable;
    for (auto& card : m_ActivatedBoosts)
        if (card) running.push_back(card.Get());
    for (auto& card : m_NotActivatedBoosts) {
        if (!card) continue;
        (card->Count() > 0 ? owned : buyable).push_back(card.Get());
    }
    std::stable_sort(running.begin(), running.end(),
                     [](BoosterCard* a, BoosterCard* b) { return a->description->data->TimeLeft() < b->description->data->TimeLeft(); });
    const auto byId = [](BoosterCard* a, BoosterCard* b) { return a->description->ID() < b->description->ID(); };
    std::stable_sort(owned.begin(), owned.end(), byId);
    std::stable_sort(buyable.begin(), buyable.end(), byId);
    // One counter runs through the three groups: with 2 running, 3 owned and 1 for sale they take
    // the indices 0-1, 2-4 and 5.
    int index = 0;
    for (auto* list : {&running, &owned, &buyable})
        for (BoosterCard* card : *list) card->GetGameObject()->SetSiblingIndex(index++);
    // The grids go first, because LayoutSections reads the heights that Relayout sets.
    if (m_BoostersGrid) m_BoostersGrid->Relayout();
    if (instances_grid) instances_grid->Relayout();
    LayoutSections();
}

void BoostersWindow::LayoutSections() {
    if (!m_Content) return;
    constexpr float kTitle = 70, kGap = 30;
    const auto heightOf = [](const engine::Ref<BoosterGridPanel>& grid) {
        auto* rect = grid ? grid->GetGameObject()->GetComponent<ui::RectTransform>() : nullptr;
        return rect ? rect->GetSizeDelta().y : 0.0f;
    };
    const auto place = [](engine::GameObject* object, float top) {
        if (auto* rect = object ? object->GetComponent<ui::RectTransform>() : nullptr) rect->SetAnchoredPosition({0, top});
    };
    // y runs down from the content's top edge. With two timed rows of 325 and one instant row: the
    // timed grid starts at -70, the instant title's row at -70 - 650 - 30 = -750, its grid at
    // -820, and y ends at -820 - 325 - 30 = -1175.
    float y = 0;
    place(m_TimedTitle.Get(), y - kTitle / 2);
    y -= kTitle;
    if (m_BoostersGrid) place(m_BoostersGrid->GetGameObject(), y);
    y -= heightOf(m_BoostersGrid) + kGap;
    place(m_InstantTitle.Get(), y - kTitle / 2);
    y -= kTitle;
    if (instances_grid) place(instances_grid->GetGameObject(), y);
    y -= heightOf(instances_grid) + kGap;
    if (OfferBannerExtension* banner = m_OfferBanner.Get(); banner && banner->GetGameObject()->ActiveSelf()) {
        auto* rect = banner->GetGameObject()->GetComponent<ui::RectTransform>();
        const float height = rect ? rect->GetSizeDelta().y : 0;
        // The banner is placed by its centre, unlike the grids, which are placed by their top
        // edge.
        place(banner->GetGameObject(), y - height / 2);
        y -= height + kGap;
    }
    // The depth reached becomes the scroll height, 1175 in the example above without a banner; the
    // width stays as it was.
    m_Content->SetSizeDelta({m_Content->GetSizeDelta().x, -y});
}

void BoostersWindow::ListenCardClick(BoosterCard* card) {
    if (!card || !card->description || card->IsActiveLook()) return;
    // With none owned, the tap leads to the shop tab that sells this kind of booster, and no
    // activation is raised.
    if (card->Count() <= 0) {
        HudWindows::ShopAt(card->description->config->IsBoost() ? ShopTab::Boosts : ShopTab::Instances);
        return;
    }
    // The window changes no card here. The position sent along is of the kind ActivateBooster
    // takes as the start of its animation.
    m_OnBoosterActivated.Invoke(card->description, card->GetGameObject()->GetPosition());
}

void BoostersWindow::ListenCardTimerEnd(BoosterCard* card) {
    engine::Ref<BoosterCard> ref(card);
    auto it = std::find(m_ActivatedBoosts.begin(), m_ActivatedBoosts.end(), ref);
    // A card that is no longer among the running ones has been dealt with already, so a late or
    // repeated signal ends here.
    if (it == m_ActivatedBoosts.end()) return;
    m_ActivatedBoosts.erase(it);
    // The local ref still names the card after its list entry is erased, so the card can go back
    // to the pool.
    Return(ref);
    if (m_BoostersGrid) {
        m_BoostersGrid->Clear();
        for (auto* list : {&m_ActivatedBoosts, &m_NotActivatedBoosts})
            for (auto& c : *list)
                if (c) m_BoostersGrid->AddItem(c.Get());
    }
    SortCardsSibling();
}

// Refreshes the cards of one booster after it was started, then plays the activation. A running
// booster is looked up first, so starting it again updates its card and does not add a second.
void BoostersWindow::ActivateBooster(const BoosterDescriptionPtr& desc, engine::Vector3 startPos) {
    if (!desc) return;
    auto& inactive = desc->config->IsBoost() ? m_NotActivatedBoosts : m_Instants;
    for (auto& card : inactive)
        if (card && card->description && card->description->ID() == desc->ID()) {
            // Setting the description again lets the card take in the new state; the sort below
            // then files it by its count, so a card whose count is now 0 moves from the owned
            // group to those for sale.
            card->SetNotActiveDesctiption(desc);
            card->GetGameObject()->SetSiblingIndex(static_cast<int>(m_ActivatedBoosts.size()));
        }
    if (desc->config->IsBoost()) {
        auto running = std::find_if(m_ActivatedBoosts.begin(), m_ActivatedBoosts.end(),
                                    [&](const engine::Ref<BoosterCard>& c) { return c && c->description && c->description->ID() == desc->ID(); });
        if (running != m_ActivatedBoosts.end()) (*running)->SetActiveDesctiption(desc);
        else AddActiveCard(desc);
    }
    SortCardsSibling();
    ActivatedBoostTween(*desc, startPos);
    auto* controller = BoosterController::Instance();
    ValidateActiveBoost(controller ? controller->Effect() : 1.0f);
}

std::string BoostersWindow::ActivationText(const BoosterDescription& desc) {
    if (desc.config->IsInstantCash()) {
        auto* controller = BoosterController::Instance();
        const auto amount = controller ? controller->InstantCashAmount(*desc.config) : Utility::Datas::BigIntegerWrapper();
        return "By " + amount.ToShortValue();
    }
    return CompositeFormat::Format(TextLocalizer::Localize(m_ShopBoostActivateRewardKey),
                                   {ToString(desc.config->value), TextLib::ToHoursTime(desc.config->time, true)});
}

// The texts and both pictures are set before the overlay appears, so the card does not open with
// those of the previous booster.
void BoostersWindow::ActivatedBoostTween(const BoosterDescription& desc, engine::Vector3 startPos) {
    const std::string picture = desc.config->IsBoost() ? desc.config->icon : BoosterSprites::InstantCashCurrency();
    if (m_IconImage) m_IconImage->sprite = picture;
    if (m_IconImageFly) m_IconImageFly->sprite = picture;
    if (amountText) amountText->SetText(ActivationText(desc));
    if (m_ActivateOverlay) m_ActivateOverlay->SetActive(true);
    if (m_ActivateBoosterTween) m_ActivateBoosterTween->PlayShowTween(startPos);
}

void BoostersWindow::OnClickContinue() {
    if (!m_ActivateBoosterTween) return;
    engine::Ref<BoostersWindow> self(this);
    // The overlay stays up during the flight and is closed in the callback. The badge is refreshed
    // there as well, when the booster reaches it, and the Ref covers a window destroyed in the
    // meantime.
    m_ActivateBoosterTween->PlayActivateTween([self] {
        if (!self) return;
        auto* controller = BoosterController::Instance();
        self->ValidateActiveBoost(controller ? controller->Effect() : 1.0f);
        // The booster has landed: the window is the player's again.
        if (self->m_ActivateOverlay) self->m_ActivateOverlay->SetActive(false);
    });
}
