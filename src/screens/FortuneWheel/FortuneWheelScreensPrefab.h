#pragma once
// The object trees of the wheel's HUD button and windows, as the scene and the windows bundle
// would hold them.
#include "platform/engine/GameObject.h"
#include "ui/Windows/WindowPrefab.h"

namespace MetaGame::FortuneWheel {

class FortuneWheelView;

class FortuneWheelScreensPrefab {
public:
    // Grades 0, 1 and 2 take six, four and two of the twelve positions around the wheel.
    static constexpr int kPositions = 12;
    static constexpr int GradeOfPosition(int position) { return position % 6 == 0 ? 2 : (position % 2 == 0 ? 1 : 0); }

    // The view with its HUD button and windows; the windows go under `windowsRoot`.
    static FortuneWheelView* Build(engine::GameObject* windowsRoot, engine::GameObject* hudCanvas);
    static engine::GameObject* BuildWheelWindow(engine::GameObject* parent);
    static engine::GameObject* BuildRewardPopup(engine::GameObject* parent);
    static engine::GameObject* BuildConfirmationWindow(engine::GameObject* parent);
    static engine::GameObject* BuildGreetingWindow(engine::GameObject* parent);
    static engine::GameObject* BuildInfoWindow(engine::GameObject* parent);
    // The announcement of an open phase, made from the windows bundle.
    static engine::GameObject* BuildAnnouncementPopup(engine::GameObject* parent);
};

WINDOW_PREFAB(FortuneWheelPopup, "FortuneWheelPopup", FortuneWheelScreensPrefab::BuildAnnouncementPopup);

}  // namespace MetaGame::FortuneWheel
