#pragma once
// The looks of a booster card by its state: the head and body colours of a running booster,
// of one the player owns and can start, and of one of today's pool that can be bought, with
// the button's picture and caption of the last two. Read-only at run time.
#include <memory>
#include <string>

#include "platform/ui/Geometry.h"

struct ColorPair {
    ui::Color title{1, 1, 1, 1};
    ui::Color main{1, 1, 1, 1};
};

class BoosterCardConfig {
public:
    ColorPair active_colors{{0.96f, 0.62f, 0.16f, 1}, {1.0f, 0.86f, 0.52f, 1}};
    ColorPair activate_colors{{0.14f, 0.5f, 0.78f, 1}, {0.72f, 0.87f, 0.97f, 1}};
    ColorPair buy_colors{{0.34f, 0.6f, 0.26f, 1}, {0.8f, 0.92f, 0.72f, 1}};
    std::string activate_btn_sprt = "button_blue";
    std::string buy_btn_sprt = "button_green";
    // Localization keys.
    std::string activate_btn_text = "Booster_Use";
    std::string buy_btn_text = "Booster_Buy";
    ui::Color outLineColorActive{0.13f, 0.33f, 0.1f, 1};
    ui::Color outLineColorActivate{0.06f, 0.24f, 0.42f, 1};

    const ColorPair& ActiveColors() const { return active_colors; }
    const ColorPair& CanActivateColors() const { return activate_colors; }
    const ColorPair& BuyColors() const { return buy_colors; }
    const std::string& ActivateBtnSprt() const { return activate_btn_sprt; }
    const std::string& BuyBtnSprt() const { return buy_btn_sprt; }
    const std::string& ActivateBtnText() const { return activate_btn_text; }
    const std::string& BuyBtnText() const { return buy_btn_text; }
    ui::Color OutLineColorActive() const { return outLineColorActive; }
    ui::Color OutLineColorActivate() const { return outLineColorActivate; }

    static constexpr const char* kPath = "Data/Boosters/BoosterCardConfig.json";
    // A missing or broken asset is logged and gives the built-in looks above, so every card
    // still reads.
    static std::shared_ptr<const BoosterCardConfig> Load(const std::string& path = kPath);
    static std::shared_ptr<const BoosterCardConfig> Parse(const std::string& path, const std::string& text);
};
