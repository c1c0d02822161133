#pragma once
// Runs what the scene binds to a step's start and to its end (for instance a searcher's
// ClearTargetButton).
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "tutorial/Tutorial/ITutorialElement.h"

namespace Common::Tutorial::Action {

class TutorialAction final : public engine::Component, public ::Tutorial::ITutorialStateInit {
public:
    void Init() override { Run(m_BeginAction); }
    void End() override { Run(m_CompleteAction); }

    std::vector<std::function<void()>> m_BeginAction;
    std::vector<std::function<void()>> m_CompleteAction;

private:
    static void Run(const std::vector<std::function<void()>>& actions) {
        for (const auto& action : actions)
            if (action) action();
    }
};

}  // namespace Common::Tutorial::Action
