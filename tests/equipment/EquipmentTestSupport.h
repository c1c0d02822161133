#pragma once
// The super-manager scene with the real fragment and token stores, the unlock rule and the
// briefcase controller, and a small briefcase table.
#include <memory>
#include <string>

#include "SuperManagersTestSupport.h"
#include "core/RandomSource.h"
#include "equipment/Briefcases/BriefcaseConfig.h"
#include "equipment/Briefcases/BriefcaseController.h"
#include "equipment/Briefcases/BriefcaseRandomizer.h"
#include "equipment/Briefcases/BriefcaseZedoRandomizer.h"
#include "equipment/FragmentsBriefcaseController.h"
#include "equipment/NewManagerObserver.h"
#include "equipment/SuperManagerFragmentController.h"

namespace equipment_tests {

// "Zedo" guarantees on its big opening, "Common" draws plainly; both over the fixture's
// managers 1, 5 (Common), 2 (Rarу) and 3 (Zedo).
inline const char* kBriefcases = R"({"briefcasesInfo": [
  {"$type": "SuperManagerFragments.Briefcases.BriefcaseInfo, Game", "id": "Common", "typeRandomizer": "simple",
   "chances": [{"rarity": "Common", "chance": 70}, {"rarity": "Rarу", "chance": 25}, {"rarity": "Zedo", "chance": 5}],
   "fragmentsCountChances": [{"count": 3, "chance": 1}, {"count": 5, "chance": 1}]},
  {"$type": "SuperManagerFragments.Briefcases.BriefcaseSpecialInfo", "id": "Zedo", "typeRandomizer": "Zedo",
   "chances": [{"rarity": "Common", "chance": 1}],
   "fragmentsCountChances": [{"count": 2, "chance": 1}]}
]})";

inline std::shared_ptr<const BriefcaseConfig> Briefcases(const std::string& text = kBriefcases) {
    std::string error;
    auto config = BriefcaseConfig::FromJsonText(text, &error);
    EXPECT_TRUE(config) << error;
    return config;
}

class EquipmentScene : public supermanagers_tests::SuperManagersScene {
protected:
    void SetUp() override {
        SuperManagersScene::SetUp();
        StartEquipment(nullptr, nullptr, nullptr);
        RandomSource::Shared().Seed(7);
    }
    // The real fragment store answers for the fragments, from the container's first start on.
    void AddSceneParts() override {
        auto* object = engine::GameObject::Create("Equipment");
        m_Tokens = object->AddComponent<FragmentsBriefcaseController>();
        m_Store = object->AddComponent<SuperManagerFragmentController>();
        m_Observer = object->AddComponent<NewManagerObserver>();
        m_Briefcases = object->AddComponent<BriefcaseController>();
        m_Extra.insert(m_Extra.end(), {m_Tokens, m_Store, m_Observer, m_Briefcases});
    }

    // The equipment part of a start-up, with the saves given.
    void StartEquipment(std::unique_ptr<Data> tokens, std::unique_ptr<Data> fragments, std::unique_ptr<Data> counts) {
        for (MasterFSM::IControlEntity* entity : std::initializer_list<MasterFSM::IControlEntity*>{m_Tokens, m_Store, m_Observer, m_Briefcases})
            entity->PreInit();
        m_Tokens->Load(std::move(tokens));
        m_Store->Load(std::move(fragments));
        m_Briefcases->Load(std::move(counts));
        m_Briefcases->SetConfig(Briefcases());
        for (MasterFSM::IControlEntity* entity : std::initializer_list<MasterFSM::IControlEntity*>{m_Tokens, m_Store, m_Observer, m_Briefcases})
            entity->Initing();
    }

    int Sent(const std::string& name) const {
        int n = 0;
        for (const auto& sent : m_Analytics.sent) n += sent.name == name;
        return n;
    }

    FragmentsBriefcaseController* m_Tokens = nullptr;
    SuperManagerFragmentController* m_Store = nullptr;
    NewManagerObserver* m_Observer = nullptr;
    BriefcaseController* m_Briefcases = nullptr;
};

}  // namespace equipment_tests
