#pragma once
// Done when the worker of a line sets off on a cycle; a worker replaced by a card change is
// followed.
#include <vector>

#include "tutorial/Listeners/TutorialListener.h"
#include "production/LocationKeys.h"

class Worker;

namespace Common::Tutorial {

class StartWorkListener final : public TutorialListener {
public:
    void Init() override;
    void End() override;

    LineKey m_TargetLineKey;

    Worker* m_Worker = nullptr;
    engine::Subscription m_WorkerWatch;
    // The card changes of the shafts, the lift and the warehouse.
    std::vector<engine::Subscription> m_SwapWatch;

private:
    void Resolve();
};

}  // namespace Common::Tutorial
