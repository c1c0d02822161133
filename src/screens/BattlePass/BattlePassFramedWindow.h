#pragma once
// The frame the pass's pop-ups share, painted from the pass's skin: the back, the header with
// its title, the picture over the top, the pattern and the bottom strip, the corner cross. A
// window whose layout lacks a piece leaves it unset and the painting passes it by.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battlepass/View/BattlePassViewSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/BattlePass/IBattlePassSkin.h"
#include "screens/BattlePass/PremiumAwardsList.h"
#include "ui/Windows/Window.h"

class BattlePassFramedWindow : public Window {
public:
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<ui::Image> m_WindowImage;
    engine::Ref<ui::Image> m_HeaderImage;
    engine::Ref<ui::Image> m_TopImage;
    engine::Ref<ui::Image> m_Pattern;
    engine::Ref<ui::Image> m_BottomImage;
    engine::Ref<ui::Text> m_HeaderText;

protected:
    void PaintFrame(const IBattlePassSkin& skin, const std::string& header);
};

// A pop-up that offers the premium track: every premium reward in a strip, and an upgrade
// button that leads to the shop's pass offers.
class BattlePassPremiumWindow : public BattlePassFramedWindow {
public:
    engine::Ref<ui::Button> m_UpgradeButton;
    engine::Ref<ui::Image> m_MainGradient;
    engine::Ref<ui::Image> m_TopShadowGradient;
    engine::Ref<ui::Image> m_BottomShadowGradient;
    engine::Ref<ui::Text> m_BoostDescription;
    engine::Ref<ui::Text> m_UpgradeText;
    std::function<PremiumAwards*(engine::GameObject*)> m_PremiumAwardsPrefab;
    engine::Ref<engine::GameObject> m_Content;

    void CreatePremiumAwards() { m_Awards.Fill(m_ViewSettings, m_OfferGeneralColor); }
    void SetBattlePassViewSettings(const BattlePassViewSettings& viewSettings) {
        m_ViewSettings = viewSettings;
        CreatePremiumAwards();
    }
    std::vector<PremiumAwards*> Tiles() const { return m_Awards.Tiles(); }

protected:
    // The cross closes, the upgrade opens the shop; the strip is made.
    void InitPremium(std::function<void()> openShop);
    // The frame under `header`, the premium texts and gradients, and the strip again in the
    // skin's colour.
    void PaintPremium(const IBattlePassSkin& skin, const std::string& header);

    std::optional<BattlePassViewSettings> m_ViewSettings;

private:
    std::function<void()> m_OpenShop;
    PremiumAwardsList m_Awards;
    engine::Color m_OfferGeneralColor{1, 1, 1, 1};
};
