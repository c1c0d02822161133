#pragma once
// What the locations config keeps of the continent settings: where the continents start.
#include "production/LocationKeys.h"

struct ContinentConstants {
    LocationKey m_StartLocation{Island::Continent1, Location::Location1};
};
