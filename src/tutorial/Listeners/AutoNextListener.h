#pragma once
// Done as soon as its step starts: a step that only arranges the screen.
#include "tutorial/Listeners/TutorialListener.h"

namespace Common::Tutorial {

class AutoNextListener final : public TutorialListener {
public:
    void Init() override { Fire(); }


};

}  // namespace Common::Tutorial
