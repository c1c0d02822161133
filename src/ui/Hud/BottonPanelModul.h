#pragma once
// The bottom panel of the game screen: the map, shop, boost, speed-up and mine review
// buttons, and the developer button that shows the developer panel in the test mode only.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

class BottonPanelModul final : public engine::Component {
public:

    // ---- set in the scene ----
    engine::Ref<ui::Image> blockerBottonPanel;
    engine::Ref<ui::Button> shopButton;
    engine::Ref<ui::Button> boostButton;
    engine::Ref<ui::Button> speedupButton;
    engine::Ref<ui::Button> reviewMineButton;
    engine::Ref<ui::Button> mapButton;
    engine::Ref<ui::Button> cheats_button;
    engine::Ref<engine::GameObject> main_part;
    engine::Ref<engine::GameObject> overlay_root;
    engine::Ref<engine::GameObject> normal_root;
    engine::Ref<engine::GameObject> debugPanel;

    ui::Button* Cheats_button() const { return cheats_button.Get(); }

    // The camera-switch event is accepted and not used.
    void Init(engine::Event<int>* cameraActive);
    void SetOverlay(bool overlay, bool needBlock, bool needClose);
    void OnClickReviewMineButton();
    // Shows or hides the developer panel; outside the developer test mode nothing happens.
    void SetDebugPanel();
    // The developer test mode, as the test controller tells it (off without one).
    static bool IsDeveloperTestMode();

private:
    engine::Subscription m_Map, m_Review, m_Cheats, m_Shop;
};
