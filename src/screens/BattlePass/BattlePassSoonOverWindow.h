#pragma once
// Tells the player a pass with its premium not bought ends soon, with every premium reward the
// upgrade would still give and a button to the shop's pass offers.
#include <functional>
#include <optional>

#include "battlepass/View/BattlePassViewSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/BattlePass/IBattlePassSkin.h"
#include "screens/BattlePass/PremiumAwardsList.h"
#include "ui/Windows/Window.h"

class BattlePassSoonOverWindow final : public Window {
public:
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<ui::Button> m_UpgradeButton;
    engine::Ref<ui::Image> m_WindowImage;
    engine::Ref<ui::Image> m_HeaderImage;
    engine::Ref<ui::Image> m_TopImage;
    engine::Ref<ui::Image> m_Pattern;
    engine::Ref<ui::Image> m_BottomImage;
    engine::Ref<ui::Image> m_MainGradient;
    engine::Ref<ui::Image> m_TopShadowGradient;
    engine::Ref<ui::Image> m_BottomShadowGradient;
    engine::Ref<ui::Text> m_HeaderText;
    engine::Ref<ui::Text> m_TopDescription;
    engine::Ref<ui::Text> m_BoostDescription;
    engine::Ref<ui::Text> m_UpgradeText;
    engine::Ref<ui::Text> m_LastTime;
    std::function<PremiumAwards*(engine::GameObject*)> m_PremiumAwardsPrefab;
    engine::Ref<engine::GameObject> m_Content;

    void InitWindow(std::function<void()> openShop);
    BattlePassSoonOverWindow* SetSkinConfig(const IBattlePassSkin& skin);
    void CreatePremiumAwards() { m_Awards.Fill(m_ViewSettings, m_OfferGeneralColor); }
    void SetBattlePassViewSettings(const BattlePassViewSettings& viewSettings) {
        m_ViewSettings = viewSettings;
        CreatePremiumAwards();
    }
    void SetTimeText(const std::string& text) {
        if (m_LastTime) m_LastTime->SetText(text);
    }
    std::vector<PremiumAwards*> Tiles() const { return m_Awards.Tiles(); }

protected:
    void AtInit() override {}
    void AtShow() override { GetGameObject()->SetActive(true); }
    void AtClose() override { GetGameObject()->SetActive(false); }

private:
    std::function<void()> m_OpenShop;
    std::optional<BattlePassViewSettings> m_ViewSettings;
    PremiumAwardsList m_Awards;
    engine::Color m_OfferGeneralColor{1, 1, 1, 1};
};
