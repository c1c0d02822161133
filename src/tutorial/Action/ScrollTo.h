#pragma once
// Scrolls a list so that the button a searcher finds stands at world height 0; without a
// target the list stays where it is.
#include "platform/engine/Component.h"
#include "tutorial/Tutorial/ITutorialElement.h"

namespace engine {
class GameObject;
}
namespace Common::Tutorial::Searcher {
class Searcher;
}

namespace Common::Tutorial::Action {

class ScrollTo final : public engine::Component, public ::Tutorial::ITutorialStateInit {
public:
    void Init() override;
    void End() override {}

    Searcher::Searcher* m_Searcher = nullptr;
    engine::GameObject* m_Content = nullptr;
};

}  // namespace Common::Tutorial::Action
