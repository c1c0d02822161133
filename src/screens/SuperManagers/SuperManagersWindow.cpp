/*
 * Showing the window activates its object and calls m_Refresh, if set; SetCards then fills the
 * grid and writes how many managers are owned. Cards are created once and kept: a shorter list
 * hides the surplus, and a later, longer one shows them again.
 */
#include "screens/SuperManagers/SuperManagersWindow.h"

#include "core/CompositeFormat.h"
#include "core/TextLocalizer.h"
#include "platform/ui/RectTransform.h"
#include "screens/Common/WindowClose.h"

void SuperManagersWindow::AtInit() {
    WindowClose::OnlyOnTap(m_CloseButton, this);
}

void SuperManagersWindow::AtShow() {
    GetGameObject()->SetActive(true);
    if (m_Refresh) m_Refresh();
}

void SuperManagersWindow::SetCards(const std::vector<SuperManagerCardSettings>& cards) {
    while (m_Cards.size() < cards.size() && m_CardTemplate && m_Parent) {
        SuperManagerCardWithPieces* card = m_CardTemplate(m_Parent.Get());
        if (!card) break;
        const int i = static_cast<int>(m_Cards.size());
        const int columns = std::max(1, m_Columns);
        const float width = m_CardStep.x * static_cast<float>(columns - 1);
        // The columns are centred on x 0 and the rows go down: with 3 columns and a step of 320 by
        // 390, card 4 lands at x 0, y -390.
        ui::GetOrAddRect(card->GetGameObject())
            ->SetAnchoredPosition({-width / 2 + m_CardStep.x * static_cast<float>(i % columns), -m_CardStep.y * static_cast<float>(i / columns)});
        m_Cards.emplace_back(card);
    }
    int owned = 0;
    for (std::size_t i = 0; i < m_Cards.size(); ++i) {
        if (!m_Cards[i]) continue;
        m_Cards[i]->GetGameObject()->SetActive(i < cards.size());
        if (i >= cards.size()) continue;
        m_Cards[i]->SetSettings(&cards[i]);
        owned += cards[i].m_IsBuy ? 1 : 0;
    }
    if (m_CountManager)
        m_CountManager->SetText(CompositeFormat::Format(TextLocalizer::Localize("supermanager_collection_count"),
                                                        {std::to_string(owned), std::to_string(cards.size())}));
}
