/*
 * Fills the cards window for one production group and turns taps into events. SelectGroup does the
 * drawing: it asks CardsController for the group's cards, sorts them, and fills the banner, the
 * slots and the title. AtInit subscribes to the tabs, slots and popup, so it has to run before
 * taps have an effect. A tapped owned card is kept in m_SelectedCard while the popup is open, and
 * confirming raises OnCardSelected with its description. Making the card active is left to whoever
 * listens to that event.
 */
#include "screens/Cards/CardsWindow.h"

#include <algorithm>
#include <stdexcept>

#include "core/DebugExtension.h"
#include "core/TextLocalizer.h"
#include "platform/engine/TypeName.h"
#include "progression/Cards/CardsController.h"
#include "progression/Cards/IStoredCheasts.h"
#include "screens/Common/WindowClose.h"
#include "shop/ShopController.h"
#include "ui/Hud/HudWindows.h"
#include "ui/Windows/WindowController.h"

namespace {
// Looks through the window list by short type name, skipping null entries; without a window
// controller the answer is no.
bool ShopIsThere() {
    WindowController* windows = WindowController::Instance();
    if (!windows) return false;
    for (Window* window : windows->Windows())
        if (window && engine::ShortTypeNameOf(*window) == HudWindows::kShop) return true;
    return false;
}

// The way to the shop's chests is there while the shop has chests on sale.
void ShowBuyCheasts(ui::Button* button) {
    if (!button) return;
    const ShopController* shop = ShopController::Instance();
    button->GetGameObject()->SetActive(ShopIsThere() && shop && shop->ChestsEnabled());
}
}  // namespace

// The first entry of the group wins. SelectGroup catches the exception, so a missing cover does
// not stop the drawing.
const std::string& SpriteBox::GetSprite(ProductionGroup group) const {
    for (const GroupSprite& entry : list)
        if (entry.gr == group) return entry.sprt;
    throw std::out_of_range("SpriteBox >>> no sprite of the group " + ToString(group));
}

void CardsWindow::AtInit() {
    // The handlers hold this ref and test it before touching the window, instead of capturing a
    // bare pointer.
    engine::Ref<CardsWindow> self(this);
    if (SwapButtons* tabs = swap_buttons.Get()) {
        tabs->Init();
        m_Subscriptions.push_back(tabs->OnGroupSelected.Subscribe([self](ProductionGroup group) {
            if (self) self->ListenSwap(group);
        }));
    }
    for (const auto& slot : cards) {
        if (!slot) continue;
        slot->Init();
        m_Subscriptions.push_back(slot->OnClick.Subscribe([self](CardsCard* card) {
            if (self) self->ListenSelection(card);
        }));
    }
    // A tap on the popup itself cancels the choice, while its confirm button goes through
    // ListenConfirm. The popup starts hidden and is shown by ListenSelection.
    if (CardsActiveCard* popup = card_popup.Get()) {
        popup->InitPopup();
        m_Subscriptions.push_back(popup->OnClick.Subscribe([self](CardsCard*) {
            if (self) self->DeselectActiveCard();
        }));
        m_Subscriptions.push_back(popup->OnConfirm.Subscribe([self] {
            if (self) self->ListenConfirm();
        }));
        popup->GetGameObject()->SetActive(false);
    }
    if (buy_cheasts)
        buy_cheasts->onClick.AddListener([] { HudWindows::ShopAt(ShopTab::Cheasts, false); });
    if (OpenCheastButton* chests = open_cheast.Get()) {
        chests->Init();
        m_Subscriptions.push_back(chests->OnClick.Subscribe([self] {
            // The storage is looked up at tap time; when none is bound the tap does nothing.
            if (auto* storage = self ? self->m_StoredChests.Get() : nullptr) storage->ShowCheastStorage();
        }));
    }
    WindowClose::OnTap(close_btn, this);
}

// Refreshes just the two chest buttons; the cards are drawn when GotPriority runs.
void CardsWindow::AtShow() {
    GetGameObject()->SetActive(true);
    ValidateCheastButton();
    ShowBuyCheasts(buy_cheasts.Get());
}

// Redraws the current group whenever the window comes to the front, and also on a temporary
// unhide, which passes null; the argument is not read. SelectGroup drops the selection, so an open
// popup closes here.
void CardsWindow::GotPriority(Window*) {
    ValidateCheastButton();
    ShowBuyCheasts(buy_cheasts.Get());
    SelectGroup(GetSelectGroup());
}

ProductionGroup CardsWindow::GetSelectGroup() const { return swap_buttons ? swap_buttons->selected : ProductionGroup::Mine; }

// Redraws the whole group even when its tab is already selected, which is how GotPriority
// refreshes the window. The selection is cleared first because the slots are about to receive
// other cards.
CardsWindow& CardsWindow::SelectGroup(ProductionGroup groupToShow) {
    DeselectActiveCard();
    // A change of tab raises the tab event, whose handler draws the group once in full
    // before this call goes on.
    if (swap_buttons) swap_buttons->SelectGroup(groupToShow);
    CardsController* controller = CardsController::Instance();
    // By now the tab has already switched; the slots, banner and title keep their former content.
    if (!controller) {
        DebugExtension::LogErrorMethod(*this, "no cards controller");
        return *this;
    }
    // May be null: the banner then keeps its previous card and no slot is marked as selected.
    CardDescription* active = controller->GetActiveCardDescription(groupToShow);
    std::vector<CardDescription*> list = controller->GetGroupDescriptions(groupToShow);
    // Lower rarity values come first, and owned cards go before locked ones within a rarity. For
    // example, locked 1, locked 0, owned 1 becomes locked 0, owned 1, locked 1. Ties keep the
    // controller's order because the sort is stable.
    std::stable_sort(list.begin(), list.end(), [](const CardDescription* a, const CardDescription* b) {
        if (a->Config().rarity != b->Config().rarity) return static_cast<int>(a->Config().rarity) < static_cast<int>(b->Config().rarity);
        return a->Unlocked() && !b->Unlocked();
    });
    if (banner && active) banner->SetDescription(*active);
    // Stays empty when the group has no sprite; the error is logged and the cards are still drawn.
    std::string cover;
    try {
        cover = sprites.GetSprite(groupToShow);
    } catch (const std::out_of_range& error) {
        DebugExtension::LogErrorMethod(*this, error.what());
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        CardsCard* slot = cards[i].Get();
        if (!slot) continue;
        // Slots past the group's cards are hidden rather than left showing another group's card.
        slot->GetGameObject()->SetActive(i < list.size());
        // With 4 cards and 6 slots, slots 0 to 3 are filled and slots 4 and 5 are only hidden, so
        // they keep their old description.
        if (i >= list.size()) continue;
        CardDescription& desc = *list[i];
        if (desc.Unlocked()) {
            slot->SetActiveState(desc);
            slot->SetSelected(active && desc.ID() == active->ID());
        } else {
            // Slots are reused between groups, so the mark of an earlier active card must be
            // cleared.
            slot->SetSelected(false);
            slot->SetPassiveState(cover, desc);
        }
    }
    if (title)
        for (const GroupName& entry : titles)
            if (entry.group == groupToShow) {
                title->SetText(TextLocalizer::Localize(entry.text));
                break;
            }
    return *this;
}

// The group has to be drawn first, because ScrollToCards searches the descriptions held by the
// slots.
void CardsWindow::SelectGroupAndScrollToCards(ProductionGroup productionGroup, int index) {
    SelectGroup(productionGroup);
    ScrollToCards(index);
}

// The index is compared with the card's ID, not with its place in the list. Hidden slots are
// skipped since they may still hold a card of another group; without a match nothing changes.
void CardsWindow::ScrollToCards(int index) {
    for (const auto& slot : cards) {
        if (!slot || !slot->Desc || slot->Desc->ID() != index || !slot->GetGameObject()->ActiveSelf()) continue;
        // The grid holds a slot for every card of the largest group, all on the panel at once:
        // the list stays where it is, and the card is brought forward on the banner instead.
        if (banner) banner->SetDescription(*slot->Desc);
        return;
    }
}

// Any tapped card with a description goes to the banner, but only an active slot, one holding an
// owned card, opens the popup.
void CardsWindow::ListenSelection(CardsCard* card) {
    if (!card || !card->Desc) return;
    if (banner) banner->SetDescription(*card->Desc);
    if (!card->IsActive) return;
    // The slot is remembered, not the description. ListenConfirm reads the description from it
    // later, which works because SelectGroup clears the selection before refilling the slots.
    m_SelectedCard = card;
    CardsActiveCard* popup = card_popup.Get();
    if (!popup) return;
    popup->SetActiveState(*card->Desc);
    popup->SetSelected(card->Selected());
    popup->GetGameObject()->SetActive(true);
    popup->GetGameObject()->SetPosition(card->GetGameObject()->GetPosition());
}

// Without a selected card no event is raised, but the popup is hidden all the same.
void CardsWindow::ListenConfirm() {
    CardsCard* selected = m_SelectedCard.Get();
    CardDescription* desc = selected ? selected->Desc : nullptr;
    if (desc) OnCardSelected.Invoke(desc);
    if (card_popup) card_popup->GetGameObject()->SetActive(false);
}

void CardsWindow::DeselectActiveCard() {
    m_SelectedCard = nullptr;
    if (card_popup) card_popup->GetGameObject()->SetActive(false);
}

// A missing storage counts as 0 chests, which hides the button.
void CardsWindow::ValidateCheastButton() {
    if (!open_cheast) return;
    auto* storage = m_StoredChests.Get();
    const int stored = storage ? storage->TotalCheastsStored() : 0;
    open_cheast->SetCount(stored);
    open_cheast->GetGameObject()->SetActive(stored > 0);
}
