#pragma once
// One node of the research board: the research's icon, its level stars and level text, a
// marker when it can be improved (or its lock), and the connectors that lead to it.
#include <vector>

#include "core/IPoolReturner.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "production/Research/ResearchDescription.h"
#include "ui/Research/ResearchStars.h"

class ResearchLine : public engine::Component, public IPoolReturner {
public:
    static constexpr const char* m_LevelKey = "Research_Level";
    static constexpr const char* m_CloseKey = "close";
    static constexpr float m_ClosedIconAlpha = 0.4f;

    engine::Event<ResearchLine*> OnSelect;
    int ID = 0;
    bool Locked = true;
    bool knot = false;

    // ---- set in the scene ----
    engine::Ref<ui::Image> canUpdateResearch, backImage, icon;
    engine::Ref<ResearchStars> stars;
    engine::Ref<ui::Button> selectButton;
    std::vector<engine::Ref<ui::Image>> lines;
    engine::Ref<ui::Text> lvlLbl;

    ui::Image* Icon() const { return icon.Get(); }
    bool Knot() const { return knot; }
    const ResearchDescription& Desc() const { return m_Desc; }

    void SetDesc(const ResearchDescription& desc);
    void SetCanUpdateResearch();
    void SetLocked();
    void SetLines();

protected:
    void Start() override;

private:
    ResearchDescription m_Desc;
    engine::Subscription m_Tap;
};

// The first node of a branch that starts at its tree's knot: it opens once the knot is opened,
// whatever the node listed before it.
class ResearchLineFirstBranch final : public ResearchLine {};
