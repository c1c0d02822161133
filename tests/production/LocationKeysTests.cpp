/*
 * Pins the text, hash and JSON forms of the location and line keys. Equal keys must hash alike to
 * be found in a map, and the saved form must read back to the same key.
 */
#include <gtest/gtest.h>

#include <unordered_map>

#include "production/LocationKeys.h"

TEST(LocationKeysTest, TextForms) {
    EXPECT_EQ(LocationKey(Island::Island1, Location::Location2).ToString(), "Island1 - Location2");
    EXPECT_EQ(LocationKey(Island::Continent2, Location::Location15).ToString(), "Continent2 - Location15");
    // Values with no enumerator print as their number instead of failing.
    EXPECT_EQ(LocationKey(static_cast<Island>(42), static_cast<Location>(20)).ToString(), "42 - 20");
    EXPECT_EQ(LineKey::Mine(3).ToString(), "Mine3");
    // The id shows up for Mine only. Lift drops its 5 from the text, though the id still belongs
    // to the key.
    EXPECT_EQ(LineKey(ProductionGroup::Lift, 5).ToString(), "Lift");
    EXPECT_EQ(LineKey::Trade().ToString(), "Trade");
    EXPECT_EQ(ParseIsland("Island7"), Island::Island7);
    EXPECT_EQ(ParseIsland("Island8"), std::nullopt);
    EXPECT_TRUE(IsContinent(Island::Continent1));
    EXPECT_FALSE(IsContinent(Island::Island7));
}

TEST(LocationKeysTest, EqualKeysHashAlikeAndFindTheSameEntry) {
    // (-1521134295 * 1 + 2 + 422636946) in 32-bit arithmetic
    EXPECT_EQ(LocationKey(Island::Island2, Location::Location3).GetHashCode(), -1098497347);
    // Group and id are both 0 here, which leaves just the constant that is added at the end.
    EXPECT_EQ(LineKey::Mine(0).GetHashCode(), 422636946);
    // Island 100 times the factor wraps around.
    EXPECT_EQ(LocationKey(Island::Continent1, Location::Location1).GetHashCode(),
              static_cast<std::int32_t>(100u * static_cast<std::uint32_t>(-1521134295) + 422636946u));
    std::unordered_map<LocationKey, int> byLocation{{LocationKey(Island::Island3, Location::Location1), 7}};
    EXPECT_EQ(byLocation.at(LocationKey(Island::Island3, Location::Location1)), 7);
    EXPECT_NE(LineKey::Mine(1), LineKey(ProductionGroup::Lift, 1));
}

TEST(LocationKeysTest, SavedFieldByField) {
    nlohmann::json j = LocationKey(Island::Island7, Location::Location4);
    // Saves hold the enum numbers, not the names: Island7 is 9 and Location4 is 3. Renumbering an
    // enumerator would make old saves read as other places.
    EXPECT_EQ(j, (nlohmann::json{{"island", 9}, {"location", 3}}));
    EXPECT_EQ(j.get<LocationKey>(), LocationKey(Island::Island7, Location::Location4));
    nlohmann::json l = LineKey::Mine(12);
    EXPECT_EQ(l, (nlohmann::json{{"group", static_cast<std::int32_t>(ProductionGroup::Mine)}, {"id", 12}}));
    EXPECT_EQ(l.get<LineKey>(), LineKey::Mine(12));
}
