#pragma once
// Hears every ordinary or super manager's ability start and end, for the kinds that count the
// other managers at work and must count again whenever one starts or stops.
#include <functional>

#include "platform/engine/Event.h"

class ManagerController;

class ManagerAbilitiesWatch {
public:
    // Replaces any earlier watch; nothing is heard without `managers`.
    void Watch(ManagerController* managers, std::function<void()> onChange);
    void Stop();

private:
    engine::Subscription m_Started;
    engine::Subscription m_Ended;
};
