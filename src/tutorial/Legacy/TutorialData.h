#pragma once
// The record of the earlier linear tutorial, stored under "TutorialController": the index of
// its active step (the number of steps once all were done) and the index stored at its last
// checkpoint. The game no longer writes it; later tutorial steps read it to see how far a
// player of that tutorial had come.
#include "data/Data.h"

class TutorialData final : public Data {
public:
    static constexpr const char* ControllerTypeName = "TutorialController";

    TutorialData() { SetDefault(); }
    Data& SetDefault() override {
        active_step = 0;
        check_point = 0;
        return *this;
    }

    int active_step;
    int check_point;

    DATA_RECORD(TutorialData, "TutorialData", active_step, check_point)
};
REGISTER_DATA_RECORD(TutorialData);
