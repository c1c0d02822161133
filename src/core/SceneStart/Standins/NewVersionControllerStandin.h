// Stand-in for the new-version bundle loader (NewVersionController of the content subsystem),
// which replaces it: it runs the start load requesters in ascending order, one after another,
// and counts as initialised once the last has completed (at once when there are none).
#pragma once
#include <algorithm>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "core/SceneStart/IStartLoadRequester.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class NewVersionControllerStandin final : public engine::Component, public MasterFSM::IControlEntity, public Hollin::Injectable {
public:
    bool IsInitialized() const { return m_IsInitialized; }

    MasterFSM::OperationStatus PreInit() override { return {true, false}; }
    // Run again when the stage is stepped back: the requesters start over.
    MasterFSM::OperationStatus Initing() override {
        m_IsInitialized = false;
        m_Requesters = m_InjectedRequesters.Items();
        std::stable_sort(m_Requesters.begin(), m_Requesters.end(), [](auto* a, auto* b) { return a->Order() < b->Order(); });
        m_Next = 0;
        StartNext(++m_Run);
        return {true, false};
    }
    MasterFSM::OperationStatus PostInit() override { return {true, false}; }

private:
    void StartNext(int run) {
        if (run != m_Run) return;
        if (m_Next >= m_Requesters.size()) {
            m_IsInitialized = true;
            return;
        }
        IStartLoadRequester* requester = m_Requesters[m_Next++];
        engine::Ref<NewVersionControllerStandin> self(this);
        requester->StartLoad([self, run] {
            if (self) self.Get()->StartNext(run);
        });
    }

    Hollin::InjectList<IStartLoadRequester> m_InjectedRequesters{this};
    std::vector<IStartLoadRequester*> m_Requesters;
    std::size_t m_Next = 0;
    int m_Run = 0;
    bool m_IsInitialized = false;
};

HOLLIN_CLASS(NewVersionControllerStandin, .MonoController().Implements<MasterFSM::IControlEntity>().Stage("StartScenePhase2_LoadOtherBundles", 0));
