#pragma once
// One fly animation per production line for a feature that flies currency from lines: each
// line has at most one flight in the air, and keeps its animation until the feature lets go.
#include <map>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "production/LocationKeys.h"
#include "world/FlyCurrency/FlyCurrencyTween.h"

class FlyCurrencyLineKeyPool {
public:
    // A flight of the line's animation (reserved on the key's first use); dropped while the
    // line's previous flight is in the air. False when nothing flies.
    bool RunAnimation(const std::string& sprite, engine::GameObject* startPos, engine::GameObject* endPos, ui::Image* endIcon, const LineKey& lineKey,
                      ui::Vector2 offset, bool isAutoFree);
    // Gives the line's animation back to the controller's pool.
    void RemovePool(const LineKey& lineKey);
    // Whether the line's flight is in the air; false for a line without an animation.
    bool CheckIsActive(const LineKey& lineKey) const;

private:
    std::map<LineKey, FlyCurrencyTween*> m_MapFlyCurrencyTween;
};
