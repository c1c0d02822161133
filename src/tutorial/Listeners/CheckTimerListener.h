#pragma once
// Done after some seconds of game time (the scaled clock); a step that ends first cancels it.
#include "tutorial/Listeners/TutorialListener.h"

namespace Common::Tutorial {

class CheckTimerListener final : public TutorialListener {
public:
    void Init() override;
    void End() override;

    float m_SecondsToTimer = 1;

protected:
    void Update() override;

private:
    bool m_Waiting = false;
    double m_Left = 0;
};

}  // namespace Common::Tutorial
