/*
 * Lends each production line one animation from the fly controller and remembers the loan by line
 * key. The map holds plain pointers, while the controller's pool keeps ownership.
 */
#include "world/FlyCurrency/FlyCurrencyLineKeyPool.h"

#include "platform/engine/Log.h"
#include "world/FlyCurrency/FlyCurrencyController.h"

bool FlyCurrencyLineKeyPool::RunAnimation(const std::string& sprite, engine::GameObject* startPos, engine::GameObject* endPos, ui::Image* endIcon,
                                          const LineKey& lineKey, ui::Vector2 offset, bool isAutoFree) {
    FlyCurrencyController* controller = FlyCurrencyController::Instance();
    if (!controller) return false;
    auto it = m_MapFlyCurrencyTween.find(lineKey);
    // Reserves only on a miss, so a line never holds two animations.
    if (it == m_MapFlyCurrencyTween.end()) it = m_MapFlyCurrencyTween.emplace(lineKey, controller->GetFreeFlyCurrencyTween()).first;
    return controller->RunAnimationWorld(sprite, startPos, endPos, endIcon, it->second, {offset.x, offset.y, 0}, isAutoFree);
}

void FlyCurrencyLineKeyPool::RemovePool(const LineKey& lineKey) {
    auto it = m_MapFlyCurrencyTween.find(lineKey);
    if (it == m_MapFlyCurrencyTween.end()) return;
    // Clearing the mark is what returns the animation; the object itself stays in the controller's
    // pool.
    if (it->second) it->second->IsUsed = false;
    m_MapFlyCurrencyTween.erase(it);
}

bool FlyCurrencyLineKeyPool::CheckIsActive(const LineKey& lineKey) const {
    auto it = m_MapFlyCurrencyTween.find(lineKey);
    if (it == m_MapFlyCurrencyTween.end()) return false;
    // A new animation has no Tween until a flight is built, so a line whose first request was
    // dropped ends up here.
    if (!it->second || !it->second->Tween) {
        engine::Debug::LogError("FlyCurrencyLineKeyPool >>> Tween == null");
        return false;
    }
    return it->second->IsFlying();
}
