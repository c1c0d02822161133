#pragma once
// The drop chances of a briefcase, one line per rarity; it hides itself after a while, or at
// once when the screen is touched.
#include <string>
#include <vector>

#include "equipment/Briefcases/BriefcaseConfig.h"
#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

class ChancePopUp final : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Text> m_Text;
    float m_ClosedTime = 4;

    void SetChances(const std::vector<BriefcaseChanceInfo>& chances);
    // The lines of those chances: each weight's share of the sum with two decimals.
    static std::string ChanceText(const std::vector<BriefcaseChanceInfo>& chances);
    void Show();
    void Hide();

protected:
    void Update() override;

private:
    float m_Left = 0;
};
