#pragma once
// Finds the button a step is about at the moment the step needs it: inside windows that build
// their content at run time, the button is not there to be set beforehand.
#include "platform/engine/Component.h"

namespace ui {
class Button;
}

namespace Common::Tutorial::Searcher {

class Searcher : public engine::Component {
public:
    // The target, or null when there is none now.
    virtual ui::Button* GetButton() = 0;
};

}  // namespace Common::Tutorial::Searcher
