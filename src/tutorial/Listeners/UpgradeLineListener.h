#pragma once
// Done when a line reaches a level; with `m_IsNotTargetLevel` any upgrade of its group will do.
#include "tutorial/Listeners/TutorialListener.h"
#include "production/LocationKeys.h"

class IProductionController;

namespace Common::Tutorial {

class UpgradeLineListener final : public TutorialListener {
public:
    void Init() override;

    LineKey m_TargetLineKey;
    int m_TargetLevel = 1;
    bool m_CheckOnStart = true;
    // Use only with the check at the start.
    bool m_IsNotTargetLevel = false;

private:
    bool Check();

    IProductionController* m_Controller = nullptr;
};

}  // namespace Common::Tutorial
