#pragma once
// The expedition window's list of cards: the cards stand one under another in a vertical
// layout inside the list's scroll view, whose content grows to the cards' heights, so the list
// scrolls when they are taller than the view. It lists the cards on show; their owner, the
// window, keeps them alive as long as the list.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/RectTransform.h"

// What the list needs of an entry: its rectangle and how much of the list it takes.
class IExpeditionLayoutItem {
public:
    virtual ~IExpeditionLayoutItem() = default;
    virtual float Height() const = 0;
    virtual ui::RectTransform* RT() const = 0;
};

class ExpeditionPanel final : public engine::Component {
public:
    // ---- set in the scene ----
    // The scrolled content; its height follows the entries.
    engine::Ref<ui::RectTransform> sizable_rect;
    engine::Ref<ui::VerticalLayoutGroup> layoutGroup;

    int Count() const { return static_cast<int>(items.size()); }
    ui::VerticalLayoutGroup* LayoutGroup() const { return layoutGroup.Get(); }
    // Entries in list order, top first.
    const std::vector<IExpeditionLayoutItem*>& Items() const { return items; }

    // Puts the entry at the end of the list, under the layout at its own size.
    void AddItem(IExpeditionLayoutItem* item);
    // Takes the entry out of the list; where it goes next is its owner's business.
    void RemoveItem(IExpeditionLayoutItem* item);
    void RemoveAll();
    // The content's height for the entries, with the layout's padding and spacing.
    float ContentHeight() const;

private:
    void Resize();

    std::vector<IExpeditionLayoutItem*> items;
};
