#pragma once
// One island's research tree on the lab's board: its nodes in tree order, each unlocked once
// the node before it is opened.
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "production/LocationKeys.h"
#include "platform/ui/Text.h"
#include "ui/Research/ResearchLine.h"

class ResearchBotton;

class ResearchContinent final : public engine::Component {
public:
    // ---- set in the scene ----
    Island island = Island::Island1;
    std::vector<engine::Ref<ResearchLine>> lines;
    // The island's spendable points, over its tree.
    engine::Ref<ui::Text> points;

    void Init(ResearchBotton& panel);
    // Node i shows the island's i-th research; extra nodes are hidden.
    void SetDescriptions(const std::vector<ResearchDescription>& descriptions, ResearchBotton& panel);
    void SetLocked();

private:
    std::vector<engine::Subscription> m_Selects;
};

