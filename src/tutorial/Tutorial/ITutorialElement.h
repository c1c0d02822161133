#pragma once
// The contracts of the step plug-ins.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/Event.h"
#include "tutorial/Tutorial/CompleteStateInfo.h"

namespace Tutorial {

// Raising OnCompleteState finishes the running step the element belongs to; an element may
// raise it from inside its own Init.
class ITutorialElement {
public:
    virtual ~ITutorialElement() = default;
    virtual engine::Event<CompleteStateInfo>& OnCompleteState() = 0;
    virtual const CompleteStateInfo& CompleteInfo() const = 0;
};

// Init when its step starts, End when the step ends or is reset; End is safe without Init.
class ITutorialStateInit {
public:
    virtual ~ITutorialStateInit() = default;
    virtual void Init() = 0;
    virtual void End() = 0;
};

class ITutorialAnalytic {
public:
    virtual ~ITutorialAnalytic() = default;
    virtual nlohmann::json GetAnalyticParameters() = 0;
};

}  // namespace Tutorial

namespace Core::Tutorial {
class IConditionSkip {
public:
    virtual ~IConditionSkip() = default;
    virtual bool CheckSkipTutor() = 0;
};
}  // namespace Core::Tutorial
