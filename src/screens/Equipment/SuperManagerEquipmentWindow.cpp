/*
 * Drives the three tabs from one controller. A tab's name is looked up in a map of actions, and
 * each action puts the pooled cards or tiles back and lays them out again from the controller's
 * parameters. The pools only grow: an in-use count splits each into shown entries at the front and
 * hidden ones behind. Without a controller the tabs have nothing to list, so SetSetting comes
 * first; it also reopens the tab used last.
 */
#include "screens/Equipment/SuperManagerEquipmentWindow.h"

#include <algorithm>

#include "core/TextLocalizer.h"
#include "equipment/EquipmentSuperManagersController.h"
#include "equipment/Items/EquipmentSuperManagersConstants.h"
#include "platform/ui/RectTransform.h"
#include "screens/Common/WindowClose.h"
#include "supermanagers/SuperManagersController.h"

void SuperManagerEquipmentWindow::AtInit() { Prepare(); }

// Called by both AtInit and SetSetting, and whichever comes first does the work: SetSetting
// selects a tab at once and needs the map of actions filled by then.
void SuperManagerEquipmentWindow::Prepare() {
    if (m_Prepared) return;
    m_Prepared = true;
    if (m_MapButtonAction.empty()) {
        m_MapButtonAction["Craft"] = [this] { ShowCraft(); };
        m_MapButtonAction["Stock"] = [this] { ShowStock(); };
        m_MapButtonAction["Reagents"] = [this] { ShowReagents(); };
    }
    for (TabButton& tab : m_MenuButtons) {
        if (!tab.m_Button) continue;
        tab.m_Button->onClick.RemoveAllListeners();
        const std::string name = tab.m_IndexButton;
        tab.m_Button->onClick.AddListener([this, name] { OnClickButton(name); });
    }
    WindowClose::OnlyOnTap(m_CloseButton, this);
    for (auto& indicator : m_Indicators)
        if (indicator) indicator->Init();
}

std::function<void()> SuperManagerEquipmentWindow::Leaving(std::function<void()> action) {
    if (!action) return nullptr;
    // The reference is tested when the action runs, because the window may be gone by that time;
    // the action is then dropped as well.
    engine::Ref<SuperManagerEquipmentWindow> self(this);
    return [self, action = std::move(action)] {
        if (!self) return;
        self->Close();
        action();
    };
}

void SuperManagerEquipmentWindow::SetSetting(EquipmentSuperManagersController* controller) {
    Prepare();
    m_Controller = controller;
    if (ParametersEquipment* p = m_Controller ? m_Controller->GetParametersEquipment() : nullptr; p && m_SelectWindowButtonPanel)
        m_SelectWindowButtonPanel->Init(Leaving(p->OpenManager), Leaving(p->OpenBriefcase), nullptr, Leaving(p->OpenMine));
    OnClickButton(m_LastNameButton);
}

void SuperManagerEquipmentWindow::OnClickButton(const std::string& name) {
    for (TabButton& tab : m_MenuButtons) {
        const bool selected = tab.m_IndexButton == name;
        // The selected tab cannot be tapped again. UpdateWindow passes the same name straight to
        // this method, which is how the current tab gets rebuilt.
        if (tab.m_Button) tab.m_Button->interactable = !selected;
        if (tab.m_Image) tab.m_Image->sprite = selected ? m_SelectedSprite : m_UnselectedSprite;
    }
    auto action = m_MapButtonAction.find(name);
    // A name without an action changes neither the content nor the remembered tab.
    if (action == m_MapButtonAction.end()) return;
    m_LastNameButton = name;
    action->second();
}

// Hands out the next hidden card and calls the template only when every pooled one is in use. The
// result is null without a template or a parent, and also when the slot's card is null; such a
// slot still counts as used, so the next call moves on.
EquipmentItemCard* SuperManagerEquipmentWindow::TakeCard() {
    if (m_InUse == m_Pool.size()) {
        if (!m_CardTemplate || !m_Items) return nullptr;
        m_Pool.emplace_back(m_CardTemplate(m_Items.Get()));
    }
    EquipmentItemCard* card = m_Pool[m_InUse].Get();
    const int row = static_cast<int>(m_InUse) / m_Columns, column = static_cast<int>(m_InUse) % m_Columns;
    ++m_InUse;
    if (!card) return nullptr;
    card->GetGameObject()->SetActive(true);
    // The columns are centred on the parent and the rows go down. With 3 columns and a step of 310
    // by 440, the fourth card gets row 1, column 0, so x = (0 - 1) * 310 = -310 and y = -440.
    if (auto* rect = card->GetGameObject()->GetComponent<ui::RectTransform>())
        rect->SetAnchoredPosition({(static_cast<float>(column) - (static_cast<float>(m_Columns) - 1) / 2) * m_CardStep.x,
                                   -static_cast<float>(row) * m_CardStep.y});
    return card;
}

void SuperManagerEquipmentWindow::ReturnAll() {
    for (auto& card : m_Pool)
        if (card) card->GetGameObject()->SetActive(false);
    // Cards are hidden and kept; from zero, TakeCard starts again at the first slot and its
    // position.
    m_InUse = 0;
}

std::vector<EquipmentItemCard*> SuperManagerEquipmentWindow::ShownCards() const {
    std::vector<EquipmentItemCard*> shown;
    for (std::size_t i = 0; i < m_InUse && i < m_Pool.size(); ++i)
        if (m_Pool[i]) shown.push_back(m_Pool[i].Get());
    return shown;
}

void SuperManagerEquipmentWindow::ShowCraft() {
    if (m_Reagents) m_Reagents->SetActive(false);
    if (m_Items) m_Items->SetActive(true);
    ReturnAll();
    ParametersEquipment* p = m_Controller ? m_Controller->GetParametersEquipment() : nullptr;
    // The old cards are already put back here, so a missing lowest rarity leaves the tab without
    // cards.
    if (!p || !p->RarityManager->Lowest()) return;
    const std::string lowest = *p->RarityManager->Lowest();
    for (const std::string& name : p->EquipmentNames) {
        EquipmentPtr item = p->Find(name, lowest);
        if (!item) continue;
        EquipmentItemCard* card = TakeCard();
        if (!card) return;
        // The listener runs long after this loop, so it takes its own copies of the controller and
        // item pointers.
        auto* controller = m_Controller;
        card->SetSetting(EquipmentItemCard::Mode::Craft, *item, &item->Recipe(), nullptr, {}, *p,
                         {[controller, item] { controller->CraftEquipment(*item); }, nullptr, nullptr, nullptr});
    }
    if (m_Empty) m_Empty->GetGameObject()->SetActive(false);
}

void SuperManagerEquipmentWindow::ShowStock() {
    if (m_Reagents) m_Reagents->SetActive(false);
    if (m_Items) m_Items->SetActive(true);
    ReturnAll();
    ParametersEquipment* p = m_Controller ? m_Controller->GetParametersEquipment() : nullptr;
    if (!p) return;
    const std::vector<std::string>& ladder = p->RarityManager->Rarity();
    int shown = 0;
    // Walking the ladder backwards puts the highest rarity first, and items of one rarity keep the
    // order in which they are held. A held item whose rarity is not on the ladder is never matched
    // and gets no card.
    for (auto rarity = ladder.rbegin(); rarity != ladder.rend(); ++rarity)
        for (const EquipmentData& held : p->Data->Data().m_EquipmentsData) {
            if (held.m_Rarity != *rarity) continue;
            EquipmentPtr item = p->Find(held.m_NameEquipment, held.m_Rarity);
            if (!item) continue;
            const std::optional<std::string> nextRarity = p->RarityManager->TryGetNextRarity(held.m_Rarity);
            // With no next rarity, or no definition of the item at it, the card gets null for both
            // the upgrade recipe and the upgraded item.
            EquipmentPtr next = nextRarity ? p->Find(held.m_NameEquipment, *nextRarity) : nullptr;
            std::string wearer;
            if (auto manager = p->SuperManagers ? p->SuperManagers->GetSuperManagerToEquipment(held.m_Index) : nullptr)
                wearer = TextLocalizer::Localize(EquipmentSuperManagersConstants::KeySupermanagerName + std::to_string(manager->ManagerConfig().m_Id));
            EquipmentItemCard* card = TakeCard();
            if (!card) return;
            ++shown;
            auto* controller = m_Controller;
            // The listeners keep the item's index, since a reference into the held list could go
            // stale before the tap.
            const int index = held.m_Index;
            card->SetSetting(EquipmentItemCard::Mode::Stock, *item, next ? &next->Recipe() : nullptr, next.get(), wearer, *p,
                             {nullptr, [controller, index] { controller->UpdateEquipment(index); },
                              [controller, index] { controller->RemoveEquipment(index); }, [controller, index] { controller->OnClickItem(index); }});
        }
    if (m_Empty) {
        // Only cards really placed are counted, so held items without a definition do not keep the
        // empty text away.
        m_Empty->GetGameObject()->SetActive(shown == 0);
        m_Empty->SetText(TextLocalizer::Localize("equipment/stock_empty"));
    }
}

// Works as TakeCard does, but on the pool it is given and with the columns counted from x = 0.
// With 4 columns and a step of 220 by 250, the sixth tile gets row 1, column 1, at 220 and -250.
PanelReagents* SuperManagerEquipmentWindow::TakeReagent(ReagentPool& pool, engine::GameObject* parent, int columns) {
    if (pool.m_InUse == pool.m_Tiles.size()) {
        if (!m_ReagentTemplate || !parent) return nullptr;
        pool.m_Tiles.emplace_back(m_ReagentTemplate(parent));
    }
    PanelReagents* tile = pool.m_Tiles[pool.m_InUse].Get();
    const int row = static_cast<int>(pool.m_InUse) / columns, column = static_cast<int>(pool.m_InUse) % columns;
    ++pool.m_InUse;
    if (!tile) return nullptr;
    tile->GetGameObject()->SetActive(true);
    if (auto* rect = tile->GetGameObject()->GetComponent<ui::RectTransform>())
        rect->SetAnchoredPosition({static_cast<float>(column) * m_ReagentStep.x, -static_cast<float>(row) * m_ReagentStep.y});
    return tile;
}

void SuperManagerEquipmentWindow::ReturnAll(ReagentPool& pool) {
    for (auto& tile : pool.m_Tiles)
        if (tile) tile->GetGameObject()->SetActive(false);
    pool.m_InUse = 0;
}

std::vector<PanelReagents*> SuperManagerEquipmentWindow::ShownReagents(bool firstLine) const {
    const ReagentPool& pool = firstLine ? m_FirstLinePool : m_OtherLinesPool;
    std::vector<PanelReagents*> shown;
    for (std::size_t i = 0; i < pool.m_InUse && i < pool.m_Tiles.size(); ++i)
        if (pool.m_Tiles[i]) shown.push_back(pool.m_Tiles[i].Get());
    return shown;
}

void SuperManagerEquipmentWindow::ShowReagents() {
    if (m_Items) m_Items->SetActive(false);
    if (m_Reagents) m_Reagents->SetActive(true);
    if (m_Empty) m_Empty->GetGameObject()->SetActive(false);
    ReturnAll();
    // Both pools are emptied because the start or end of an offer moves reagents between the first
    // line and the others.
    ReturnAll(m_FirstLinePool);
    ReturnAll(m_OtherLinesPool);
    ParametersEquipment* p = m_Controller ? m_Controller->GetParametersEquipment() : nullptr;
    const bool offer = p && p->CheckActiveOffer && p->CheckActiveOffer();
    if (m_FirstLine) m_FirstLine->SetActive(offer);
    if (m_OfferButton) {
        // The button outlives each showing of the tab, so the last listener is removed before the
        // offer is bound again.
        m_OfferButton->onClick.RemoveAllListeners();
        if (offer && p->OpenShopWindowToOffer) m_OfferButton->onClick.AddListener(Leaving(p->OpenShopWindowToOffer));
    }
    // The lines below start under the first line while it shows.
    if (auto* rect = m_OtherLines ? m_OtherLines->GetComponent<ui::RectTransform>() : nullptr) {
        ui::Vector2 at = rect->GetAnchoredPosition();
        // The top is read once, before any shift. From a top of -100 an offer gives -370 every
        // time; measuring from the current position would slide the lines another 270 down at each
        // refresh.
        if (!m_OtherLinesTop) m_OtherLinesTop = at.y;
        at.y = *m_OtherLinesTop - (offer ? m_FirstLineHeight : 0.f);
        rect->SetAnchoredPosition(at);
    }
    if (!p) return;
    // Common first, as the ladder goes; a rarity off the ladder after the others.
    const std::vector<std::string>& ladder = p->RarityManager->Rarity();
    // For a rarity off the ladder, find returns the end, so its rank is the ladder's size, one
    // above the last real rank.
    auto rank = [&ladder](const std::string& rarity) { return std::find(ladder.begin(), ladder.end(), rarity) - ladder.begin(); };
    std::vector<const ResourceSuperManagers*> reagents;
    for (const auto& [index, reagent] : p->MapConfigResources)
        if (reagent && index != EquipmentSuperManagersConstants::None) reagents.push_back(reagent.get());
    // The stable sort keeps the map's order among reagents of equal rarity, so tiles do not swap
    // places between refreshes.
    std::stable_sort(reagents.begin(), reagents.end(), [&rank](const auto* a, const auto* b) { return rank(a->Rarity) < rank(b->Rarity); });
    int placed = 0;
    for (const ResourceSuperManagers* reagent : reagents) {
        // During an offer the first two tiles placed go beside its button and the third opens the
        // lines below. Without an offer they all go below.
        const bool first = offer && placed < m_CountReagentOneLine;
        PanelReagents* tile = first ? TakeReagent(m_FirstLinePool, m_FirstLineTiles.Get(), m_CountReagentOneLine)
                                    : TakeReagent(m_OtherLinesPool, m_OtherLines.Get(), m_ReagentColumns);
        if (!tile) continue;
        ++placed;
        tile->SetSetting(*reagent, p->ViewConfig.get(), std::to_string(p->Data->Data().GetCount(reagent->Index)));
    }
}
