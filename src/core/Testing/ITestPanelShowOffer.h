#pragma once
// An offer the developer panel can put on show at once: its button asks every offer in turn
// and waits for each one's task before the next.
#include "platform/tasks/Task.h"

class ITestPanelShowOffer {
public:
    virtual ~ITestPanelShowOffer() = default;
    // Opens the offer's panel in the shop; a failure travels with the task.
    virtual tasks::Task<> OpenOfferPanelInShop() = 0;
};
