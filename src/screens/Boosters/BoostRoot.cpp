/*
 * Keeps a row of icons sorted by rising multiplier, where the index in _boostItems sets both place
 * and drawing order. SpawnBoost takes an icon from the free list or the template, adds it and
 * sorts the row again. ReturnInPoolBoost finds an icon by booster id, takes it out and passes it
 * to its ReturnInPool hook, which hides it and puts it on the free list. The event button's
 * picture shows again once the row is empty.
 */
#include "screens/Boosters/BoostRoot.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace UI::MainScreen {

void BoostItem::InitBooster(const BoosterConfigPtr& config) {
    boosterConfig = config;
    if (image && config) image->sprite = config->icon;
    if (valueText && config) valueText->SetText(ToString(config->value));
}

void BoostRoot::Init() {
    // A second call would add a second listener, and each tap would then raise the event twice.
    if (m_Initialised) return;
    m_Initialised = true;
    _boostItems.clear();
    if (eventButton) {
        engine::Ref<BoostRoot> self(this);
        eventButton->onClick.AddListener([self] {
            if (self) self->m_OnClick.Invoke();
        });
    }
}

// With a distance of 110, index 2 stands at x = -220.
void BoostRoot::Place(BoostItem* item, std::size_t index) {
    // In canvas units: the row stands where the root does and grows to the left.
    if (auto* rect = item->GetGameObject()->GetComponent<ui::RectTransform>()) rect->SetAnchoredPosition({-distance * static_cast<float>(index), 0});
}

void BoostRoot::SpawnBoost(const BoosterConfigPtr& config) {
    if (!config) return;
    // Compared by value, not id: a second booster with the same multiplier gets no icon of its
    // own.
    for (auto& item : _boostItems)
        if (item && item->boosterConfig && item->boosterConfig->value == config->value) return;
    BoostItem* item = nullptr;
    // References on the free list may have gone empty, so they are dropped until a live icon turns
    // up or the list ends.
    while (!item && !m_Free.empty()) {
        item = m_Free.back().Get();
        m_Free.pop_back();
    }
    if (!item && m_ItemTemplate) {
        item = m_ItemTemplate(GetGameObject());
        if (item) {
            engine::Ref<BoostRoot> self(this);
            // Set once, when the icon is made; a recycled icon still carries it.
            item->ReturnInPool = [self](BoostItem* i) {
                if (!self || !i) return;
                i->GetGameObject()->SetActive(false);
                self->m_Free.emplace_back(i);
            };
        }
    }
    if (!item) return;
    AddBoostView(item, config);
    SortBoostViews();
    HideEventButton();
}

void BoostRoot::AddBoostView(BoostItem* item, const BoosterConfigPtr& config) {
    item->InitBooster(config);
    item->GetGameObject()->localScale = {1, 1, 1};
    item->GetGameObject()->SetActive(true);
    Place(item, _boostItems.size());
    _boostItems.emplace_back(item);
}

void BoostRoot::SortBoostViews() {
    // Empty references go first, because the comparison and the loop below use each entry
    // unchecked. The configs are there since SpawnBoost refuses a null one.
    std::erase_if(_boostItems, [](const engine::Ref<BoostItem>& i) { return !i; });
    // Values 5, 2, 3 become 2, 3, 5, so the 5 gets index 2: farthest left and on top.
    std::stable_sort(_boostItems.begin(), _boostItems.end(), [](const engine::Ref<BoostItem>& a, const engine::Ref<BoostItem>& b) {
        return static_cast<int>(a->boosterConfig->value) < static_cast<int>(b->boosterConfig->value);
    });
    for (std::size_t i = 0; i < _boostItems.size(); ++i) {
        Place(_boostItems[i].Get(), i);
        // Larger multipliers are drawn over smaller ones.
        if (_boostItems[i]->canvas) _boostItems[i]->canvas->sortingOrder = static_cast<int>(i);
        _boostItems[i]->GetGameObject()->SetSiblingIndex(static_cast<int>(i));
    }
    // The glow moves under the last, largest icon. As first child it is drawn behind its siblings,
    // and its position is zeroed because the parent has changed.
    if (m_Flare && !_boostItems.empty()) {
        m_Flare->SetParent(_boostItems.back()->GetGameObject());
        m_Flare->SetSiblingIndex(0);
        m_Flare->localPosition = {0, 0, 0};
        if (auto* rect = m_Flare->GetComponent<ui::RectTransform>()) rect->SetAnchoredPosition({0, 0});
        m_Flare->SetActive(true);
    }
}

void BoostRoot::RemoveBoostView(int id) {
    auto it = std::find_if(_boostItems.begin(), _boostItems.end(),
                           [id](const engine::Ref<BoostItem>& i) { return i && i->boosterConfig && i->boosterConfig->id == id; });
    if (it == _boostItems.end()) return;
    // The pointer is copied out first, as erasing invalidates the iterator.
    BoostItem* item = it->Get();
    _boostItems.erase(it);
    // The glow goes back to the root before its icon is pooled; otherwise it would travel to the
    // free list with it. SortBoostViews shows it again.
    if (m_Flare && m_Flare->GetParent() == item->GetGameObject()) {
        m_Flare->SetParent(GetGameObject());
        m_Flare->SetActive(false);
    }
    if (item->ReturnInPool) item->ReturnInPool(item);
}

void BoostRoot::ReturnInPoolBoost(const BoosterData& data) {
    RemoveBoostView(data.id);
    if (_boostItems.empty()) ShowEventButton();
}

void BoostRoot::HideEventButton() {
    // It stays tappable: the row itself opens the window.
    if (eventButton)
        if (auto* image = eventButton->GetGameObject()->GetComponent<ui::Image>()) image->color.a = 0;
}

void BoostRoot::ShowEventButton() {
    if (eventButton)
        if (auto* image = eventButton->GetGameObject()->GetComponent<ui::Image>()) image->color.a = 1;
}

}  // namespace UI::MainScreen
