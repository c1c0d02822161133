/*
 * Checks that the static Locations queries answer from whichever ILocationsState is registered in
 * Hollin::Beans at the moment of the call, and fall back to nullopt and a default LocationKey when
 * there is none. The double registers itself for its own scope, so the one test sees the state
 * before, during and after a registration.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/Hollin/Beans.h"
#include "production/Locations.h"

namespace locations_tests_file {

// Offered by the container as the locations controller is, for its lifetime.
class ScopedLocations final : public ILocationsState {
public:
    ScopedLocations() : m_Entry(Hollin::Beans::Provide<ILocationsState>(this)) {}
    LocationKey CurrentKey() const override { return current; }
    std::optional<std::vector<LocationKey>> OpenedLocationKeys() const override { return opened; }

    LocationKey current;
    std::optional<std::vector<LocationKey>> opened;

private:
    // Keeps the registration for the life of the double; the lookup for nullptr after the inner
    // block relies on its destruction withdrawing the entry.
    engine::Subscription m_Entry;
};

class LocationsTest : public testing_support::EngineTest {};

TEST_F(LocationsTest, ReadsTheRegisteredController) {
    EXPECT_EQ(Locations::OpenedLocations(), std::nullopt);
    EXPECT_EQ(Locations::Current(), LocationKey());
    {
        ScopedLocations controller;
        controller.current = {Island::Island3, Location::Location2};
        controller.opened = std::vector<LocationKey>{{Island::Island1, Location::Location1}, {Island::Island3, Location::Location2}};
        EXPECT_EQ(Locations::Current(), LocationKey(Island::Island3, Location::Location2));
        ASSERT_TRUE(Locations::OpenedLocations());
        EXPECT_EQ(Locations::OpenedLocations()->size(), 2u);
        controller.opened = std::nullopt;
        EXPECT_EQ(Locations::OpenedLocations(), std::nullopt);
    }
    EXPECT_EQ(Hollin::Beans::Find<ILocationsState>(), nullptr);
    EXPECT_EQ(Locations::Current(), LocationKey());
}

}  // namespace
