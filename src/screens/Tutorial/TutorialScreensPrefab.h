#pragma once
// The tutorial's layer over the game: the arrows' pool and the panel with its texts.
namespace engine {
class GameObject;
}
namespace Tutorial {
class TutorialArrowClick;
}

class TutorialScreensPrefab {
public:
    static constexpr int kSortingOrder = 400;  // above the HUD and the windows
    // The layer's canvas.
    static engine::GameObject* Build();
    // One arrow under `parent`: the finger and its two rings.
    static Tutorial::TutorialArrowClick* BuildArrow(engine::GameObject* parent);
};
