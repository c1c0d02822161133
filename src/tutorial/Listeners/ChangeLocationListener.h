#pragma once
// Done at the next finished switch of location.
#include "tutorial/Listeners/TutorialListener.h"

namespace Common::Tutorial {

class ChangeLocationListener final : public TutorialListener {
public:
    void Init() override;


};

}  // namespace Common::Tutorial
