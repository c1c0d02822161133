#pragma once
// A reward popup that may refuse to be closed by a "back" gesture while it is busy.
enum class LockExitKind {
    DailyReward,  // the daily-reward popup
    RewardWheel,  // the fortune wheel's reward popup
    ChestOpen,    // the chest-opening window
    ShopBoost,    // the shop booster popup
};

class ILockExitWindow {
public:
    virtual ~ILockExitWindow() = default;
    virtual LockExitKind ExitKind() const = 0;
    virtual bool IsExitLocked() const = 0;
};

namespace engine {
class GameObject;
}

// The back gesture of the reward animators: closes the window of `kind` on `object` unless it
// is locked. False when the object carries no window of that kind.
bool CloseUnlessExitLocked(engine::GameObject* object, LockExitKind kind);
