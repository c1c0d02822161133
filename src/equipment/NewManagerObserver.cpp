#include "equipment/NewManagerObserver.h"

#include "core/DebugExtension.h"
#include "equipment/SuperManagerFragmentController.h"
#include "supermanagers/SuperManagersController.h"

MasterFSM::OperationStatus NewManagerObserver::Initing() {
    if (auto* fragments = m_Fragments.Get()) {
        engine::Ref<NewManagerObserver> self(this);
        m_Subscription = fragments->OnAddSuperManagerFragments.Subscribe([self](int id, int total) {
            if (self) self->OnAddFragments(id, total);
        });
    } else {
        DebugExtension::LogError(*this, ">>> no fragment store: fragments unlock nothing");
    }
    return MasterFSM::kDone;
}

void NewManagerObserver::OnAddFragments(int id, int total) {
    auto* managers = SuperManagersController::Instance();
    auto* fragments = m_Fragments.Get();
    if (!managers || !fragments) return;
    // Fragments of an id the table does not know stay in the store and unlock nothing.
    auto manager = managers->GetSuperManager(id);
    if (!manager || total < m_FragmentCount || manager->IsBuy()) return;
    if (!managers->AddManager(id)) return;
    // Straight from the record: the spending is part of the unlock and raises no event.
    fragments->Record().TryDecreaseFragments(id, m_FragmentCount);
}
