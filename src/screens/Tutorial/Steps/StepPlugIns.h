#pragma once
// What the content file's names make, for the step plug-ins that work on the game's screens:
// the searchers of run-time built windows, the shop's, the map's, the managers window's, the
// expeditions' and the prestige's listeners and actions, and the daily bonus's opener.
namespace Tutorial::Content {
class TutorialBlocksBuilder;
}

namespace Tutorial {

void RegisterScreenStepPlugIns(Content::TutorialBlocksBuilder& builder);

}  // namespace Tutorial
