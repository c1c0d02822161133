/*
 * Keeps a column of pooled buttons, at most one per type, and fits them into the column's height.
 * Showing a type takes a button from the pool and hiding it gives the button back, with a new fit
 * after both. LateUpdate compares the column with the last fit and repeats it when entries were
 * changed from elsewhere. Taps are passed on with the button's current type.
 */
#include "ui/Hud/SideNotifyManager.h"

#include <algorithm>
#include <vector>

#include "core/TextLib.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace {
// The gap between the buttons of a crowded column, and the smallest the buttons get (the HUD's
// left column holds buttons of about this size).
constexpr float kTightSpacing = 6;
constexpr float kMinScale = 0.6f;
}  // namespace

void SpecialNotifyManager::Init() {
    pool = std::make_unique<SmartPool<SpecialEventButton>>(prefab.Get(), root.Get());
    pool->ActivateDefaultTransformValidation();
    active_dict.clear();
}

// For a type already on show only the icon changes; the badge, the countdown and the layout stay
// as they were.
void SpecialNotifyManager::ShowNotify(const std::string& type, const std::string& icon, bool showNotify, const RefTimer* timer) {
    if (SpecialEventButton* shown = GetSpecialEventButton(type)) {
        shown->SetIcon(icon);
        return;
    }
    if (!pool) Init();
    SpecialEventButton* button = nullptr;
    // A new button is listened to once for its whole life.
    if (pool->Pop(button) && button)
        m_Taps[button] = button->OnClick.Subscribe([this](SpecialEventButton* tapped) { OnNotifyClicked.Invoke(tapped->Type); });
    if (!button) return;
    button->SetIcon(icon);
    // The tap handler reads Type when the tap comes, so a reused button reports the type given
    // here and needs no new subscription.
    button->Type = type;
    if (ui::Image* badge = button->Notify()) badge->GetGameObject()->SetActive(showNotify);
    if (timer)
        if (ui::Text* time = button->Time()) time->SetText(TextLib::ToDaysTime(timer->TimeLeft(), true));
    button->ChoseBackText(timer != nullptr);
    active_dict[type] = button;
    FitColumn();
}

void SpecialNotifyManager::FitColumn() {
    auto* layout = root ? root->GetComponent<ui::VerticalLayoutGroup>() : nullptr;
    auto* column = root ? root->GetComponent<ui::RectTransform>() : nullptr;
    if (!layout || !column) return;
    // A negative m_Spacing means the layout's own gap hasn't been read yet. It is saved once,
    // before the tight gap can overwrite it, and each later fit starts from it.
    if (m_Spacing < 0) m_Spacing = layout->spacing;
    // Every shown entry counts, the features' buttons and any entry another feature put here.
    std::vector<engine::GameObject*> shown;
    float heights = 0;
    for (std::size_t i = 0; i < root->GetChildCount(); ++i) {
        engine::GameObject* child = root->GetChild(i);
        auto* rect = child ? child->GetComponent<ui::RectTransform>() : nullptr;
        if (!rect || !child->ActiveSelf()) continue;
        shown.push_back(child);
        heights += rect->GetSizeDelta().y;
    }
    m_FittedCount = static_cast<int>(shown.size());
    m_FittedHeight = heights;
    const float height = column->GetSizeDelta().y, gaps = shown.empty() ? 0 : static_cast<float>(shown.size() - 1);
    m_Scale = 1;
    layout->spacing = m_Spacing;
    if (!shown.empty() && heights + gaps * m_Spacing > height) {
        layout->spacing = kTightSpacing;
        // Five buttons of 120 in a column of 500 with a gap of 20 need 680, so the gap drops to 6
        // and the scale becomes (500 - 24) / 600, about 0.79. Eight such buttons would give 0.48
        // and are held at 0.6, which still overflows the column.
        m_Scale = std::clamp((height - gaps * kTightSpacing) / heights, kMinScale, 1.f);
    }
    for (engine::GameObject* entry : shown) entry->localScale = {m_Scale, m_Scale, 1};
}

void SpecialNotifyManager::LateUpdate() {
    if (!root) return;
    int count = 0;
    float heights = 0;
    for (std::size_t i = 0; i < root->GetChildCount(); ++i) {
        engine::GameObject* child = root->GetChild(i);
        auto* rect = child ? child->GetComponent<ui::RectTransform>() : nullptr;
        if (!rect || !child->ActiveSelf()) continue;
        ++count;
        heights += rect->GetSizeDelta().y;
    }
    // Heights come from the size delta, which the fit's localScale doesn't alter, so a fit doesn't
    // set off another one. Both sums add the same entries in the same order, which makes the exact
    // float comparison dependable.
    if (count != m_FittedCount || heights != m_FittedHeight) FitColumn();
}

void SpecialNotifyManager::HideNotify(const std::string& type) {
    auto it = active_dict.find(type);
    if (it == active_dict.end()) return;
    if (SpecialEventButton* button = it->second.Get()) {
        // The button's own return callback goes first; the pool is used directly only when none is
        // set.
        if (button->ReturnInPool) button->ReturnInPool();
        else if (pool) pool->ReturnItemInPull(button);
    }
    active_dict.erase(it);
    FitColumn();
}

SpecialEventButton* SpecialNotifyManager::GetSpecialEventButton(const std::string& type) const {
    auto it = active_dict.find(type);
    return it == active_dict.end() ? nullptr : it->second.Get();
}

void SpecialNotifyManager::UpdateTimer(const std::string& type, const std::string& text) {
    if (SpecialEventButton* button = GetSpecialEventButton(type))
        if (ui::Text* time = button->Time()) time->SetText(text);
}

void SpecialNotifyManager::UpdateTimer(const std::string& type, double seconds) {
    UpdateTimer(type, TextLib::ToDaysTime(static_cast<float>(seconds), true));
}
