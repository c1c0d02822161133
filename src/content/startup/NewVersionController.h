#pragma once
// The start scene's last wait before the game scene: starts every start load requester, in
// ascending Order, and is initialised once each of them has reported completion (at once when
// there are none).
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "core/SceneStart/IStartLoadRequester.h"
#include "platform/engine/Component.h"

class NewVersionController final : public engine::Component, public MasterFSM::IControlEntity, public Hollin::Injectable {
public:
    bool IsInitialized() const { return m_IsInitialized; }

    // Run again when the stage is stepped back: the requesters start over.
    MasterFSM::OperationStatus Initing() override;

private:
    void StartLoad();
    void OnComplete(IStartLoadRequester* requester, int run);

    Hollin::InjectList<IStartLoadRequester> m_InjectedRequesters{this};
    // The requesters still loading.
    std::vector<IStartLoadRequester*> m_LoadRequesters;
    int m_Run = 0;
    bool m_IsInitialized = false;
};

HOLLIN_CLASS(NewVersionController, .MonoController().Implements<MasterFSM::IControlEntity>().Stage("StartScenePhase2_LoadOtherBundles", 0));
