#include "tutorial/Legacy/PlomarkStatusEvent.h"

void PlomarkStatusEvent::Register(engine::GameObject* arrow) {
    m_Arrow = arrow;
    // Registered while its object is already shown: the arrow goes at once.
    if (GetGameObject()->ActiveInHierarchy()) Show(false);
}

void PlomarkStatusEvent::Show(bool shown) {
    if (engine::GameObject* arrow = m_Arrow.Get()) arrow->SetActive(shown);
}
