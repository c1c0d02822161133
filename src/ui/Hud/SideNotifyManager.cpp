#include "ui/Hud/SideNotifyManager.h"

#include "core/TextLib.h"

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
}

void SpecialNotifyManager::HideNotify(const std::string& type) {
    auto it = active_dict.find(type);
    if (it == active_dict.end()) return;
    if (SpecialEventButton* button = it->second.Get()) {
        if (button->ReturnInPool) button->ReturnInPool();
        else if (pool) pool->ReturnItemInPull(button);
    }
    active_dict.erase(it);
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
