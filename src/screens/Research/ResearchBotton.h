#pragma once
// The detail panel of the lab: the selected research's picture, level, description, next
// step and price, and the button that opens or raises it.
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/Research/ResearchLine.h"
#include "ui/Research/ResearchStars.h"

class ResearchBotton final : public engine::Component {
public:
    static constexpr const char* m_LevelLocalizationKey = "Research_Level";
    static constexpr const char* m_ClosedLocalizationKey = "close";
    static constexpr const char* m_LevelUpLocalizeKey = "mainland/raise_lvl_manager";
    static constexpr const char* m_UnlockLocalizeKey = "open";

    engine::Event<ResearchLine*> OnClickBuyButton;

    // ---- set in the scene ----
    engine::Ref<ui::Button> updateButton;
    engine::Ref<ui::Image> iconPrice, iconResearch;
    engine::Ref<ui::Text> price_lbl, desc_lbl, bonus_lbl, levelupText, lvl_lbl;
    engine::Ref<ResearchStars> stars;

    ResearchLine* researchLine() const { return m_Line.Get(); }
    void Init();
    // Shows the node only while none has been shown: later refreshes keep the selection.
    void OnOpenWindow(ResearchLine* line);
    void SetBotton(ResearchLine* line);
    void SetUpdateButton(const ResearchDescription& description);
    void OnClickUpdateButton();

private:
    engine::Ref<ResearchLine> m_Line;
    engine::Subscription m_Click;
};

