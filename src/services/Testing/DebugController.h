#pragma once
// The game scene's holder of the cheat panel and its button: it wires the panel during the
// start-up of the game scene.
#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/MasterFSM/MasterMachine.h"
#include "platform/engine/GameObject.h"
#include "services/Testing/DebugPanel.h"

class DebugController final : public SoloController<DebugController>, public MasterFSM::IControlEntity, public Hollin::Injectable {
public:
    // ---- set in the scene ----
    engine::Ref<DebugPanel> debugPanel;
    engine::Ref<engine::GameObject> m_CheatsButton;

    DebugPanel* GetDebugPanel() const { return debugPanel.Get(); }
    engine::GameObject* CheatsButton() const { return m_CheatsButton.Get(); }
    engine::GameObject* DebugPanelObject() const;

    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;
    void Init();
};

HOLLIN_CLASS(DebugController, .MonoController().Implements<MasterFSM::IControlEntity>().Stage("GameScenePhase2", 2800));
