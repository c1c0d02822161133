#pragma once
// What a chest holds before it is bought: its picture and name, how many cards, the cards of
// each rarity it promises, the chance of a legendary card, and a buy button.
#include <string>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/Cards/CheastConfig.h"
#include "ui/Windows/Window.h"

// The look of one rarity in the promise rows.
struct CheastPromiseConfig {
    RarityObject rarity = RarityObject::Common;
    std::string sprite;
    std::string rarity_text;
    // Localization key of the rarity's name.
    std::string localoze_name;
};

class LegendaryChanceBlock final : public engine::Component {
public:
    engine::Ref<ui::Text> legendary_chance_label;
    // Localization key with the chance in whole percent.
    std::string legendary_chance = "Chest_Info_Legendary";

    // The chance to the nearest whole percent, a half to the even neighbour.
    void SetValues(float chance);
    static long long Rounded(float chance);
};

class CheastPromiseBlock final : public engine::Component {
public:
    engine::Ref<ui::Image> card_image;
    engine::Ref<ui::Text> card_type_label;
    engine::Ref<ui::Text> card_count_label;
    std::vector<CheastPromiseConfig> configs;

    void SetRarity(RarityObject rarity, int count);
};

class CheastInfoWindow final : public Window {
public:
    engine::Event<const CheastConfig&> OnBuyClick;

    // ---- set in the scene ----
    engine::Ref<ui::Image> cheast_img;
    engine::Ref<ui::Text> cheast_name;
    engine::Ref<ui::Text> cards_count_label;
    // Localization key with the number of cards.
    std::string cards_count = "Chest_Info_Cards";
    engine::Ref<LegendaryChanceBlock> legendary_block;
    engine::Ref<ui::Text> price_lbl;
    engine::Ref<ui::Button> buy_button;
    engine::Ref<ui::Button> m_CloseButton;
    std::vector<engine::Ref<CheastPromiseBlock>> promise_blocks;

    ui::Image* CheastImg() const { return cheast_img.Get(); }
    const CheastConfig& Config() const { return m_Config; }
    void SetCheast(const CheastConfig& config);

protected:
    void AtInit() override;

private:
    CheastConfig m_Config;
};

HOLLIN_CLASS(CheastInfoWindow, .MonoController());
