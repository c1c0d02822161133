#pragma once
// One row of the prestige window. An owned location shows its prestige level, its base
// income and the multipliers its income is made of, with a button to prestige it; a location
// still to buy shows its opening price, in the colour of whether its wallet can pay it, and
// the total prestige it needs, with a button to buy it.
#include <functional>
#include <memory>
#include <string>

#include "core/IPoolReturner.h"
#include "core/TextFormatter.h"
#include "core/TwoColors.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "production/LocationConfig.h"
#include "production/LocationKeys.h"
#include "production/LocationsConfigController.h"
#include "world/Currency/SoftCurrencyController.h"

class IBoosterController;
class ICardsCollection;
class IResearchLocationBonus;

namespace Windows::Prestige {

// Where an owned location's multipliers are read; each may be missing (it counts 1).
struct PrestigeLineSources {
    ICardsCollection* cards = nullptr;
    IResearchLocationBonus* research = nullptr;
    IBoosterController* boosters = nullptr;
};

class PrestigeLine final : public engine::Component, public IPoolReturner {
public:
    ENGINE_CLONEABLE(PrestigeLine)
    PrestigeLine() = default;
    PrestigeLine(const PrestigeLine& other);

    static constexpr const char* m_KeyPrestige = "MapPrestige_MultiplySource_Prestige";
    static constexpr const char* m_KeyResearch = "MapPrestige_MultiplySource_Research";
    static constexpr const char* m_KeyCardsSelected = "MapPrestige_MultiplySource_CardsSelected";
    static constexpr const char* m_KeyTotalMultiply = "MapPrestige_Multiply_TotalMultiply";
    // The prestige button shows below this level.
    static constexpr int m_MaxPrestigeButtonLevel = 6;

    engine::Event<PrestigeLine*> OnBuy;
    engine::Event<PrestigeLine*> OnPrestigeClick;

    std::shared_ptr<LocationConfig> Config;
    int Level = 0;
    // The wallet that pays for the location, set on a buy tap.
    Island SoftIsland = Island::Island1;

    // ---- set in the template ----
    engine::Ref<engine::GameObject> active_part;
    engine::Ref<engine::GameObject> passive_part;
    TwoColors price_colors{{0.2f, 0.8f, 0.25f, 1}, {0.91f, 0.2f, 0.14f, 1}};
    engine::Ref<ui::Text> prestige_lvl_lbl, name_lbl, passive_income_lbl, income_lbl, prestige_bonus, cards_bonus, research_bonus,
        total_bonus, open_price_lbl, passive_name_lbl;
    engine::Ref<ui::Image> icon_img, iconPrice, iconCoin;
    engine::Ref<ui::Button> prestige_button, buy_button;
    engine::Color m_HighlightColor{1, 0.85f, 0.2f, 1};
    engine::Ref<ui::Text> m_PricePrestigeText;
    engine::Color m_EnoughTextColor{1, 1, 1, 1};
    engine::Color m_EnoughOutlineTextColor{0, 0.380392f, 0.0470588f, 1};
    engine::Color m_LacksTextColor{0.913725f, 0.2f, 0.137255f, 1};
    engine::Color m_LacksOutlineTextColor{0, 0, 0, 1};
    // The outline the prestige requirement is drawn with (the text's underlay).
    engine::Color m_PricePrestigeOutline{0, 0, 0, 1};

    ui::Image* IconPrice() const { return iconPrice.Get(); }
    ui::Button* PrestigeButton() const { return prestige_button.Get(); }
    LocationKey Key() const { return Config ? Config->Location() : LocationKey(); }

    using Sources = PrestigeLineSources;
    // Keeps a controller given before; the sources are the window's at each pop.
    void Init(LocationsConfigController* locationsConfigController, Sources sources = {});
    void SetActiveState(std::shared_ptr<LocationConfig> config, int level, float achievementBonus);
    void SetPassiveState(std::shared_ptr<LocationConfig> config);
    // The wallet that buys the location: its own island's, but the first location of every
    // island after the first is bought with the previous island's money.
    static Island GetCurrencyIsland(const LocationKey& key);
    void UpdateSoftCurrency(Island islandSoft);
    void SetPricePrestigeText();
    void ListenBuyClick();
    void ListenPrestigeClick() { OnPrestigeClick.Invoke(this); }

    // Rounded half to even and printed plainly, as the multipliers read.
    static std::string Round(double value, int decimals);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    Utility::Datas::BigIntegerWrapper OpenPrice() const;
    Utility::Datas::BigIntegerWrapper Balance(Island island) const;

    Utility::TextFormatter m_TextFormatter;
    engine::Ref<LocationsConfigController> m_LocationsConfigController;
    Sources m_Sources;
    bool m_Active = false;
    engine::Subscription m_BuyTap, m_PrestigeTap, m_Wallet;
};

}  // namespace Windows::Prestige
