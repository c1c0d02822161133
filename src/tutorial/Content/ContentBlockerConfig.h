#pragma once
#include <string>

namespace Content {
namespace Actions {
class ActionBase;
}

// One gate's save id and the scene actions of its two states.
struct ContentBlockerConfig {
    std::string _id;
    Actions::ActionBase* _unfinished = nullptr;
    Actions::ActionBase* _completed = nullptr;

    const std::string& ID() const { return _id; }
    Actions::ActionBase* Unfinished() const { return _unfinished; }
    Actions::ActionBase* Completed() const { return _completed; }
};

}  // namespace Content
