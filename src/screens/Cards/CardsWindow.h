#pragma once
// The worker cards of one production group behind three tabs: the group's active card large
// on the banner, the cards in slots (owned ones by rarity, then the locked ones under the
// group's cover), a popup that makes a tapped card the active one, and the buttons to the
// stored chests and to the chests of the shop.
#include <string>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/Cards/ICardsWindow.h"
#include "progression/Cards/IStoredCheasts.h"
#include "screens/Cards/CardsActiveCard.h"
#include "screens/Cards/CardsBanner.h"
#include "screens/Cards/CardsCard.h"
#include "screens/Cards/OpenCheastButton.h"
#include "screens/Cards/SwapButtons.h"
#include "ui/Windows/IPriorityReciver.h"
#include "ui/Windows/Window.h"

struct SpriteBox {
    std::vector<GroupSprite> list;
    // Throws std::out_of_range for a group without an entry.
    const std::string& GetSprite(ProductionGroup group) const;
};

struct GroupName {
    ProductionGroup group = ProductionGroup::Mine;
    // A localization key.
    std::string text;
};

class CardsWindow final : public Window, public ICardsWindow, public IPriorityReciver, public Hollin::Injectable {
public:
    engine::Event<CardDescription*> OnCardSelected;

    // ---- set in the scene ----
    engine::Ref<CardsBanner> banner;
    engine::Ref<SwapButtons> swap_buttons;
    engine::Ref<CardsActiveCard> card_popup;
    SpriteBox sprites;
    // In display order; as many as the largest group has cards, at least.
    std::vector<engine::Ref<CardsCard>> cards;
    engine::Ref<OpenCheastButton> open_cheast;
    engine::Ref<ui::Button> buy_cheasts;
    engine::Ref<ui::Button> close_btn;
    engine::Ref<ui::Text> title;
    std::vector<GroupName> titles;
    engine::Ref<engine::GameObject> m_Content;

    const std::vector<engine::Ref<CardsCard>>& Cards() const { return cards; }
    bool HasSelection() const { return m_SelectedCard != nullptr; }
    CardsCard* SelectedCard() const { return m_SelectedCard.Get(); }

    engine::Event<CardDescription*>& OnCardSelectedEvent() override { return OnCardSelected; }
    CardsWindow& SelectGroup(ProductionGroup groupToShow) override;
    void SelectGroupAndScrollToCards(ProductionGroup productionGroup, int index);
    void ScrollToCards(int index);
    void ListenSwap(ProductionGroup gr) { SelectGroup(gr); }
    ProductionGroup GetSelectGroup() const;
    void ListenSelection(CardsCard* card);
    void ListenConfirm();
    void DeselectActiveCard();
    void ValidateCheastButton();
    void GotPriority(Window* loser) override;
    void LostPriority(Window*) override {}

protected:
    void AtInit() override;
    void AtShow() override;
    void AtBecomeTempUnhide() override { GotPriority(nullptr); }

private:
    engine::Ref<CardsCard> m_SelectedCard;
    std::vector<engine::Subscription> m_Subscriptions;
    // The shop's stored chests; without a shop the chest button stays hidden.
    Hollin::InjectOptional<IStoredCheasts> m_StoredChests{this};
};

HOLLIN_CLASS(CardsWindow, .MonoController().Implements<ICardsWindow>());
