/*
 * Keeps a list of plain pointers to cards it does not own and refits the scrolled content after
 * each change to that list. Removing an entry leaves its object where it is in the scene tree.
 */
#include "screens/Expeditions/ExpeditionPanel.h"

#include <algorithm>

void ExpeditionPanel::AddItem(IExpeditionLayoutItem* item) {
    // An entry listed twice would have its height counted twice.
    if (!item || std::find(items.begin(), items.end(), item) != items.end()) return;
    items.push_back(item);
    if (ui::RectTransform* rect = item->RT(); rect && layoutGroup) {
        engine::GameObject* object = rect->GetGameObject();
        object->SetParent(layoutGroup->GetGameObject());
        object->localScale = engine::Vector3::One();
    }
    Resize();
}

void ExpeditionPanel::RemoveItem(IExpeditionLayoutItem* item) {
    const auto found = std::find(items.begin(), items.end(), item);
    if (found == items.end()) return;
    items.erase(found);
    Resize();
}

void ExpeditionPanel::RemoveAll() {
    items.clear();
    Resize();
}

float ExpeditionPanel::ContentHeight() const {
    float height = 0;
    for (const IExpeditionLayoutItem* item : items) height += item->Height();
    if (const ui::VerticalLayoutGroup* layout = layoutGroup.Get()) {
        height += layout->padding.Vertical();
        // Spacing lies only between entries: three cards of 330 with spacing 20 take 990 + 40,
        // plus the padding.
        if (items.size() > 1) height += layout->spacing * static_cast<float>(items.size() - 1);
    }
    return height;
}

void ExpeditionPanel::Resize() {
    ui::RectTransform* content = sizable_rect.Get();
    if (!content) return;
    // Only the height is replaced; the width stays as built.
    content->SetSizeDelta({content->GetSizeDelta().x, ContentHeight()});
}
