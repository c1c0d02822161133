#include "screens/Equipment/SuperManagerEquipmentWindow.h"

#include "core/TextLocalizer.h"
#include "equipment/EquipmentSuperManagersController.h"
#include "equipment/Items/EquipmentSuperManagersConstants.h"
#include "platform/ui/RectTransform.h"
#include "supermanagers/SuperManagersController.h"

void SuperManagerEquipmentWindow::AtInit() { Prepare(); }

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
    if (m_CloseButton) {
        m_CloseButton->onClick.RemoveAllListeners();
        m_CloseButton->onClick.AddListener([this] { Close(); });
    }
}

void SuperManagerEquipmentWindow::SetSetting(EquipmentSuperManagersController* controller) {
    Prepare();
    m_Controller = controller;
    OnClickButton(m_LastNameButton);
}

void SuperManagerEquipmentWindow::OnClickButton(const std::string& name) {
    for (TabButton& tab : m_MenuButtons) {
        const bool selected = tab.m_IndexButton == name;
        if (tab.m_Button) tab.m_Button->interactable = !selected;
        if (tab.m_Image) tab.m_Image->sprite = selected ? m_SelectedSprite : m_UnselectedSprite;
    }
    auto action = m_MapButtonAction.find(name);
    if (action == m_MapButtonAction.end()) return;
    m_LastNameButton = name;
    action->second();
}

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
    if (auto* rect = card->GetGameObject()->GetComponent<ui::RectTransform>())
        rect->SetAnchoredPosition({(static_cast<float>(column) - (static_cast<float>(m_Columns) - 1) / 2) * m_CardStep.x,
                                   -static_cast<float>(row) * m_CardStep.y});
    return card;
}

void SuperManagerEquipmentWindow::ReturnAll() {
    for (auto& card : m_Pool)
        if (card) card->GetGameObject()->SetActive(false);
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
    if (!p || !p->RarityManager->Lowest()) return;
    const std::string lowest = *p->RarityManager->Lowest();
    for (const std::string& name : p->EquipmentNames) {
        EquipmentPtr item = p->Find(name, lowest);
        if (!item) continue;
        EquipmentItemCard* card = TakeCard();
        if (!card) return;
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
    for (auto rarity = ladder.rbegin(); rarity != ladder.rend(); ++rarity)
        for (const EquipmentData& held : p->Data->Data().m_EquipmentsData) {
            if (held.m_Rarity != *rarity) continue;
            EquipmentPtr item = p->Find(held.m_NameEquipment, held.m_Rarity);
            if (!item) continue;
            const std::optional<std::string> nextRarity = p->RarityManager->TryGetNextRarity(held.m_Rarity);
            EquipmentPtr next = nextRarity ? p->Find(held.m_NameEquipment, *nextRarity) : nullptr;
            std::string wearer;
            if (auto manager = p->SuperManagers ? p->SuperManagers->GetSuperManagerToEquipment(held.m_Index) : nullptr)
                wearer = TextLocalizer::Localize(EquipmentSuperManagersConstants::KeySupermanagerName + std::to_string(manager->ManagerConfig().m_Id));
            EquipmentItemCard* card = TakeCard();
            if (!card) return;
            ++shown;
            auto* controller = m_Controller;
            const int index = held.m_Index;
            card->SetSetting(EquipmentItemCard::Mode::Stock, *item, next ? &next->Recipe() : nullptr, next.get(), wearer, *p,
                             {nullptr, [controller, index] { controller->UpdateEquipment(index); },
                              [controller, index] { controller->RemoveEquipment(index); }, [controller, index] { controller->OnClickItem(index); }});
        }
    if (m_Empty) {
        m_Empty->GetGameObject()->SetActive(shown == 0);
        m_Empty->SetText(TextLocalizer::Localize("equipment/stock_empty"));
    }
}

void SuperManagerEquipmentWindow::ShowReagents() {
    if (m_Items) m_Items->SetActive(false);
    if (m_Reagents) m_Reagents->SetActive(true);
    if (m_Empty) m_Empty->GetGameObject()->SetActive(false);
    ParametersEquipment* p = m_Controller ? m_Controller->GetParametersEquipment() : nullptr;
    std::size_t line = 0;
    if (p) {
        // Common first, as the ladder goes.
        for (const std::string& rarity : p->RarityManager->Rarity())
            for (const auto& [index, reagent] : p->MapConfigResources) {
                if (reagent->Rarity != rarity || index == EquipmentSuperManagersConstants::None || line >= m_ReagentLines.size()) continue;
                ReagentLine& l = m_ReagentLines[line++];
                if (l.m_Root) l.m_Root->SetActive(true);
                if (l.m_Icon) l.m_Icon->sprite = reagent->Icon;
                if (const EquipmentView* view = p->ViewConfig->Find(reagent->Rarity); view && l.m_Back) l.m_Back->sprite = view->BackgroundMiniSprite;
                if (l.m_Name) l.m_Name->SetText(reagent->NameLocalizeKey);
                if (l.m_Count) l.m_Count->SetText(std::to_string(p->Data->Data().GetCount(index)));
                for (auto [button, amount] : {std::pair{l.m_Plus.Get(), 5}, std::pair{l.m_Minus.Get(), -5}}) {
                    if (!button) continue;
                    button->GetGameObject()->SetActive(m_TestMode);
                    button->onClick.RemoveAllListeners();
                    auto* controller = m_Controller;
                    const std::string key = index;
                    const int delta = amount;
                    button->onClick.AddListener([controller, key, delta] { controller->AddResource(EquipmentSuperManagersConstants::TypeTest, key, delta); });
                }
            }
    }
    for (; line < m_ReagentLines.size(); ++line)
        if (m_ReagentLines[line].m_Root) m_ReagentLines[line].m_Root->SetActive(false);
}
