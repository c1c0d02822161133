// The equipment effects that count what the location on screen holds, made by their creators
// as the game scene's container makes those: the creators take the shafts and the locations
// from the container.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_set>

#include "../production/ProductionTestSupport.h"
#include "EngineFixture.h"
#include "FakeBeans.h"
#include "QuietNeighbours.h"
#include "core/Hollin/ApplicationContext.h"
#include "equipment/Effects/EquipmentEffectTypes.h"
#include "production/IMinesState.h"

namespace equipment_effect_types_tests_file {

const LocationKey kHome{Island::Island1, Location::Location1};
const LocationKey kAway{Island::Island2, Location::Location3};

// Each location's count of open shafts.
class OpenShafts final : public testing_support::NoShafts {
public:
    int GetCountOpenShaftInMine(const LocationKey& location) const override {
        auto it = open.find(location);
        return it == open.end() ? 0 : it->second;
    }

    std::map<LocationKey, int> open{{kHome, 3}, {kAway, 5}};
};

class EquipmentEffectTypesTest : public testing_support::EngineTest {};

TEST_F(EquipmentEffectTypesTest, TheShaftCountEffectCountsTheOpenShaftsOfTheLocationOnScreen) {
    struct Case {
        const char* name;
        bool shafts, locations;
        LocationKey current;
        float value;
    };
    const Case cases[] = {
        {"at home", true, true, kHome, 0.5f * 3},
        {"away", true, true, kAway, 0.5f * 5},
        {"a scene without shafts", false, true, kHome, 0.0f},
        {"a scene without locations", true, false, kHome, 0.0f},
    };
    for (const Case& c : cases) {
        OpenShafts shafts;
        production_tests::FakeLocations locations;
        locations.current = c.current;
        testing_support::FakeBeans fakes;
        if (c.shafts) fakes.Add<IMinesState>(shafts);
        if (c.locations) fakes.Add<ILocationsState>(locations);
        // The creators and the fakes only: the other equipment beans need a whole scene.
        auto context = Hollin::ApplicationContext::Create(
            std::unordered_set<std::string>{"equipment_effects", "production_tests", "equipment_effect_types_tests_file"});
        context->InitContext({});
        auto* creator = context->GetBean<equipment_effects::EffectActiveAbilityTimeToCountLineCreator>();
        ASSERT_NE(creator, nullptr) << c.name;
        std::unique_ptr<equipment_effects::IEffect> effect = creator->GetEffect();
        ASSERT_NE(effect, nullptr) << c.name;
        EquipmentEffect row;
        row.Value = 0.5f;
        EXPECT_FLOAT_EQ(effect->GetValue(row, LineKey::Mine(0)), c.value) << c.name;
    }
}

}  // namespace equipment_effect_types_tests_file
