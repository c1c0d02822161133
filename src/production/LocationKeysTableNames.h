/*
 * Spells out, for the CSV parser, the text of each island, location and production group beside
 * its enum value. Each table is a full specialisation of one parser template, so the enum type
 * alone selects the list of pairs. A specialisation has to be declared before the first use that
 * would instantiate it, so code that parses these enums from tables needs this header included
 * first.
 */
#pragma once
// Tables name islands, locations and kinds of line by their member names.
#include <string_view>
#include <utility>

#include "data/ParseValue.h"
#include "production/LocationKeys.h"

template <>
struct CSVParser::EnumNames<Island> {
    // "None" is an entry like the others, so a cell can name that value outright.
    static constexpr std::pair<std::string_view, Island> items[] = {
        {"Island1", Island::Island1},       {"Island2", Island::Island2},       {"Island3", Island::Island3},
        {"Island4", Island::Island4},       {"Island5", Island::Island5},       {"Island6", Island::Island6},
        {"EventLocation", Island::EventLocation}, {"None", Island::None},   {"WeekendIsland", Island::WeekendIsland},
        {"Continent1", Island::Continent1}, {"Continent2", Island::Continent2}, {"Continent3", Island::Continent3},
        {"Island7", Island::Island7},
    };
};

template <>
struct CSVParser::EnumNames<Location> {
    // Fifteen entries, as many as the numbers 0 to 14 that LocationsDataJson::ReadLocation
    // accepts.
    static constexpr std::pair<std::string_view, Location> items[] = {
        {"Location1", Location::Location1},   {"Location2", Location::Location2},   {"Location3", Location::Location3},
        {"Location4", Location::Location4},   {"Location5", Location::Location5},   {"Location6", Location::Location6},
        {"Location7", Location::Location7},   {"Location8", Location::Location8},   {"Location9", Location::Location9},
        {"Location10", Location::Location10}, {"Location11", Location::Location11}, {"Location12", Location::Location12},
        {"Location13", Location::Location13}, {"Location14", Location::Location14}, {"Location15", Location::Location15},
    };
};

template <>
struct CSVParser::EnumNames<ProductionGroup> {
    static constexpr std::pair<std::string_view, ProductionGroup> items[] = {
        {"Mine", ProductionGroup::Mine}, {"Lift", ProductionGroup::Lift}, {"Trade", ProductionGroup::Trade}};
};
