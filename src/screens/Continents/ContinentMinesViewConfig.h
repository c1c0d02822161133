#pragma once
// The look of the continent mines window by theme, as the designers fill it in: theme n
// styles mines 15n+1 to 15n+15 and the title that opens them. Read-only at run time.
#include <memory>
#include <string>
#include <vector>

#include "core/RangeValue.h"
#include "platform/ui/Geometry.h"

namespace ContinentMinesView {

// How a level number and a ribbon's title are drawn.
struct LevelFontMaterial {
    ui::Color color{1, 1, 1, 1};
    bool bold = true;
};

// Two colours: lower = the mine is not bought (a theme locked), upper = bought.
using ColorRange = Utility::Datas::RangeValue<engine::Color>;

class MineViewConfig {
public:
    // Both lists are picked by the number of reward kinds a mine pays, the last one for more.
    std::vector<std::string> m_Backgrounds;
    std::string m_Road, m_LittleRoad, m_LargeRoad;
    std::vector<std::string> m_MineIcons;
    std::string m_IconEmptyMine, m_IconClosedMine, m_RewardBackground, m_LevelBackOpen, m_LevelBackClosed;
    ColorRange m_BackgroundColors;
    std::string m_StepBackgrount;
    ContinentMinesView::LevelFontMaterial m_LevelFontMaterial;

    const std::vector<std::string>& Backgrounds() const { return m_Backgrounds; }
    const std::string& Road() const { return m_Road; }
    const std::string& LittleRoad() const { return m_LittleRoad; }
    const std::string& LargeRoad() const { return m_LargeRoad; }
    const std::vector<std::string>& MineIcons() const { return m_MineIcons; }
    const std::string& IconEmptyMine() const { return m_IconEmptyMine; }
    const std::string& IconClosedMine() const { return m_IconClosedMine; }
    const std::string& RewardBackground() const { return m_RewardBackground; }
    const std::string& LevelBackOpen() const { return m_LevelBackOpen; }
    const std::string& LevelBackClosed() const { return m_LevelBackClosed; }
    const ColorRange& BackgroundColors() const { return m_BackgroundColors; }
    const std::string& StepBackground() const { return m_StepBackgrount; }
    const ContinentMinesView::LevelFontMaterial& LevelFontMaterial() const { return m_LevelFontMaterial; }

    // The entry of `kinds` reward kinds in a list picked that way; empty for an empty list.
    static const std::string& Pick(const std::vector<std::string>& list, std::size_t kinds);
};

class ContinentMineThemeConfig {
public:
    std::string m_TitleLocalizeKey;
    ContinentMinesView::MineViewConfig m_MineViewConfig;
    std::string m_Ribbon;
    std::string m_TitleBackground;

    const std::string& TitleLocalizeKey() const { return m_TitleLocalizeKey; }
    const ContinentMinesView::MineViewConfig& MineViewConfig() const { return m_MineViewConfig; }
    const std::string& Ribbon() const { return m_Ribbon; }
    const std::string& TitleBackground() const { return m_TitleBackground; }
};

class ContinentMinesViewConfig {
public:
    static constexpr const char* kPath = "Data/Windows/ContinentMinesViewConfig.json";

    std::vector<ContinentMineThemeConfig> m_ThemeConfig;
    const std::vector<ContinentMineThemeConfig>& ThemeConfig() const { return m_ThemeConfig; }
    // The theme at `index`; none past the list.
    const ContinentMineThemeConfig* Theme(std::size_t index) const { return index < m_ThemeConfig.size() ? &m_ThemeConfig[index] : nullptr; }

    // A broken asset is logged with its file and the field at fault and gives no themes, so the
    // window draws its panels in their built-in look.
    static std::shared_ptr<ContinentMinesViewConfig> Load(const std::string& path = kPath);
    static std::shared_ptr<ContinentMinesViewConfig> Parse(const std::string& path, const std::string& text);
};

}  // namespace ContinentMinesView
