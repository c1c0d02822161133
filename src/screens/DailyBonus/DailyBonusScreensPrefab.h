#pragma once
// The daily bonus's screens as the scene holds them: the window of day cards with its card
// templates, and the reward-received pop-up with its fly-in, whose targets are the HUD's
// counters and the shop button.
namespace engine {
class GameObject;
}
class DailyBonusWindow;
class GetDailyRewardPopap;

class DailyBonusScreensPrefab {
public:
    static constexpr int kRows = 6;
    static constexpr float kCellWidth = 140;
    static constexpr float kCellHeight = 180;
    static constexpr float kCellSpacing = 10;
    static constexpr float kRowSpacing = 14;

    // `hudCanvas` gives the fly-in its targets; none: rewards do not fly.
    static void Build(engine::GameObject* windowsRoot, engine::GameObject* hudCanvas);
    static DailyBonusWindow* BuildWindow(engine::GameObject* windowsRoot);
    static GetDailyRewardPopap* BuildPopUp(engine::GameObject* windowsRoot, engine::GameObject* hudCanvas);
};
