#pragma once
// The pointing arrows the step plug-ins place on their targets. The screens library draws
// them and enters its pool in the container under this interface.
#include <optional>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {
class GameObject;
}

namespace Tutorial {

// Where and how an arrow sits on its target.
struct TutorialArrowSettings {
    engine::Vector3 m_Rotation{0, 0, 0};  // world rotation, Euler degrees
    engine::Vector3 m_Scale{1, 1, 1};
    engine::Vector3 m_Offset{0, 0, 0};  // from the target's centre, in canvas units
};

class ITutorialArrowClick {
public:
    virtual ~ITutorialArrowClick() = default;
    // Places the arrow under `parent` and starts its finger; without settings it stays where it is.
    virtual void Init(engine::GameObject* parent, const TutorialArrowSettings* settings) = 0;
    virtual void SetActive() = 0;
    virtual void SetInactive() = 0;
    virtual engine::GameObject* Object() = 0;
    // What the arrow points at now; none while it is in the pool.
    virtual engine::GameObject* Target() const { return nullptr; }
};

class ITutorialArrowClickPool {
public:
    virtual ~ITutorialArrowClickPool() = default;
    virtual void Init() = 0;
    virtual ITutorialArrowClick* PopArrow() = 0;
    virtual void ReturnInPool(ITutorialArrowClick* arrow) = 0;
    // The arrows out of the pool now, hidden ones included.
    virtual std::vector<ITutorialArrowClick*> OutArrows() const { return {}; }
};

}  // namespace Tutorial
