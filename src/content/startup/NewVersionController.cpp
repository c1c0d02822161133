/*
 * Starts the injected requesters and crosses each one off as it reports. Initing returns kDone
 * without waiting for them; IsInitialized tells when the list has emptied.
 */
#include "content/startup/NewVersionController.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/TypeName.h"

MasterFSM::OperationStatus NewVersionController::Initing() {
    StartLoad();
    return MasterFSM::kDone;
}

void NewVersionController::StartLoad() {
    m_IsInitialized = false;
    // Numbers the run: if Initing runs again during run 1, m_Run becomes 2 and late reports
    // carrying 1 are dropped.
    const int run = ++m_Run;
    std::vector<IStartLoadRequester*> requesters = m_InjectedRequesters.Items();
    std::stable_sort(requesters.begin(), requesters.end(), [](auto* a, auto* b) { return a->Order() < b->Order(); });
    // Filled before the first StartLoad, since a requester may report from inside that call. The
    // loop below walks the local copy, which OnComplete's erase does not touch.
    m_LoadRequesters = requesters;
    if (m_LoadRequesters.empty()) {
        m_IsInitialized = true;
        return;
    }
    engine::Ref<NewVersionController> self(this);
    for (IStartLoadRequester* requester : requesters)
        requester->StartLoad([self, requester, run] {
            if (auto* controller = self.Get()) controller->OnComplete(requester, run);
        });
}

void NewVersionController::OnComplete(IStartLoadRequester* requester, int run) {
    if (run != m_Run) return;  // a report of a run the stage was stepped back from
    auto it = std::find(m_LoadRequesters.begin(), m_LoadRequesters.end(), requester);
    if (it == m_LoadRequesters.end()) {
        engine::Debug::LogError("NewVersionController >>> duplicate complete load by " + engine::ShortTypeNameOf(*requester));
        return;
    }
    m_LoadRequesters.erase(it);
    if (m_LoadRequesters.empty()) m_IsInitialized = true;
}
