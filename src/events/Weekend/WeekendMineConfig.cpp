/*
 * Turns the downloaded JSON text into a WeekendMineConfig, or into null and an error message.
 * FromJsonText walks the object from the top and fetches values through small typed readers, where
 * a missing or null value takes a default and a value of the wrong kind throws. A throw passes up
 * to the one catch in FromJsonText, so a half-filled config is dropped whole.
 */
#include "events/Weekend/WeekendMineConfig.h"

#include <cctype>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "production/LocationsDataJson.h"

namespace {

using nlohmann::json;

// A bound on everything read from the downloaded text, so a broken table can't make the
// event allocate without end.
constexpr std::size_t kMaxItems = 256;

// Returns the list by reference, without a copy. The empty list is static so that the reference
// stays valid after the call; a found list lives as long as the parsed root.
const json& Array(const json& object, const char* key) {
    static const json empty = json::array();
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return empty;
    if (!it->is_array()) throw std::runtime_error(std::string("\"") + key + "\" must be a list");
    if (it->size() > kMaxItems) throw std::runtime_error(std::string("\"") + key + "\" has more than 256 entries");
    return *it;
}

int Int(const json& object, const char* key, int fallback = 0) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return fallback;
    // A number written as 5.0 is refused too, since the library stores it as a floating-point
    // value.
    if (!it->is_number_integer()) throw std::runtime_error(std::string("\"") + key + "\" must be a whole number");
    return it->get<int>();
}

bool Bool(const json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return false;
    if (!it->is_boolean()) throw std::runtime_error(std::string("\"") + key + "\" must be true or false");
    return it->get<bool>();
}

std::string String(const json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return {};
    if (!it->is_string()) throw std::runtime_error(std::string("\"") + key + "\" must be a text");
    return it->get<std::string>();
}

DayOfWeek Day(const json& object, const char* key) {
    // A missing weekday reads as 0 and so becomes Sunday; the Friday and Monday defaults of the
    // class are overwritten either way.
    const int day = Int(object, key);
    if (day < 0 || day > 6) throw std::runtime_error(std::string("\"") + key + "\" must be a weekday from 0 (Sunday) to 6 (Saturday)");
    return static_cast<DayOfWeek>(day);
}

// "timeOffset" is a date-time ("2021-01-01T12:00:00" or "1.1.2021 12:00:00"); only its hour counts.
int HourOf(const json& object) {
    const std::string text = String(object, "timeOffset");
    if (text.empty()) return 0;
    const auto colon = text.find(':');
    if (colon == std::string::npos || colon < 1) throw std::runtime_error("\"timeOffset\" must be a date with a time of day");
    // Steps back from the first colon over at most two digits: "2021-01-01T12:00:00" gives "12",
    // and "1.1.2021 9:00:00" stops at the space and gives "9".
    std::size_t start = colon;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(text[start - 1])) && colon - start < 2) --start;
    const int hour = std::stoi(text.substr(start, colon - start));
    if (start == colon || hour < 0 || hour > 23) throw std::runtime_error("\"timeOffset\" must have an hour from 0 to 23");
    return hour;
}

std::vector<RewardConfig> Rewards(const json& object, const char* key, const std::string& where) {
    std::vector<RewardConfig> rewards;
    int row = 0;
    for (const json& entry : Array(object, key)) {
        ++row;
        RewardConfig config = entry.get<RewardConfig>();
        // The reward keeps where it came from: its pool or offer, and its row counted from 1.
        config.SetOrigin("WeekendMine " + where, row);
        rewards.push_back(std::move(config));
    }
    return rewards;
}

// Takes the product as a number or as a name. A missing key gives None, for which the controller
// registers no delivery.
IAppType Product(const json& object) {
    auto it = object.find("key");
    if (it == object.end() || it->is_null()) return IAppType::None;
    if (it->is_number_integer()) {
        const int value = it->get<int>();
        // A number counts only if the name made from it parses back to a product, so an arbitrary
        // number is not simply cast and kept.
        if (value >= 0)
            if (auto product = ParseIAppType(ToString(static_cast<IAppType>(value)))) return *product;
        throw std::runtime_error("\"key\" names no store product");
    }
    if (it->is_string())
        if (auto product = ParseIAppType(it->get<std::string>())) return *product;
    throw std::runtime_error("\"key\" names no store product");
}

}  // namespace

std::shared_ptr<WeekendMineConfig> WeekendMineConfig::FromJsonText(const std::string& text, std::string* error) {
    try {
        const json root = json::parse(text);
        if (!root.is_object()) throw std::runtime_error("the text must be one object");
        auto config = std::make_shared<WeekendMineConfig>();
        config->m_StartDayOfWeek = Day(root, "startDayOfWeek");
        config->m_EndDayOfWeek = Day(root, "endDayOfWeek");
        config->m_Hour = HourOf(root);
        // Despite the member's name this is a number of shafts: WeekendMineController compares it
        // with the open shafts of the first mine.
        config->m_MinLevel = Int(root, "minShaft");
        config->m_IsEnabled = Bool(root, "isEnabled");
        for (const json& level : Array(root, "levelsInfo")) {
            WeekendMineLevelConfig info;
            info.m_Id = String(level, "id");
            // Without the key the level keeps its default, Location1.
            if (level.contains("location")) info.m_Location = LocationsDataJson::ReadLocation(level.at("location"));
            for (const json& task : Array(level, "TaskInfos")) {
                WeekendTaskConfig t;
                t.m_MinShaft = Int(task, "minShaft");
                t.m_MaxShaft = Int(task, "maxShaft");
                t.m_MinLevel = Int(task, "minLevel");
                t.m_MaxLevel = Int(task, "maxLevel");
                t.m_RewardType = String(task, "rewardType");
                t.m_IsNeedShowReward = Bool(task, "needShowOffer");
                // Equal bounds pass and mean one fixed value. As the upper bound is left out of
                // the draw, 5 to 6 also gives just 5, and 5 to 7 gives 5 or 6.
                if (t.m_MaxShaft < t.m_MinShaft || t.m_MaxLevel < t.m_MinLevel)
                    throw std::runtime_error("a task's \"maxShaft\" or \"maxLevel\" is below its minimum");
                info.m_TaskInfos.push_back(std::move(t));
            }
            for (const json& pool : Array(level, "Rewards")) {
                RewardLevelsInfo p;
                p.m_RewardType = String(pool, "type");
                p.m_Rewards = Rewards(pool, "rewards", "pool " + p.m_RewardType);
                info.m_Rewards.push_back(std::move(p));
            }
            config->m_LevelInfos.push_back(std::move(info));
        }
        // Counts from 1 for the origin text, while the stored lists are indexed from 0.
        int panel = 0;
        for (const json& list : Array(root, "compoundOffer")) {
            ++panel;
            // The inner lists have no key of their own, so Array cannot check them; kind and size
            // are tested here.
            if (!list.is_array() || list.size() > kMaxItems) throw std::runtime_error("\"compoundOffer\" must be a list of reward lists");
            std::vector<RewardConfig> rewards;
            int row = 0;
            for (const json& entry : list) {
                RewardConfig config = entry.get<RewardConfig>();
                config.SetOrigin("WeekendMine compoundOffer " + std::to_string(panel), ++row);
                rewards.push_back(std::move(config));
            }
            config->m_CompoundOfferRewards.push_back(std::move(rewards));
        }
        for (const json& offer : Array(root, "foundsOfferInfo")) {
            FoundOfferInfo info;
            // Goes into the origin text below. The controller finds an offer by its place in
            // m_FoundOfferInfos, not by this number.
            info.m_Index = Int(offer, "index");
            info.m_AppType = Product(offer);
            info.m_Reward = Rewards(offer, "rewards", "found offer " + std::to_string(info.m_Index));
            config->m_FoundOfferInfos.push_back(std::move(info));
        }
        return config;
    } catch (const std::exception& e) {
        // The library's parse errors and the checks above all end here; a caller that passes no
        // `error` just gets null.
        if (error) *error = e.what();
        return nullptr;
    }
}
