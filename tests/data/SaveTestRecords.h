#pragma once
// Records used by the save tests.
#include <map>
#include <string>
#include <vector>

#include "data/Data.h"

namespace SaveTests {

struct SampleData final : Data {
    int level;
    std::string name;
    std::vector<int> history;
    std::map<std::string, double> bonuses;
    SampleData() { SetDefault(); }
    Data& SetDefault() override {
        level = 1;
        name = "none";
        history.clear();
        bonuses.clear();
        return *this;
    }
    DATA_RECORD(SampleData, "SaveTests.SampleData", level, name, history, bonuses)
};
REGISTER_DATA_RECORD(SampleData);

// The same record in a later version, with a field added.
struct SampleDataV2 final : Data {
    int level;
    std::string name;
    int prestige_level;
    SampleDataV2() { SetDefault(); }
    Data& SetDefault() override {
        level = 1;
        name = "none";
        prestige_level = 3;
        return *this;
    }
    DATA_RECORD(SampleDataV2, "SaveTests.SampleDataV2", level, name, prestige_level)
};
REGISTER_DATA_RECORD(SampleDataV2);

}  // namespace SaveTests
