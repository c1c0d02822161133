#include "tutorial/Action/TutorialHideSellButton.h"

namespace Core::Tutorial {

void TutorialHideSellButton::SetVisible(bool visible) {
    // An object destroyed since (a pooled line given back) is passed over.
    for (const auto& object : m_Objects)
        if (engine::GameObject* target = object.Get()) target->SetActive(visible);
}

}  // namespace Core::Tutorial
