#pragma once
// Hides some scene objects for the length of a step (or shows them, with `m_HideOnStart`
// false) and puts them back the other way when the step ends. A step that ended before this
// action started still applies the end state.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "tutorial/Tutorial/ITutorialElement.h"

namespace Common::Tutorial::Action {

class Hider final : public engine::Component, public ::Tutorial::ITutorialStateInit {
public:
    void Init() override { Apply(!m_HideOnStart); }
    void End() override { Apply(m_HideOnStart); }

    std::vector<engine::Ref<engine::GameObject>> m_Objects;
    bool m_HideOnStart = true;

private:
    void Apply(bool active);
};

}  // namespace Common::Tutorial::Action
