#pragma once
// Keeps the tutorial's help line off what the player must read or tap: the finger and its
// target, the texts and buttons of the window in front (a window's level line, a manager's
// card) and, over the mine, what the scene names (the next shaft's prices). It takes its low
// place over the mine's lower shafts when that is clear, otherwise the clear place nearest to
// it; when nothing is clear, the place that covers least. It never goes over the HUD's bottom
// bar, whose labels stay readable over the mine and over a window alike.
#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/RectTransform.h"

namespace Tutorial {

class TutorialArrowClickPool;

class TutorialHintPlacement final : public engine::Component {
public:
    ui::RectTransform* m_Hint = nullptr;
    TutorialArrowClickPool* m_Pool = nullptr;
    // What the help line keeps clear of while no window is in front; their texts and buttons.
    std::function<std::vector<engine::GameObject*>()> m_ReadOverMine;
    // What the help line never covers, whatever is in front (the bottom bar).
    std::function<std::vector<engine::GameObject*>()> m_NeverCover;
    float m_LowY = -560;
    // The band the help line may take (centre heights in layer units): over the mine, between
    // the HUD's top row and bottom bar; with a window in front, the bottom bar too, which the
    // window's shade covers.
    float m_TopY = 600;
    float m_BottomY = -680;
    float m_BottomYOverWindow = -860;

    // The screen rectangles the help line keeps clear of now.
    std::vector<ui::Rect> KeptClear() const;
    // The screen rectangles it never covers.
    std::vector<ui::Rect> NeverCovered() const;

protected:
    void LateUpdate() override;

private:
    std::optional<float> m_Placed;
};

}  // namespace Tutorial
