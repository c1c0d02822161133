/*
 * Turns the managers of a settings object into a column of cards, highest rarity first. Each
 * filling hides the cards it had, takes cards from the pool one by one, places them by their
 * position in the order, and then sizes and scrolls the content. The pool only grows here, and
 * m_Lines refers to those of its cards that are on show.
 */
#include "screens/Managers/ManagerLinesBlock.h"

#include <algorithm>

#include "core/DebugExtension.h"
#include "core/TextLocalizer.h"
#include "platform/ui/RectTransform.h"

namespace Windows::Managers {

// The active flag alone marks a card as taken, so a shown card must not be hidden from elsewhere,
// or it would be handed out twice in one filling. Null means there is no prefab or it built
// nothing.
ManagerLine* ManagerLinesBlock::PopLine() {
    for (auto& line : m_Pool)
        if (line && !line->GetGameObject()->ActiveSelf()) {
            line->GetGameObject()->SetActive(true);
            return line.Get();
        }
    engine::GameObject* parent = m_Content ? m_Content.Get() : GetGameObject();
    ManagerLine* line = m_Prefab ? m_Prefab(parent) : nullptr;
    if (!line) return nullptr;
    m_Pool.emplace_back(line);
    line->GetGameObject()->SetActive(true);
    return line;
}

void ManagerLinesBlock::ReturnAllLines() {
    for (auto& line : m_Pool)
        if (line) line->GetGameObject()->SetActive(false);
    m_Lines.clear();
}

void ManagerLinesBlock::SetViewSettings(const ManagersWindowViewSettings* settings) {
    if (!settings) return DebugExtension::LogError(*this, "ManagerLineBlock >> GroupManagersViewSettings is null");
    ReturnAllLines();
    std::vector<std::shared_ptr<ManagerViewSettings>> views;
    for (const auto& view : settings->GroupViewManagersSettings().Views())
        if (view) views.push_back(view);
    // The best first; among equals the roster's order, so a refill never shuffles the list.
    std::stable_sort(views.begin(), views.end(),
                     [](const auto& a, const auto& b) { return static_cast<int>(a->ManagerRarity()) > static_cast<int>(b->ManagerRarity()); });
    for (const auto& view : views) {
        ManagerLine* line = PopLine();
        if (!line) break;
        // m_Lines doesn't hold this card yet, so its size is the card's index: with a step of 250
        // the first centre lies at -125, the second at -375.
        if (auto* rect = line->GetGameObject()->GetComponent<ui::RectTransform>())
            rect->SetAnchoredPosition({0, -m_LineStep * (static_cast<float>(m_Lines.size()) + 0.5f)});
        line->Init();
        line->SetView(view, settings->SelectedLine());
        m_Lines.emplace_back(line);
        // If several cards ask for the animation, the last in sorted order is the one scrolled to.
        if (view->IsAnimationNeeded()) m_LastAddedManagerView = line;
    }
    if (auto* content = m_Content ? m_Content->GetComponent<ui::RectTransform>() : nullptr) {
        const ui::Vector2 size = content->GetSizeDelta();
        content->SetSizeDelta({size.x, m_LineStep * static_cast<float>(m_Lines.size())});
    }
    const bool empty = m_Lines.empty();
    // Once emptied the back stays clear: the hint reads better on the bare window.
    if (empty)
        if (auto* back = m_Background.Get()) back->color.a = 0;
    if (auto* hint = m_EmptyLineText.Get()) {
        hint->GetGameObject()->SetActive(empty);
        hint->SetText(TextLocalizer::Localize(m_AssignManagersKey));
    }
    // Has to follow the resizing above, because ScrollTo limits itself by the content's height.
    if (auto* last = m_LastAddedManagerView.Get()) ScrollTo(*last, m_Offset.y);
    else if (auto* content = m_Content ? m_Content->GetComponent<ui::RectTransform>() : nullptr)
        content->SetAnchoredPosition({content->GetAnchoredPosition().x, 0});
    m_LastAddedManagerView = nullptr;
}

// Puts the card's top −`offset` below the top of the view (0 shows it first), as far as the list reaches.
void ManagerLinesBlock::ScrollTo(const ManagerLine& line, float offset) {
    auto* content = m_Content ? m_Content->GetComponent<ui::RectTransform>() : nullptr;
    auto* rect = line.GetGameObject()->GetComponent<ui::RectTransform>();
    if (!content || !rect) return;
    // For the fourth card, centred at -875 with a step of 250, the top is 875 - 125 = 750; an
    // offset of -250 gives 500, which leaves one card in view above it.
    const float top = -rect->GetAnchoredPosition().y - m_LineStep / 2;
    float y = top + offset;
    float limit = content->GetSizeDelta().y;
    if (auto* scroll = m_ScrollRect.Get())
        if (auto* view = scroll->GetGameObject()->GetComponent<ui::RectTransform>()) limit -= view->GetSizeDelta().y;
    // Four cards make 1000 of content, so a view 760 high scrolls by 240 at most and a target of
    // 500 ends there. The inner max keeps the bounds in order, as std::clamp requires, when the
    // list is shorter than the view.
    y = std::clamp(y, 0.0f, std::max(0.0f, limit));
    content->SetAnchoredPosition({content->GetAnchoredPosition().x, y});
}

// Looks only through the cards on show, so a manager outside the current filling gives null.
ManagerLine* ManagerLinesBlock::GetManagerLine(ManagerType type, int index) const {
    for (const auto& line : m_Lines)
        if (line && line->CheckManagerSettings(type, index)) return line.Get();
    return nullptr;
}

void ManagerLinesBlock::ContentMoveToManager(ManagerType type, int index) {
    if (!m_ScrollRect) return DebugExtension::LogError(*this, "m_ScrollRect == null");
    ManagerLine* line = GetManagerLine(type, index);
    if (!line) return DebugExtension::LogError(*this, "managerLine == null");
    ScrollTo(*line, 0);
}

}  // namespace Windows::Managers
