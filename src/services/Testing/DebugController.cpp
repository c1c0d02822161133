/*
 * Sets itself as the shared instance in PreInit and leaves the panel's own set-up to Initing; with
 * no panel assigned, Init does nothing and DebugPanelObject returns null.
 */
#include "services/Testing/DebugController.h"

#include "services/Testing/DebugPanel.h"

MasterFSM::OperationStatus DebugController::PreInit() {
    SetInstance(this);
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus DebugController::Initing() {
    Init();
    return MasterFSM::kDone;
}

void DebugController::Init() {
    if (DebugPanel* panel = debugPanel.Get()) panel->Init();
}

engine::GameObject* DebugController::DebugPanelObject() const {
    DebugPanel* panel = debugPanel.Get();
    return panel ? panel->GetGameObject() : nullptr;
}
