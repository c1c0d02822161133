#pragma once
// Done when the worker of a line finishes a cycle.
#include "tutorial/Listeners/TutorialListener.h"
#include "production/LocationKeys.h"

class Worker;

namespace Common::Tutorial {

class CompleteWorkListener final : public TutorialListener {
public:
    void Init() override;
    void End() override;

    LineKey m_TargetLineKey;
    // A trip that brought nothing (a lift sent down before the shaft had dug) does not count.
    bool m_OnlyWithCargo = false;

private:
    Worker* m_Worker = nullptr;
};

}  // namespace Common::Tutorial
