#pragma once
// Moves a horizontal scrollbar to a value: at once, after the current frame, or smoothly at
// a speed in scrollbar units per second of real time; re-raises the bar's value changes.
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Slider.h"

class ScrollRectHelper final : public engine::Component {
public:
    ENGINE_CLONEABLE(ScrollRectHelper)
    ScrollRectHelper() = default;
    ScrollRectHelper(const ScrollRectHelper& other)
        : engine::Component(other), horizontalScroll(other.horizontalScroll), startValue(other.startValue), smoothMoveSpeed(other.smoothMoveSpeed) {}

    // ---- set in the scene ----
    engine::Ref<ui::Slider> horizontalScroll;
    float startValue = 0;
    float smoothMoveSpeed = 5;

    float StartValue() const { return startValue; }
    void MoveToStart(bool isNeedNow);
    void MoveToValue(float value, bool isSmooth);
    // A smooth move beside the remembered one; it neither stops it nor is remembered.
    void MoveToValueWithSpeed(float value, float speed);
    void FastSetValue(float value);
    void ClearMoveCoroutine();
    bool IsMoving() const { return moveCoroutine != 0; }

    // The add operations return the id that removes the listener again.
    using Listener = std::function<void(float)>;
    using SimpleListener = std::function<void()>;
    int AddOnScrollValueChangedAction(Listener onScrollValueChanged);
    void RemoveFromScrollValueChangedAction(int id);
    int AddOnScrollValueChangedSimpleAction(SimpleListener onScrollValueChangedSimple);
    void RemoveFromScrollValueChangedSimpleAction(int id);

protected:
    void Start() override;
    void OnCloned(const engine::CloneMap& map) override { map.Remap(horizontalScroll); }

private:
    engine::Routine WaitAndMove(float value);
    engine::Routine SmoothMove(float value, float speed, bool remembered);
    void Raise(float value);
    void SetBar(float value);

    engine::RoutineHandle moveCoroutine = 0;
    std::vector<std::pair<int, Listener>> onScrollValueChanged;
    std::vector<std::pair<int, SimpleListener>> onScrollValueChangedSimple;
    int m_NextId = 1;
    bool m_Listening = false;
};
