/*
 * Converts the super managers table from CSV text into a list of configs, one per row. The cell
 * helpers throw a CSVException that names the row and column, and Parse is the one place that
 * catches it. The result is all or nothing: configs gathered before a bad cell are dropped with
 * it. Ids are not checked for repeats here.
 */
#include "supermanagers/SuperManagersConfigParser.h"

#include <charconv>

#include "core/DebugExtension.h"
#include "core/TextLocalizer.h"
#include "data/CSVException.h"
#include "data/CSVMaster.h"
#include "data/ScriptedCell.h"
#include "production/LocationKeysTableNames.h"
#include "supermanagers/SuperManagerConstant.h"
#include "supermanagers/SuperManagerTableNames.h"

namespace {
using CSVParser::CSVException;

// Gives one piece more than there are separators, empty ones included: "a,,b" becomes three pieces
// and an empty text becomes one empty piece.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> out;
    std::string piece;
    for (char c : text) {
        if (c == separator) {
            out.push_back(std::move(piece));
            // A moved-from string has an unspecified value, so it is cleared before the next piece
            // is collected.
            piece.clear();
        } else {
            piece.push_back(c);
        }
    }
    out.push_back(std::move(piece));
    return out;
}

std::string Where(int row, const char* column) { return "SuperManagers row " + std::to_string(row) + " column \"" + column + "\": "; }

// "Effect,Rarity,Level|Effect,Rarity,Level": empty pieces between bars are dropped.
std::vector<ActiveEffectSuperManager> ReadActiveEffects(const std::string& text, int row) {
    std::vector<ActiveEffectSuperManager> out;
    for (const std::string& piece : Split(text, '|')) {
        // This also makes a wholly empty cell valid: it splits into one empty piece and yields an
        // empty list.
        if (piece.empty()) continue;
        std::vector<std::string> parts = Split(piece, ',');
        int level = 0;
        // With fewer than three parts there is no level to read, so a null pointer stands for it
        // and an error is put in place of the number parse.
        const char* first = parts.size() >= 3 ? parts[2].data() : nullptr;
        const char* last = first ? first + parts[2].size() : nullptr;
        auto [end, error] = first ? std::from_chars(first, last, level) : std::from_chars_result{nullptr, std::errc::invalid_argument};
        // The number has to fill the whole third part: "A,B,3" gives level 3, while "A,B,3x" and
        // "A,B, 3" are refused. Parts after the third are ignored. The size test comes first so
        // that parts[2] is not read when it does not exist.
        if (parts.size() < 3 || error != std::errc() || end != last || parts[2].empty())
            throw CSVException(Where(row, "index_active_effect") + "\"" + piece + "\" is not effect,rarity,level");
        out.push_back({parts[0], parts[1], level});
    }
    return out;
}

// The ids are the values of the cell's own key:value pairs; the keys only label them.
std::vector<int> ReadPassiveBoosts(CSVParser::Cell cell, int row) {
    CSVParser::ScriptedCell scripted;
    try {
        scripted = CSVParser::ParseValue::ScriptedCell(cell);
    } catch (const CSVException& e) {
        // The cell parser does not know where the cell stands, so its message is wrapped with the
        // row and column.
        throw CSVException(Where(row, "passive_boosts") + e.what());
    }
    // Unlike the effect list, this cell may not be left without values.
    if (!scripted.HasOwnValues()) throw CSVException(Where(row, "passive_boosts") + "no key:value pair inside braces");
    std::vector<int> out;
    for (const std::string& key : scripted.Keys()) out.push_back(scripted.GetValue<int>(key, 0));
    return out;
}
}  // namespace

Utility::Datas::Result<std::shared_ptr<SuperManagersConfig>> SuperManagersConfigParser::Parse(const std::string& text) {
    using CSVParser::ParseValue;
    std::vector<SuperManagerConfig> configs;
    try {
        CSVParser::CSVTable table = CSVParser::CSVMaster::ParseCSV(text);
        int index = 0;
        for (const auto& row : table.Rows()) {
            // Counted up before use, so the first row of the table is reported as row 1.
            ++index;
            SuperManagerConfig config;
            config.m_Id = row.GetValue<int>("id", 0);
            // The text key ends in the id, so the id must be read first: id 7 looks up the name
            // key followed by "7".
            config.m_ManagerName = TextLocalizer::Localize(SuperManagerConstant::KeySupermanagerName + std::to_string(config.m_Id));
            config.m_ProductionGroup = row.GetValue<ProductionGroup>("production_group", ProductionGroup::Mine);
            config.m_ActiveBoost = row.GetValue<ProdParamType>("active_boost", ProdParamType::MoveTime);
            config.m_IconActiveBoostName = ParseValue::String(row.GetValue("icon_active_effect"));
            config.m_ActiveEffects = ReadActiveEffects(ParseValue::String(row.GetValue("index_active_effect")), index);
            config.m_BaseValueActiveBoost = row.GetValue<float>("base_value_active_boost", 0);
            config.m_TimeActiveBoost = row.GetValue<int>("time_active_boost", 0);
            config.m_CooldownActiveBoost = row.GetValue<int>("cooldown_active_boost", 0);
            config.m_PassiveBoost = ReadPassiveBoosts(row.GetValue("passive_boosts"), index);
            config.m_IncreaseFromLevel = row.GetValue<float>("incrase_from_level", 0);
            config.m_Rarity = row.GetValue<ManagerRarity>("rarity", ManagerRarity::Common);
            config.m_Weight = row.GetValue<int>("weight", 0);
            config.m_inOffer = row.GetValue<bool>("in_offer", false);
            configs.push_back(std::move(config));
        }
    } catch (const CSVException& e) {
        DebugExtension::LogError(*this, std::string("couldn't parse: ") + e.what());
        return {};
    }
    return {true, std::make_shared<SuperManagersConfig>(std::move(configs))};
}
