#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "production/Locations.h"
#include "world/ILocationsStateStandin.h"

namespace {

class LocationsTest : public testing_support::EngineTest {};

TEST_F(LocationsTest, ReadsTheRegisteredController) {
    EXPECT_EQ(Locations::OpenedLocations(), std::nullopt);
    EXPECT_EQ(Locations::Current(), LocationKey());
    {
        ILocationsStateStandin controller;
        controller.SetCurrent({Island::Island3, Location::Location2});
        controller.SetOpened(std::vector<LocationKey>{{Island::Island1, Location::Location1}, {Island::Island3, Location::Location2}});
        EXPECT_EQ(Locations::Current(), LocationKey(Island::Island3, Location::Location2));
        ASSERT_TRUE(Locations::OpenedLocations());
        EXPECT_EQ(Locations::OpenedLocations()->size(), 2u);
        controller.SetOpened(std::nullopt);
        EXPECT_EQ(Locations::OpenedLocations(), std::nullopt);
    }
    EXPECT_EQ(Locations::Controller(), nullptr);
}

}  // namespace
