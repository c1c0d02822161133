#pragma once
// Puts a pointing arrow from the tutorial's pool on a step's target when the step starts,
// keeps it hidden while an unrelated window is in front or another lesson has the finger, and
// gives it back when the step ends. Each kind of starter finds its own target.
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "tutorial/ArrowStarters/ArrowWindowsListener.h"
#include "tutorial/Tutorial/ITutorialArrowClickPool.h"
#include "tutorial/Tutorial/ITutorialElement.h"
#include "tutorial/Tutorial/ITutorialPointer.h"
#include "production/LocationKeys.h"

class Window;

namespace ui {
class Button;
class RectTransform;
}  // namespace ui
namespace Common::Tutorial::Searcher {
class Searcher;
}

namespace Common::Tutorial::ArrowStarters {

class ArrowStarter : public engine::Component, public ::Tutorial::ITutorialStateInit, public ::Tutorial::ITutorialPointer {
public:
    void Init() override;
    // May run twice (the close hook, then the step's end); the second run finds no arrow.
    void End() override;

    ::Tutorial::ITutorialArrowClick* Arrow() const { return m_Arrow; }
    const ArrowWindowsListener* WindowsListener() const { return m_WindowsListener.get(); }
    bool HasSomethingToShow() const override;

    ::Tutorial::TutorialArrowSettings m_ArrowSettings;
    std::vector<engine::Ref<Window>> m_WhiteListWindows;

protected:
    // The finger's turn passes between lessons at any frame.
    void Update() override;
    // The object the arrow goes on; none when there is nothing to point at now.
    virtual engine::GameObject* FindTarget() = 0;
    // The button starters leave a target alone that carries an arrow already.
    virtual bool IsButtonStarter() const { return false; }
    // The window whose start of closing takes the arrow away at once.
    virtual Window* CloseHookWindow() const { return nullptr; }
    // The line starters stop without a windows listener when their line has no target.
    virtual bool ListensWithoutTarget() const { return true; }

private:
    bool TargetHasArrow(engine::GameObject* target) const;

    ::Tutorial::ITutorialArrowClick* m_Arrow = nullptr;
    engine::Ref<engine::GameObject> m_ArrowObject;
    std::unique_ptr<ArrowWindowsListener> m_WindowsListener;
    engine::Subscription m_CloseHook;
};

// The buy button of the next shaft: the coin one, or the gem one.
class BuyShaftButtonArrowStarter final : public ArrowStarter {
public:
    bool m_IsSoft = true;

protected:
    engine::GameObject* FindTarget() override;
};

// The tap zone of a line's worker.
class ProductionTriggerZoneArrowStarter : public ArrowStarter {
public:
    LineKey m_TargetLine;

protected:
    engine::GameObject* FindTarget() override;
    bool ListensWithoutTarget() const override { return false; }
};

// The same tap zone, for the step that waits for the worker to start.
class StartWorkArrowStarter final : public ProductionTriggerZoneArrowStarter {
protected:
    engine::GameObject* FindTarget() override;
};

// A line's upgrade button.
class UpgradeButtonArrowStarter final : public ArrowStarter {
public:
    LineKey m_TargetLine;

protected:
    engine::GameObject* FindTarget() override;
    bool ListensWithoutTarget() const override { return false; }
};

// A place on the interface, or the button its searcher finds.
class UIArrowStarter final : public ArrowStarter {
public:
    engine::Ref<ui::RectTransform> m_Target;
    Searcher::Searcher* m_Searcher = nullptr;

protected:
    engine::GameObject* FindTarget() override;
};

// A button, or the one its searcher finds; a window may take the arrow away as it starts to close.
class UIButtonArrowStarter final : public ArrowStarter {
public:
    engine::Ref<ui::Button> m_TargetButton;
    Searcher::Searcher* m_Searcher = nullptr;
    engine::Ref<Window> m_HideArrowToStartCloseWindows;

protected:
    engine::GameObject* FindTarget() override;
    bool IsButtonStarter() const override { return true; }
    Window* CloseHookWindow() const override { return m_HideArrowToStartCloseWindows.Get(); }
};

}  // namespace Common::Tutorial::ArrowStarters
