/*
 * Checks how LocationRecords takes in a save and gives one out. Load keeps a save of its own
 * record type and otherwise starts over with one record from the given callback; in both cases old
 * plain amounts become big numbers. Save returns an independent copy.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "production/LocationRecords.h"
#include "production/Lift/LiftData.h"
#include "production/Trade/TradeData.h"

namespace location_records_tests_file {

using Utility::Datas::BigIntegerWrapper;

const LocationKey kFirst{Island::Island1, Location::Location1};
const LocationKey kOther{Island::Island2, Location::Location3};

// Sets the amount in its old plain form only and leaves m_ContainerAmount alone, so a big number
// found there after Load was put there by Load.
LiftData Record(const LocationKey& key, int level, double oldAmount) {
    LiftData record;
    record.location = key;
    record.level = level;
    record.container_amount = oldAmount;
    return record;
}

TEST(LocationRecordsTest, ASaveThatIsNotItsOwnStartsOverWithTheOneFirstRecord) {
    struct Case {
        std::string name;
        std::unique_ptr<Data> save;
    };
    Case cases[3];
    cases[0] = {"nothing", nullptr};
    cases[1] = {"another line's records", std::make_unique<GlobalData<TradeData>>()};
    cases[2] = {"a single record", std::make_unique<LiftData>()};
    for (Case& c : cases) {
        LocationRecords<LiftData> records;
        // A record from before the load. The size of 1 below shows that it is thrown away and not
        // merged.
        records->AddLocation(Record(kOther, 9, 0));
        int made = 0;
        records.Load(std::move(c.save), [&] {
            ++made;
            return Record(kFirst, 3, 40.0);
        });
        EXPECT_EQ(made, 1) << c.name;
        ASSERT_EQ(records->Datas().size(), 1u) << c.name;
        const LiftData& first = records->Datas()[0];
        EXPECT_EQ(first.Key(), kFirst) << c.name;
        EXPECT_EQ(first.level, 3) << c.name;
        ASSERT_TRUE(first.m_ContainerAmount) << c.name;
        // The record made by the callback is converted too: its old 40.0 becomes the big number
        // 40.
        EXPECT_EQ(*first.m_ContainerAmount, BigIntegerWrapper(40)) << c.name;
    }
}

TEST(LocationRecordsTest, ItsOwnSaveIsKeptWithTheOldAmountsReadAsBigNumbers) {
    auto save = std::make_unique<GlobalData<LiftData>>();
    save->AddLocation(Record(kFirst, 2, 55.0));
    save->AddLocation(Record(kOther, 4, 0));
    save->SetActiveLocation(kOther);
    // The address is noted before ownership moves, to show below that Load adopts this very object
    // and does not copy it.
    const GlobalData<LiftData>* given = save.get();

    LocationRecords<LiftData> records;
    bool made = false;
    records.Load(std::move(save), [&] {
        made = true;
        return LiftData();
    });
    EXPECT_FALSE(made);
    EXPECT_EQ(&*records, given);
    ASSERT_EQ(records->Datas().size(), 2u);
    EXPECT_EQ(*records->Datas()[0].m_ContainerAmount, BigIntegerWrapper(55));
    // The active location survives the load: kOther was made active, and its record has level 4.
    EXPECT_EQ(records->ActiveData()->level, 4);

    // The save is a copy: what is written after it does not change it.
    std::unique_ptr<Data> copy = records.Save();
    // The live record goes to level 8 while the copy must stay at 2.
    records->Datas()[0].level = 8;
    auto* saved = dynamic_cast<GlobalData<LiftData>*>(copy.get());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->Datas()[0].level, 2);
    EXPECT_EQ(saved->ActiveLocation(), kOther);
    EXPECT_EQ(LocationRecords<LiftData>::RecordTypeName(), copy->RecordTypeName());
}

}  // namespace location_records_tests_file
