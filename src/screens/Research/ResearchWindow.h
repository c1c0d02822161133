#pragma once
// The research lab: every island's tree on one board the player drags, the detail panel of
// the selected research with its buy button, and the reset button once a point is spent.
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "screens/Research/ResearchBotton.h"
#include "screens/Research/ResearchContinent.h"
#include "ui/Windows/Window.h"

class ResearchController;

class ResearchWindow final : public Window {
public:
    engine::Event<> OnBeginShow;

    // ---- set in the scene ----
    engine::Ref<ui::Button> reset, closeButton;
    engine::Ref<ResearchBotton> researchBotton;
    // The board that is dragged.
    engine::Ref<engine::GameObject> moovingPart;
    std::vector<engine::Ref<ResearchContinent>> researchContinents;

    ResearchWindow& SetDescriptions(const std::vector<ResearchDescription>& descriptions);
    // Some point has been spent on some island.
    bool ShowReset() const;

protected:
    void AtInit() override;
    void AtShow() override;
    void AtClose() override { GetGameObject()->SetActive(false); }

private:
    ResearchController* Controller() const;

    std::vector<engine::Subscription> m_Subscriptions;
};

HOLLIN_CLASS(ResearchWindow, .MonoController());
