#pragma once
// What the earlier linear tutorial's record says of a player's progress.
#include <memory>

#include "data/Controllers/DataLoading/SaveContracts.h"
#include "tutorial/Legacy/TutorialData.h"

class TutorialIndexMarker;

class LegacyTutorialProgress {
public:
    // The stored record, or a new one (both indexes 0) when there is none or it holds another type.
    static std::unique_ptr<TutorialData> Read(IDataControllerLoader& loader);
    // Whether the stored step has reached the marker's index; false without a marker or at -1.
    static bool IsCompletedState(const TutorialData& data, const TutorialIndexMarker* marker);
};
