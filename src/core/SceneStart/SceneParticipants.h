#pragma once
// Where every class that takes part in the start-up of the two scenes runs: its stage and
// its order there, in one table per scene, listed in run order. A class takes its stage
// entries from here with SCENE_PARTICIPANT next to its declaration, so the start-up order of
// the whole game reads in one place. A class that is not in the tables gets no stage and is
// reported as unstaged when its scene starts.
#include <span>
#include <string_view>
#include <vector>

#include "core/MasterFSM/MasterMachine.h"

namespace Scenes {

struct ParticipantEntry {
    const char* name;   // the class's short name
    const char* stage;  // the stage's name
    int order;
    bool ignoreOtherStages;  // the class lives on into the other scene
};

std::span<const ParticipantEntry> StartSceneParticipants();
std::span<const ParticipantEntry> GameSceneParticipants();

// The class's stage entries in both scenes (start scene first), empty when it is in neither.
std::vector<MasterFSM::Stage> ParticipantStages(std::string_view name);
bool IgnoresOtherStages(std::string_view name);

}  // namespace Scenes

// Use at namespace scope, in the class's own namespace, next to the class.
#define SCENE_PARTICIPANT(Type) SCENE_PARTICIPANT_AS(Type, #Type)
// For a class that takes another class's place (a stand-in).
#define SCENE_PARTICIPANT_AS(Type, Name)                                                                   \
    inline const ::MasterFSM::StageRegistrar Type##_MasterStages {                                         \
        typeid(Type), ::Scenes::ParticipantStages(Name), ::Scenes::IgnoresOtherStages(Name)                \
    }
