#pragma once
// The real fragment and token stores, the unlock rule and the briefcase controller, for a
// super-manager scene whose fragments the game's own store must answer (not the scene's fake).
#include <memory>
#include <utility>
#include <vector>

#include "data/Data.h"
#include "equipment/Briefcases/BriefcaseConfig.h"
#include "equipment/Briefcases/BriefcaseController.h"
#include "equipment/FragmentsBriefcaseController.h"
#include "equipment/NewManagerObserver.h"
#include "equipment/SuperManagerFragmentController.h"
#include "platform/engine/GameObject.h"

namespace supermanagers_tests {

class FragmentStoreParts {
protected:
    // Before the scene's first start, so the container holds them from it on and across restarts.
    void AddFragmentStore(std::vector<engine::Component*>& sceneParts) {
        auto* object = engine::GameObject::Create("Equipment");
        m_Tokens = object->AddComponent<FragmentsBriefcaseController>();
        m_Store = object->AddComponent<SuperManagerFragmentController>();
        m_Observer = object->AddComponent<NewManagerObserver>();
        m_Briefcases = object->AddComponent<BriefcaseController>();
        sceneParts.insert(sceneParts.end(), {m_Tokens, m_Store, m_Observer, m_Briefcases});
    }

    // Their part of a start-up, in the game's order, with the saves and the briefcase table given.
    void StartFragmentStore(std::shared_ptr<const BriefcaseConfig> briefcases, std::unique_ptr<Data> tokens = nullptr,
                            std::unique_ptr<Data> fragments = nullptr, std::unique_ptr<Data> counts = nullptr) {
        MasterFSM::IControlEntity* const parts[] = {m_Tokens, m_Store, m_Observer, m_Briefcases};
        for (MasterFSM::IControlEntity* entity : parts) entity->PreInit();
        m_Tokens->Load(std::move(tokens));
        m_Store->Load(std::move(fragments));
        m_Briefcases->Load(std::move(counts));
        m_Briefcases->SetConfig(std::move(briefcases));
        for (MasterFSM::IControlEntity* entity : parts) entity->Initing();
    }

    FragmentsBriefcaseController* m_Tokens = nullptr;
    SuperManagerFragmentController* m_Store = nullptr;
    NewManagerObserver* m_Observer = nullptr;
    BriefcaseController* m_Briefcases = nullptr;
};

}  // namespace supermanagers_tests
