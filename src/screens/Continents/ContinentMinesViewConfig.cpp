/*
 * Turns the JSON text of the mines window's look into a list of themes, all or nothing. Load
 * fetches the text and Parse walks it, with small readers that check a value's type before taking
 * it and throw an error naming the field's full path. Parse alone catches these errors, logs them
 * with the file and returns a config without themes. Callers therefore get a config object either
 * way and find out by asking for a theme.
 */
#include "screens/Continents/ContinentMinesViewConfig.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace ContinentMinesView {
namespace {
using nlohmann::json;

// The result refers into `object`, so the parsed document has to outlive it. On a value that is
// not an object, find also ends at end() and the field would be reported as missing, which is why
// callers check is_object first.
const json& Field(const json& object, const char* name, const std::string& where) {
    auto it = object.find(name);
    if (it == object.end()) throw std::runtime_error(where + "." + name + " is missing");
    return *it;
}

// The type is checked before the value is taken, because the JSON library's own type error would
// not name the field.
std::string Text(const json& object, const char* name, const std::string& where) {
    const json& value = Field(object, name, where);
    if (!value.is_string() || value.get<std::string>().empty()) throw std::runtime_error(where + "." + name + " is not a sprite or key name");
    return value.get<std::string>();
}

// An empty list is refused, so Pick finds an entry in any list loaded this way. An error names the
// element, as in "m_MineIcons[2]".
std::vector<std::string> Texts(const json& object, const char* name, const std::string& where) {
    const json& value = Field(object, name, where);
    if (!value.is_array() || value.empty()) throw std::runtime_error(where + "." + name + " is not a list of names");
    std::vector<std::string> out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_string() || value[i].get<std::string>().empty())
            throw std::runtime_error(where + "." + name + "[" + std::to_string(i) + "] is not a sprite name");
        out.push_back(value[i].get<std::string>());
    }
    return out;
}

// Channels are fractions with both ends allowed, and nothing is clamped: [0.5, 0.5, 0.5, 1]
// passes, while [128, 128, 128, 255] fails at element 0.
ui::Color Colour(const json& value, const std::string& where) {
    if (!value.is_array() || value.size() != 4) throw std::runtime_error(where + " is not four numbers");
    float c[4];
    for (std::size_t k = 0; k < 4; ++k) {
        if (!value[k].is_number() || value[k].get<float>() < 0 || value[k].get<float>() > 1)
            throw std::runtime_error(where + "[" + std::to_string(k) + "] is not a number in 0..1");
        c[k] = value[k].get<float>();
    }
    return {c[0], c[1], c[2], c[3]};
}

// Stops at the first field at fault, so an asset with several errors reports them one load at a
// time.
MineViewConfig ReadMineView(const json& object, const std::string& where) {
    if (!object.is_object()) throw std::runtime_error(where + " is not an object");
    MineViewConfig view;
    view.m_Backgrounds = Texts(object, "m_Backgrounds", where);
    view.m_Road = Text(object, "m_Road", where);
    view.m_LittleRoad = Text(object, "m_LittleRoad", where);
    view.m_LargeRoad = Text(object, "m_LargeRoad", where);
    view.m_MineIcons = Texts(object, "m_MineIcons", where);
    view.m_IconEmptyMine = Text(object, "m_IconEmptyMine", where);
    view.m_IconClosedMine = Text(object, "m_IconClosedMine", where);
    view.m_RewardBackground = Text(object, "m_RewardBackground", where);
    view.m_LevelBackOpen = Text(object, "m_LevelBackOpen", where);
    view.m_LevelBackClosed = Text(object, "m_LevelBackClosed", where);
    const json& colours = Field(object, "m_BackgroundColors", where);
    if (!colours.is_object()) throw std::runtime_error(where + ".m_BackgroundColors is not {lower, upper}");
    view.m_BackgroundColors = ColorRange(Colour(Field(colours, "lower", where + ".m_BackgroundColors"), where + ".m_BackgroundColors.lower"),
                                         Colour(Field(colours, "upper", where + ".m_BackgroundColors"), where + ".m_BackgroundColors.upper"));
    // The key has to be spelled in the asset exactly as it is here.
    view.m_StepBackgrount = Text(object, "m_StepBackgrount", where);
    const json& font = Field(object, "m_LevelFontMaterial", where);
    if (!font.is_object()) throw std::runtime_error(where + ".m_LevelFontMaterial is not an object");
    view.m_LevelFontMaterial.color = Colour(Field(font, "color", where + ".m_LevelFontMaterial"), where + ".m_LevelFontMaterial.color");
    // The one optional field: without it the font keeps its default, bold. If present it must be a
    // real boolean.
    if (auto bold = font.find("bold"); bold != font.end()) {
        if (!bold->is_boolean()) throw std::runtime_error(where + ".m_LevelFontMaterial.bold is not true or false");
        view.m_LevelFontMaterial.bold = bold->get<bool>();
    }
    return view;
}
}  // namespace

// With three entries, 0 kinds gives entry 0, 2 gives entry 2 and 5 also gives entry 2. The empty
// check must come first, because size() - 1 is unsigned and would wrap to a huge index. The result
// refers into `list`, or to the static string, which exists so that there is something to refer
// to.
const std::string& MineViewConfig::Pick(const std::vector<std::string>& list, std::size_t kinds) {
    static const std::string kNone;
    if (list.empty()) return kNone;
    return list[std::min(kinds, list.size() - 1)];
}

std::shared_ptr<ContinentMinesViewConfig> ContinentMinesViewConfig::Load(const std::string& path) {
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Debug::LogError("ContinentMinesViewConfig >>> " + path + ": missing; the mines are drawn without their themes");
        return std::make_shared<ContinentMinesViewConfig>();
    }
    return Parse(path, *text);
}

std::shared_ptr<ContinentMinesViewConfig> ContinentMinesViewConfig::Parse(const std::string& path, const std::string& text) {
    auto config = std::make_shared<ContinentMinesViewConfig>();
    try {
        const json root = json::parse(text);
        if (!root.is_object()) throw std::runtime_error("not a JSON object");
        const json& themes = Field(root, "m_ThemeConfig", "");
        if (!themes.is_array()) throw std::runtime_error("m_ThemeConfig is not a list");
        for (std::size_t i = 0; i < themes.size(); ++i) {
            const std::string where = "m_ThemeConfig[" + std::to_string(i) + "]";
            const json& entry = themes[i];
            if (!entry.is_object()) throw std::runtime_error(where + " is not an object");
            ContinentMineThemeConfig theme;
            theme.m_TitleLocalizeKey = Text(entry, "m_TitleLocalizeKey", where);
            theme.m_MineViewConfig = ReadMineView(Field(entry, "m_MineViewConfig", where), where + ".m_MineViewConfig");
            theme.m_Ribbon = Text(entry, "m_Ribbon", where);
            theme.m_TitleBackground = Text(entry, "m_TitleBackground", where);
            // The position in the list is the theme's number. A bad entry therefore can't just be
            // skipped, as the themes after it would move down and style the wrong mines.
            config->m_ThemeConfig.push_back(std::move(theme));
        }
    } catch (const std::exception& error) {
        engine::Debug::LogError("ContinentMinesViewConfig >>> " + path + ": " + error.what() + "; the mines are drawn without their themes");
        // A new config, since the one being filled may already hold the themes read before the
        // error.
        return std::make_shared<ContinentMinesViewConfig>();
    }
    return config;
}

}  // namespace ContinentMinesView
