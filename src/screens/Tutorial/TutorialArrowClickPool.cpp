/*
 * Lends pointing arrows to tutorial steps and takes them back for reuse. An arrow is listed in
 * m_Out while lent and in m_Free after its return; PopArrow calls m_Template for a new one only
 * when none is free.
 */
#include "screens/Tutorial/TutorialArrowClickPool.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "screens/Tutorial/TutorialArrowClick.h"

namespace Tutorial {

void TutorialArrowClickPool::Init() {
    if (m_Inited) return;
    m_Inited = true;
    m_Free.clear();
    m_Out.clear();
}

ITutorialArrowClick* TutorialArrowClickPool::PopArrow() {
    // Arrows destroyed meanwhile are dropped first, so back() gives a live one.
    std::erase_if(m_Free, [](const auto& arrow) { return !arrow; });
    TutorialArrowClick* arrow = nullptr;
    if (!m_Free.empty()) {
        arrow = m_Free.back().Get();
        m_Free.pop_back();
    } else if (m_Template) {
        arrow = m_Template(GetGameObject());
    }
    // Happens when nothing is free and m_Template is unset or yields null; callers must expect
    // nullptr.
    if (!arrow) return nullptr;
    arrow->GetGameObject()->SetActive(true);
    m_Out.emplace_back(arrow);
    return arrow;
}

void TutorialArrowClickPool::ReturnInPool(ITutorialArrowClick* given) {
    auto* arrow = dynamic_cast<TutorialArrowClick*>(given);
    if (!arrow) {
        engine::Debug::LogError("TutorialArrowPool >>> tutorialArrowClick is null");
        return;
    }
    arrow->BeforeReturnToPool();
    arrow->GetGameObject()->SetParent(GetGameObject());
    arrow->GetGameObject()->SetActive(false);
    // Clears out destroyed arrows along with the returned one.
    std::erase_if(m_Out, [arrow](const auto& out) { return !out || out.Get() == arrow; });
    // A second return of the same arrow adds no duplicate, which would let two steps pop one
    // arrow.
    if (std::none_of(m_Free.begin(), m_Free.end(), [arrow](const auto& free) { return free.Get() == arrow; })) m_Free.emplace_back(arrow);
}

std::vector<TutorialArrowClick*> TutorialArrowClickPool::Shown() const {
    std::vector<TutorialArrowClick*> out;
    for (const auto& arrow : m_Out)
        if (arrow && arrow->IsDrawn()) out.push_back(arrow.Get());
    return out;
}

std::vector<ITutorialArrowClick*> TutorialArrowClickPool::OutArrows() const {
    std::vector<ITutorialArrowClick*> out;
    for (const auto& arrow : m_Out)
        if (arrow) out.push_back(arrow.Get());
    return out;
}

}  // namespace Tutorial
