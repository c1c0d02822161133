/*
 * Arranges booster cards in columns under one panel and sets the panel's height to fit them.
 * AddItem and Clear change the list and then call Relayout, which takes the order from the sibling
 * indices, so code that changes those indices must call Relayout itself.
 */
#include "screens/Boosters/BoosterGridPanel.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

void BoosterGridPanel::AddItem(BoosterCard* card) {
    if (!card) return;
    card->GetGameObject()->SetParent(GetGameObject());
    card->GetGameObject()->SetActive(true);
    // Duplicates are not filtered: a card listed twice would count for two cells, so callers clear
    // the grid before adding the same cards again.
    m_Items.emplace_back(card);
    Relayout();
}

void BoosterGridPanel::Clear() {
    // Only the list is emptied; the cards stay children of the panel until their owner moves them.
    m_Items.clear();
    Relayout();
}

void BoosterGridPanel::Relayout() {
    std::erase_if(m_Items, [](const engine::Ref<BoosterCard>& card) { return !card; });
    std::vector<BoosterCard*> ordered;
    for (auto& card : m_Items) ordered.push_back(card.Get());
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](BoosterCard* a, BoosterCard* b) { return a->GetGameObject()->GetSiblingIndex() < b->GetGameObject()->GetSiblingIndex(); });
    // Rounds up: 7 cards in 3 columns give (7 + 3 - 1) / 3 = 3 rows.
    const int rows = (static_cast<int>(ordered.size()) + m_Columns - 1) / std::max(m_Columns, 1);
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        auto* rect = ordered[i]->GetGameObject()->GetComponent<ui::RectTransform>();
        if (!rect) continue;
        // From the top of the panel down, so the grid grows downwards as cards are added.
        const int column = static_cast<int>(i) % m_Columns, row = static_cast<int>(i) / m_Columns;
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        // With 3 columns of 300 the centres fall at x = -300, 0 and 300; with cells 330 high the
        // first two rows lie at y = -165 and -495.
        rect->SetAnchoredPosition({(static_cast<float>(column) - (static_cast<float>(m_Columns) - 1) / 2.f) * m_CellSize.x,
                                   -(static_cast<float>(row) + 0.5f) * m_CellSize.y});
    }
    if (auto* rect = GetGameObject()->GetComponent<ui::RectTransform>()) {
        const ui::Vector2 size = rect->GetSizeDelta();
        // An empty grid still keeps the height of one row.
        rect->SetSizeDelta({size.x, std::max(1, rows) * m_CellSize.y});
    }
}
