/*
 * Reports a tap on a category tab together with its type, and picks the back's sprite from two
 * remembered values, alignment and selection. Either setter may come first, since each combines
 * its own value with the other stored one.
 */
#include "screens/Managers/ManagerTabButton.h"

namespace Windows::Managers {

void ManagerTabButton::Init(std::function<void(ManagerType)> callback) {
    auto* tab = button.Get();
    if (!tab) return;
    tab->onClick.RemoveAllListeners();
    // The type is copied here, so it must be set before Init.
    tab->onClick.AddListener([callback = std::move(callback), kind = type] {
        if (callback) callback(kind);
    });
}

void ManagerTabButton::SetAligment(HAligment aligment) {
    selected_aligment = aligment;
    if (auto* back = back_image.Get()) {
        engine::GameObject* object = back->GetGameObject();
        // A scale of -1 mirrors the back, which lets both ends share the round sprites.
        object->localScale = {aligment == HAligment::Right ? -1.0f : 1.0f, 1, 1};
        back->sprite = GetSprite(aligment, m_Selected);
    }
}

void ManagerTabButton::SetSelected(bool selected) {
    m_Selected = selected;
    if (auto* back = back_image.Get()) back->sprite = GetSprite(selected_aligment, selected);
    if (auto* mark = check.Get()) mark->SetActive(selected);
}

const std::string& ManagerTabButton::GetSprite(HAligment aligment, bool selected) const {
    if (aligment == HAligment::Center) return selected ? simple_active : simple_passive;
    return selected ? round_active : round_passive;
}

}  // namespace Windows::Managers
