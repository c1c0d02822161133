#pragma once
// What the treasure controller drives of its screens, which the game screens build: the
// treasures window and the popup at the top of the screen that announces a step.
#include <memory>
#include <string>
#include <vector>

namespace PlayerTask {

class Achievement;
class AchievementController;

class IAchievementWindow {
public:
    virtual ~IAchievementWindow() = default;
    // Once, at start-up: the treasures it shows (shared with the save record, not copied).
    virtual void Init(AchievementController& controller, const std::vector<std::shared_ptr<Achievement>>& achievements) = 0;
    // Shown and enabled: a step reached now is presented inside it.
    virtual bool IsActiveAndEnabled() const = 0;
    // Presents the oldest step the controller has queued, if any.
    virtual void CheckNewAchievement() = 0;
    // Refreshes the tile of that key; nothing when there is none.
    virtual void UpdateView(const std::string& targetId) = 0;
    virtual void ShowPlain() = 0;
    // The feature is still closed.
    virtual void ShowClosed() = 0;
    // With the first-time information.
    virtual void ShowFirst() = 0;
};

class IAchievementTopPopup {
public:
    virtual ~IAchievementTopPopup() = default;
    // Each announcement replaces the one running, which is cut off.
    virtual void Announce(const std::string& iconSprite, const std::string& text) = 0;
};

}  // namespace PlayerTask
