#pragma once
// The tutorial's layer over the game: the arrows' pool and the panel with its texts.
namespace engine {
class GameObject;
}
namespace Tutorial {
class TutorialArrowClick;
}
namespace Content {
class ResearchWindowLocker;
}
class ResearchWindow;

class TutorialScreensPrefab {
public:
    static constexpr int kSortingOrder = 400;  // above the HUD and the windows
    // The layer's canvas.
    static engine::GameObject* Build();
    // One arrow under `parent`: the finger and its two rings.
    static Tutorial::TutorialArrowClick* BuildArrow(engine::GameObject* parent);
    // The lock over the research lab, hidden until its gate shows it.
    static Content::ResearchWindowLocker* BuildResearchLock(ResearchWindow* window, double price);
    // A lock badge over a HUD button, hidden until its gate shows it; while shown it takes the
    // button's taps.
    static engine::GameObject* BuildLockBadge(engine::GameObject* button);
};
