/*
 * Turns the JSON drop tables into briefcase records and answers lookups by id. FromJsonText parses
 * the text, picks a record type for each element from its "$type" and lets ReadInfo fill it; one
 * bad element refuses the whole document, so a config is never half loaded. GetBriefcaseInfo
 * searches a list of raw pointers to those records, which BuildMap makes on the first lookup and
 * which is kept from then on.
 */
#include "equipment/Briefcases/BriefcaseConfig.h"

#include <array>
#include <charconv>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"

namespace {

using nlohmann::json;

// Only the exact member names and numbers: the Latin "Rary" names no rarity here.
constexpr std::array<const char*, kManagerRarityCount> kRarityNames{"Common", "Rar\xD1\x83", "Zedo", "Legendary"};

// The position in kRarityNames is cast straight to the enum, so the order of the names must follow
// the values of ManagerRarity. "Zedo" and "2" both give value 2. Names match case-sensitively.
std::optional<ManagerRarity> ParseRarity(const std::string& text) {
    for (std::size_t i = 0; i < kRarityNames.size(); ++i)
        if (text == kRarityNames[i]) return static_cast<ManagerRarity>(i);
    int number = -1;
    // from_chars skips no blanks and may stop early, so the check on `end` is what refuses "2x".
    // Empty or overflowing text sets `error`.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size() && number >= 0 && number < kManagerRarityCount) return static_cast<ManagerRarity>(number);
    return std::nullopt;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    // Text of nothing but blanks must leave here: substr with npos as its start would throw.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

template <typename T>
void Read(const json& object, const char* key, T& into) {
    // An absent or null key keeps the member's default. A value of the wrong kind makes get_to
    // throw, which the catch in FromJsonText turns into a refusal.
    if (auto it = object.find(key); it != object.end() && !it->is_null()) it->get_to(into);
}

void ReadInfo(const json& element, BriefcaseInfo& info) {
    Read(element, "id", info.m_Id);
    Read(element, "typeRandomizer", info.m_TypeRandomizer);
    if (auto it = element.find("chances"); it != element.end() && !it->is_null())
        for (const json& row : *it) {
            BriefcaseChanceInfo chance;
            // A rarity written as a number is kept as its digits, so 3 becomes "3" and ParseRarity
            // later reads it back as value 3.
            if (row.contains("rarity") && row["rarity"].is_number_integer()) chance.m_Rarity = std::to_string(row["rarity"].get<int>());
            else Read(row, "rarity", chance.m_Rarity);
            Read(row, "chance", chance.m_Weight);
            info.m_Chances.push_back(std::move(chance));
        }
    if (auto it = element.find("fragmentsCountChances"); it != element.end() && !it->is_null())
        for (const json& row : *it) {
            FragmentsCountChanceInfo count;
            Read(row, "count", count.m_Count);
            Read(row, "chance", count.m_Chance);
            info.m_FragmentsCountChance.push_back(count);
        }
}

}  // namespace

// The text is parsed on each call and not checked at load, so a misspelt rarity does not refuse
// the config.
ManagerRarity BriefcaseChanceInfo::Rarity() const { return ParseRarity(m_Rarity).value_or(ManagerRarity::Common); }

std::shared_ptr<BriefcaseConfig> BriefcaseConfig::FromJsonText(const std::string& text, std::string* error) {
    auto fail = [error](std::string why) -> std::shared_ptr<BriefcaseConfig> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    // With exceptions turned off, a syntax error comes back as a discarded value, so this call can
    // stand outside the try block.
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return fail("not a JSON object");
    auto list = document.find("briefcasesInfo");
    if (list == document.end() || !list->is_array()) return fail("\"briefcasesInfo\" missing or not a list");
    std::vector<std::shared_ptr<IBriefcaseInfo>> infos;
    try {
        for (const json& element : *list) {
            if (!element.is_object()) return fail("a briefcase info is not an object");
            auto type = element.find("$type");
            if (type == element.end() || !type->is_string()) return fail("a briefcase info without \"$type\"");
            // "<kind>, <assembly>": only the kind before the qualifier is looked at, and only the
            // two briefcase record kinds are made.
            const std::string full = type->get<std::string>();
            // Without a comma find gives npos and substr keeps the whole text, so a kind with no
            // assembly qualifier works too.
            const std::string kind = Trim(full.substr(0, full.find(',')));
            std::shared_ptr<BriefcaseInfo> info;
            if (kind == m_InfoKind) info = std::make_shared<BriefcaseInfo>();
            else if (kind == m_SpecialInfoKind) info = std::make_shared<BriefcaseSpecialInfo>();
            else return fail("\"$type\" '" + full + "' names no briefcase record kind");
            ReadInfo(element, *info);
            infos.push_back(std::move(info));
        }
    } catch (const json::exception& e) {
        return fail(std::string("a value of the wrong kind: ") + e.what());
    }
    return std::make_shared<BriefcaseConfig>(std::move(infos));
}

void BriefcaseConfig::BuildMap() const {
    // The list is created before the loop, so even a config without infos counts as built and is
    // not built again.
    m_InfosMap.emplace();
    for (const auto& info : m_BriefcaseInfos) {
        bool known = false;
        for (const auto& [id, entry] : *m_InfosMap) known = known || id == info->Id();
        // The first info of an id wins; a later duplicate is logged and left out of the lookup,
        // but stays in Infos().
        if (known) engine::Debug::LogError("BriefcaseConfig >> Map contains key " + info->Id());
        else m_InfosMap->emplace_back(info->Id(), info.get());
    }
}

const IBriefcaseInfo* BriefcaseConfig::GetBriefcaseInfo(const std::string& id) const {
    if (!m_InfosMap) BuildMap();
    for (const auto& [key, info] : *m_InfosMap)
        if (key == id) return info;
    engine::Debug::LogError("BriefcaseConfig >> Map not contains key " + id);
    return m_BriefcaseInfos.empty() ? nullptr : m_BriefcaseInfos.front().get();
}
