#pragma once
// The research lab: every island's tree on one board the player drags, the detail panel of
// the selected research with its buy button, and the reset button once a point is spent.
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "screens/Research/ResearchBotton.h"
#include "screens/Research/ResearchContinent.h"
#include "ui/Camera/ResearchMovement.h"
#include "ui/Hud/CurrencyIndicators.h"
#include "ui/Windows/IPriorityReciver.h"
#include "ui/Windows/Window.h"

class ResearchController;

class ResearchWindow final : public Window, public IPriorityReciver {
public:
    // Back on top: the lab's wallets again, unless the reset window was what left.
    void GotPriority(Window* loser) override;
    // A window came in front of the lab: one whose animator asks for the wallets gets them.
    void LostPriority(Window* catcher) override;
    // Canvas units per world unit of the board at the camera's usual depth.
    static constexpr float kBoardUnit = 100;
    // The HUD row while the lab is up: the research points of the first three islands.
    static const CurrencyIndicators::Stack kIndicatorStack;

    engine::Event<> OnBeginShow;

    // ---- set in the scene ----
    engine::Ref<ui::Button> reset, closeButton;
    engine::Ref<ResearchBotton> researchBotton;
    // The board that is dragged, in world units under the zoom camera.
    engine::Ref<engine::GameObject> moovingPart;
    std::vector<engine::Ref<ResearchContinent>> researchContinents;
    engine::Ref<ResearchMovement> swipeResearch;

    ResearchWindow& SetDescriptions(const std::vector<ResearchDescription>& descriptions);
    // Some point has been spent on some island.
    bool ShowReset() const;

protected:
    void AtInit() override;
    void AtShow() override;
    void AtClose() override;
    void BeforeClose() override;
    // Back in front after a window over the lab: the lab's HUD row again.
    void GetOutBackground() override { SetIndicatorStack(); }
    void AtBecomeTempUnhide() override { SetIndicatorStack(); }

private:
    ResearchController* Controller() const;
    static void SetIndicatorStack();

    std::vector<engine::Subscription> m_Subscriptions;
};

HOLLIN_CLASS(ResearchWindow, .MonoController());
