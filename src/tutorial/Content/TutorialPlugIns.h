#pragma once
// What the content file's names make, for the step plug-ins this library holds: the
// listeners, the click catcher, the arrow starters, the actions, the analytics marker, the
// first mine's target step and the price determiners; and the two events every lesson can
// start on ("WindowShown", "BlockCompleted"). The window finder looks in the window manager,
// then among the scene's windows.
namespace Tutorial::Content {

class TutorialBlocksBuilder;

void RegisterTutorialPlugIns(TutorialBlocksBuilder& builder);

}  // namespace Tutorial::Content
