/*
 * Lays out the active cards of a section from the top down and tells whether the shop is the
 * active window.
 */
#include "screens/Shop/ShopCardSection.h"

#include "platform/engine/GameObject.h"
#include "screens/Shop/ShopWindow.h"
#include "ui/Windows/WindowController.h"

int ShopCardSection::StackCards() {
    engine::GameObject* content = m_Content.Get();
    ui::RectTransform* section = m_Section.Get();
    if (!content || !section) return -1;
    float y = -kHeading;
    int shown = 0;
    for (std::size_t i = 0; i < content->GetChildCount(); ++i) {
        engine::GameObject* child = content->GetChild(i);
        if (!child->ActiveSelf()) continue;
        auto* rect = child->GetComponent<ui::RectTransform>();
        if (!rect) continue;
        rect->SetAnchoredPosition({0, y});
        y -= rect->GetSizeDelta().y + kSpacing;
        ++shown;
    }
    // The last card's spacing is swapped for a margin of 10. Two cards of 210 leave y at -552, so
    // the height is 552 - 16 + 10 = 546.
    section->SetSizeDelta({section->GetSizeDelta().x, shown ? -y - kSpacing + 10 : kHeading});
    return shown;
}

bool ShopCardSection::ShopOnTop() const {
    WindowController* windows = WindowController::Instance();
    ShopWindow* shop = m_ShopWindow.Get();
    return shop && windows && windows->ActiveWindow() == shop;
}
