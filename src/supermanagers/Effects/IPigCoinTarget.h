#pragma once
// Where the coins of a bursting piggy bank fly: the HUD's soft-currency counter and its icon.
// The HUD offers it through the container.
namespace engine {
class GameObject;
}
namespace ui {
class Image;
}

class IPigCoinTarget {
public:
    virtual ~IPigCoinTarget() = default;
    // The first shown soft-currency counter; false (logged) when none is shown.
    virtual bool FindCoinTarget(engine::GameObject*& target, ui::Image*& icon) = 0;
};
