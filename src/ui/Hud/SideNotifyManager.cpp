#include "ui/Hud/SideNotifyManager.h"

#include <algorithm>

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
    auto* button = prefab ? prefab->GetGameObject()->GetComponent<ui::RectTransform>() : nullptr;
    if (!layout || !column || !button) return;
    if (m_Spacing < 0) m_Spacing = layout->spacing;
    int shown = 0;
    for (const auto& [type, ref] : active_dict)
        if (ref) ++shown;
    const float height = column->GetSizeDelta().y, size = button->GetSizeDelta().y;
    m_Scale = 1;
    layout->spacing = m_Spacing;
    if (shown > 0 && shown * size + (shown - 1) * m_Spacing > height) {
        layout->spacing = kTightSpacing;
        m_Scale = std::clamp((height - (shown - 1) * kTightSpacing) / (shown * size), kMinScale, 1.f);
    }
    for (const auto& [type, ref] : active_dict)
        if (SpecialEventButton* shownButton = ref.Get()) shownButton->GetGameObject()->localScale = {m_Scale, m_Scale, 1};
}

void SpecialNotifyManager::HideNotify(const std::string& type) {
    auto it = active_dict.find(type);
    if (it == active_dict.end()) return;
    if (SpecialEventButton* button = it->second.Get()) {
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
