/*
 * Fills a reward card from a view, and can also build such a card in code. Build creates a root
 * with icon, amount and description children and stores them in the item's refs; SetRewardView
 * writes through those refs and skips the ones that are unset. Icon and description are switched
 * on or off with each view, so a reused card does not keep showing the last one's.
 */
#include "ui/Rewards/RewardViewItem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/RectTransform.h"

void RewardViewItem::SetRewardView(const RewardView* view) {
    if (!view) {
        engine::Debug::LogError("Rewards >> RewardView is null");
        return;
    }
    if (ui::Image* icon = m_Icon.Get()) {
        icon->sprite = view->RewardIcon();
        icon->GetGameObject()->SetActive(!view->RewardIcon().empty());
    }
    if (ui::Text* amount = m_Amount.Get()) amount->SetText(view->Value().ToShortValue());
    if (ui::Text* description = m_Description.Get()) {
        description->SetText(view->Description());
        // A lone space counts as no text, so it hides the line just as an empty description does.
        description->GetGameObject()->SetActive(!view->Description().empty() && view->Description() != " ");
    }
}

namespace {
// Build calls this on each new object before adding its image or text.
ui::RectTransform* Place(engine::GameObject* object, ui::Vector2 size, ui::Vector2 position) {
    auto* rect = object->AddComponent<ui::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}
}  // namespace

RewardViewItem* RewardViewItem::Build(engine::GameObject* parent, float size) {
    auto* root = engine::GameObject::Create("RewardViewItem", parent);
    // At the default size of 180 the card is 180 by 225.
    Place(root, {size, size * 1.25f}, {0, 0});
    auto* back = root->AddComponent<ui::Image>();
    back->color = {0.16f, 0.22f, 0.34f, 0.92f};
    // Like the icon and both texts, the background is no raycast target, so the card's own
    // graphics do not catch pointer input.
    back->raycastTarget = false;

    auto* iconObject = engine::GameObject::Create("Icon", root);
    // Sizes and offsets are all fractions of the card size. At 180 the icon is a 126 unit square
    // at y 30.6, the amount sits at -64.8 and the description at -95.4.
    Place(iconObject, {size * 0.7f, size * 0.7f}, {0, size * 0.17f});
    auto* icon = iconObject->AddComponent<ui::Image>();
    icon->preserveAspect = true;
    icon->raycastTarget = false;

    auto* amountObject = engine::GameObject::Create("Amount", root);
    Place(amountObject, {size * 0.95f, size * 0.3f}, {0, -size * 0.36f});
    auto* amount = amountObject->AddComponent<ui::Text>();
    amount->fontSize = size * 0.2f;
    amount->bold = true;
    amount->alignment = ui::TextAlignment::Center;
    amount->enableWordWrapping = false;
    amount->raycastTarget = false;

    auto* descriptionObject = engine::GameObject::Create("Description", root);
    Place(descriptionObject, {size * 0.95f, size * 0.16f}, {0, -size * 0.53f});
    auto* description = descriptionObject->AddComponent<ui::Text>();
    description->fontSize = size * 0.11f;
    description->alignment = ui::TextAlignment::Center;
    description->color = {0.85f, 0.9f, 1, 1};
    description->raycastTarget = false;
    // Hidden until SetRewardView brings a text worth showing.
    descriptionObject->SetActive(false);

    auto* item = root->AddComponent<RewardViewItem>();
    item->m_Icon = icon;
    item->m_Amount = amount;
    item->m_Description = description;
    return item;
}
