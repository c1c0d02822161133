#pragma once
// The super-manager scene with the real fragment and token stores, the unlock rule and the
// briefcase controller, and a small briefcase table.
#include <memory>
#include <string>

#include "FragmentStoreParts.h"
#include "SuperManagersTestSupport.h"
#include "core/RandomSource.h"
#include "equipment/Briefcases/BriefcaseConfig.h"
#include "equipment/Briefcases/BriefcaseRandomizer.h"
#include "equipment/Briefcases/BriefcaseZedoRandomizer.h"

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

class EquipmentScene : public supermanagers_tests::SuperManagersScene, protected supermanagers_tests::FragmentStoreParts {
protected:
    void SetUp() override {
        SuperManagersScene::SetUp();
        StartEquipment(nullptr, nullptr, nullptr);
        RandomSource::Shared().Seed(7);
    }
    // The real fragment store answers for the fragments, from the container's first start on.
    void AddSceneParts() override { AddFragmentStore(m_Extra); }

    // The equipment part of a start-up, with the saves given.
    void StartEquipment(std::unique_ptr<Data> tokens, std::unique_ptr<Data> fragments, std::unique_ptr<Data> counts) {
        StartFragmentStore(Briefcases(), std::move(tokens), std::move(fragments), std::move(counts));
    }

    int Sent(const std::string& name) const {
        int n = 0;
        for (const auto& sent : m_Analytics.sent) n += sent.name == name;
        return n;
    }
};

}  // namespace equipment_tests
