/*
 * Checks the storage of per-location records and of a production line's saved state. A small
 * record type stands in for the real ones, so lookup by key, the active location and a round trip
 * through JSON can be tested on the generic holder alone. The line data tests then follow a
 * container amount from its older real-number form to a big integer, through another save and
 * load, and into a copy.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "production/GlobalData.h"
#include "production/Mine/ProductionLineData.h"

namespace global_data_tests_file {

// A per-location record as the line controllers keep them.
class TestLocationData final : public Data, public ILocationBinded {
public:
    LocationKey location;
    int value = 0;
    TestLocationData() { SetDefault(); }
    TestLocationData(LocationKey key, int v) : location(key), value(v) {}
    Data& SetDefault() override {
        location = LocationKey();
        value = 0;
        return *this;
    }
    LocationKey Key() const override { return location; }
    // The round trip below depends on both fields: the location finds the record again and the
    // value identifies it.
    DATA_RECORD(TestLocationData, "TestLocationData", location, value)
};

const LocationKey kFirst{Island::Island1, Location::Location1};
// Differs from the location a new holder starts with, so a changed or loaded active location can
// be told from the default.
const LocationKey kOther{Island::Island2, Location::Location3};

TEST(GlobalDataTest, LooksUpRecordsByLocationInListOrder) {
    GlobalData<TestLocationData> data;
    EXPECT_EQ(data.ActiveLocation(), kFirst);
    EXPECT_EQ(data.ActiveData(), nullptr);
    EXPECT_EQ(data.GetLocationData(kOther), nullptr);
    EXPECT_FALSE(data.HasLocation(kOther));

    data.AddLocation(TestLocationData(kOther, 1));
    // A second record for the same location is not refused: both stay in the list, and lookup
    // returns the earlier one, with value 1.
    data.AddLocation(TestLocationData(kOther, 2));
    ASSERT_TRUE(data.HasLocation(kOther));
    EXPECT_EQ(data.GetLocationData(kOther)->value, 1);
    EXPECT_EQ(data.Datas().size(), 2u);

    data.SetActiveLocation(kOther);
    ASSERT_NE(data.ActiveData(), nullptr);
    EXPECT_EQ(data.ActiveData()->value, 1);

    data.SetDefault();
    EXPECT_TRUE(data.Datas().empty());
    // Resetting drops the records but leaves the active location as it was set.
    EXPECT_EQ(data.ActiveLocation(), kOther);
}

TEST(GlobalDataTest, SavesAndLoadsWithItsRecords) {
    GlobalData<TestLocationData> data;
    data.SetActiveLocation(kOther);
    data.AddLocation(TestLocationData(kFirst, 5));
    data.AddLocation(TestLocationData(kOther, 7));
    nlohmann::json stored = nlohmann::json::object();
    data.WriteFields(stored);

    GlobalData<TestLocationData> loaded;
    loaded.ReadFields(stored);
    EXPECT_EQ(loaded.ActiveLocation(), kOther);
    ASSERT_EQ(loaded.Datas().size(), 2u);
    EXPECT_EQ(loaded.GetLocationData(kOther)->value, 7);
    EXPECT_STREQ(loaded.RecordTypeName(), "GlobalData<TestLocationData>");

    // A file without the list keeps the defaults; a list of the wrong kind is an unreadable record.
    GlobalData<TestLocationData> older;
    older.ReadFields(nlohmann::json::object({{"active_location", stored["active_location"]}}));
    EXPECT_TRUE(older.Datas().empty());
    // The test fixes only that a non-list throws, not the type of exception.
    EXPECT_ANY_THROW(older.ReadFields(nlohmann::json::object({{"datas", 3}})));
}

TEST(ProductionLineDataTest, OlderFilesKeepTheirContainerAmount) {
    // A record of the older format: the container as a real, no big number.
    ProductionLineData old;
    old.ReadFields(nlohmann::json::parse(R"({"id": 2, "level": 7, "characters_customization": [], "container_amount": 1234.9})"));
    // The conversion follows the read, as it works from the loaded real, and drops the fraction:
    // 1234.9 becomes 1234.
    old.SwitchToBigInteger();
    EXPECT_EQ(old.ContainerAmount(), Utility::Datas::BigIntegerWrapper(1234));
    EXPECT_EQ(old.level, 7);
    // Level 7 doesn't matter here: what ends the just-created state is an entry in the
    // customization list, as shown further down.
    EXPECT_TRUE(old.JustCreated());

    // Once moved, emptying the container sticks through the next save and load.
    *old.m_ContainerAmount = Utility::Datas::BigIntegerWrapper();
    nlohmann::json saved = nlohmann::json::object();
    old.WriteFields(saved);
    ProductionLineData reloaded;
    reloaded.ReadFields(saved);
    // Converting again must not bring back the old 1234, or an emptied container would refill on
    // each load.
    reloaded.SwitchToBigInteger();
    EXPECT_TRUE(reloaded.ContainerAmount().IsZero());

    ProductionLineData fresh;
    EXPECT_TRUE(fresh.ContainerAmount().IsZero());
    fresh.characters_customization.emplace_back();
    EXPECT_FALSE(fresh.JustCreated());
    fresh.m_ContainerAmount = std::make_shared<Utility::Datas::BigIntegerWrapper>(99);
    ProductionLineData copy = fresh;
    *fresh.m_ContainerAmount = Utility::Datas::BigIntegerWrapper(1);
    // The amount sits behind a shared pointer, so copying has to clone the number. If the pointer
    // alone were copied, writing 1 through the original would turn the copy's 99 into 1.
    EXPECT_EQ(copy.ContainerAmount(), Utility::Datas::BigIntegerWrapper(99));
}

}  // namespace
