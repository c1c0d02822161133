/*
 * Builds the wheel's config from one text that holds several CSV tables. TryParse splits the text
 * once and hands the same table list to three parsers, which pick their tables by the role in the
 * title. Slot rewards are built during the parse by the builder Init passes on, while extra
 * rewards stay descriptions until the wheel starts. A table that is not there costs just its own
 * part of the config; null text, a wrong type, a CSV error or an empty table list fails the whole
 * parse.
 */
#include "events/FortuneWheel/FortuneWheelConfigParser.h"

#include <algorithm>
#include <cctype>

#include "data/CSVException.h"
#include "data/CSVMaster.h"
#include "data/ParseValue.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"
#include "production/LocationKeys.h"
#include "world/Rewards/RewardConfiguratorsController.h"

namespace MetaGame::FortuneWheel {

namespace {

using CSVParser::CSVTable;
using CSVParser::TableRow;

// The lambda takes an unsigned char because tolower is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A table without a title gets an empty role and so matches none of the roles looked for here.
std::string RoleOf(const CSVTable& table) {
    const CSVParser::ScriptedCell* title = table.Title();
    return title ? title->GetValue<std::string>("ParseType", "") : std::string();
}

// Later tables of the same role are ignored. The result points into the given list and is valid
// only as long as that list is.
const CSVTable* FirstOfRole(const std::vector<CSVTable>& tables, const std::string& role) {
    for (const CSVTable& table : tables)
        if (RoleOf(table) == role) return &table;
    return nullptr;
}

bool HasColumn(const CSVTable& table, std::string_view name) {
    const auto& columns = table.HeaderValues().Columns;
    if (!columns) return false;
    for (const auto& column : *columns)
        if (column.title == name) return true;
    return false;
}

// A cell of a column the table may lack: the reader would otherwise answer with its first column.
template <typename T>
T Read(const CSVTable& table, const TableRow& row, std::string_view column, const T& fallback) {
    return HasColumn(table, column) ? row.GetValue<T>(column, fallback) : fallback;
}
// Gives an empty string for a column the table lacks, where Read gives the caller's fallback.
std::string Text(const CSVTable& table, const TableRow& row, std::string_view column) {
    return HasColumn(table, column) ? CSVParser::ParseValue::String(row.GetValue(column)) : std::string();
}

// Island and amount are lower-cased, while type and subtype keep the spelling of the table.
RewardConfig RewardOf(const CSVTable& table, const TableRow& row, const std::string& origin) {
    RewardConfig config(Text(table, row, "RewardType"), IslandNameOf(Lower(Text(table, row, "RewardIsland"))), Text(table, row, "RewardSubtype"),
                        Lower(Text(table, row, "RewardAmount")));
    config.SetOrigin(origin);
    return config;
}

}  // namespace

// The argument must already be lower-cased: only the candidate names are lowered here, so text
// with a capital letter matches nothing and comes back unchanged.
std::string IslandNameOf(const std::string& lowerCased) {
    // The enum can't be walked, so its values are listed by hand, with a gap between 9 and 100. An
    // island left out of this list would keep its lower-cased name.
    static constexpr int kIslands[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 100, 101, 102};
    for (int value : kIslands) {
        const std::string name = ::ToString(static_cast<Island>(value));
        if (Lower(name) == lowerCased) return name;
    }
    return lowerCased;
}

std::shared_ptr<ISlotsConfig> FortuneSlotsConfigParser::Parse(const std::vector<CSVTable>* tables) const {
    if (!tables) {
        engine::Debug::LogError("FortuneSlotsConfigParser >>> tables list is null");
        return nullptr;
    }
    const CSVTable* table = FirstOfRole(*tables, "Slots");
    if (!table) {
        engine::Debug::LogError("FortuneSlotsConfigParser >>> could not find valid table");
        return nullptr;
    }
    std::vector<std::shared_ptr<ISlotConfig>> slots;
    int rowNumber = 0;
    for (const TableRow& row : table->Rows()) {
        // Counted from 1 before use, so the first row's origin reads "fortuneWheelConfig Slots row
        // 1".
        ++rowNumber;
        const RewardConfig reward = RewardOf(*table, row, std::string(FortuneWheelConfigParser::m_ConfigName) + " Slots row " + std::to_string(rowNumber));
        std::vector<std::shared_ptr<IReward>> rewards;
        // A row gives at most one reward. When none is built the slot is still added, with an
        // empty list, so slots and rows stay in step.
        if (std::shared_ptr<IReward> built = m_Builder ? m_Builder(reward) : nullptr) rewards.push_back(std::move(built));
        else engine::Debug::LogError("FortuneSlotsConfigParser >>> " + reward.Describe() + " builds no reward: the slot pays nothing");
        slots.push_back(std::make_shared<SlotConfig>(Read<int>(*table, row, "Id", 0), std::move(rewards), Read<float>(*table, row, "Weight", 0.0f),
                                                     Read<int>(*table, row, "Grade", 0)));
    }
    return std::make_shared<SlotsConfig>(std::move(slots));
}

std::vector<FortuneWheelModuleOfTrysConfig> FortuneModulesConfigParser::Parse(const std::vector<CSVTable>* tables) const {
    std::vector<FortuneWheelModuleOfTrysConfig> modules;
    if (!tables) {
        engine::Debug::LogError("FortuneModulesConfigParser >>> tables list is null");
        return modules;
    }
    for (const CSVTable& table : *tables) {
        // Each matching table becomes a module of its own, unlike the other two roles, where the
        // first table wins.
        if (RoleOf(table) != "Module") continue;
        std::vector<FortuneWheelConfigOfTry> steps;
        for (const TableRow& row : table.Rows()) {
            FortuneWheelConfigOfTry step;
            step.MinAmountPurchases = Read<int>(table, row, "MinAmountPurchases", 0);
            // An absent Method column reads as empty text and therefore as Ads.
            step.TrySource = ParseFortuneTrySource(Text(table, row, "Method"));
            step.Price = Read<int>(table, row, "Price", 0);
            step.PriceWithoutSell = Read<int>(table, row, "PriceWithoutSell", 0);
            step.AmountTrys = Read<int>(table, row, "AmountOfTrys", 0);
            steps.push_back(step);
        }
        // The title needs no null check: a table without one has an empty role and was skipped
        // above.
        modules.emplace_back(table.Title()->GetValue<int>("ModuleId", 0), std::move(steps));
    }
    // An empty list is logged but doesn't fail the parse.
    if (modules.empty()) engine::Debug::LogError("FortuneModulesConfigParser >>> list is empty");
    return modules;
}

// Needs no builder, since the rewards are kept as RewardConfig; the extra rewards controller
// builds them in LaunchMechanic.
std::shared_ptr<std::vector<AdditionalRewardConfig>> AdditionalRewardConfigParser::Parse(const std::vector<CSVTable>* tables) const {
    if (!tables) {
        engine::Debug::LogError("AdditionalRewardConfigParser >>> tables list is null");
        return nullptr;
    }
    const CSVTable* table = FirstOfRole(*tables, "AdditionalRewards");
    if (!table) {
        engine::Debug::LogError("AdditionalRewardConfigParser >>> could not find valid table");
        return nullptr;
    }
    auto rewards = std::make_shared<std::vector<AdditionalRewardConfig>>();
    int rowNumber = 0;
    for (const TableRow& row : table->Rows()) {
        ++rowNumber;
        rewards->emplace_back(Read<int>(*table, row, "Id", 0),
                              RewardOf(*table, row, std::string(FortuneWheelConfigParser::m_ConfigName) + " AdditionalRewards row " + std::to_string(rowNumber)),
                              Read<int>(*table, row, "AtCountOfTrys", 0), Read<int>(*table, row, "Grade", 0));
    }
    return rewards;
}

void FortuneWheelConfigParser::Init() {
    RewardBuilder builder = m_Builder;
    if (!builder)
        builder = [](const RewardConfig& config) -> std::shared_ptr<IReward> {
            // Looked up on each call rather than once in Init, so the configurators need to exist
            // only by the time a slot row is parsed.
            RewardConfiguratorsController* configurators = RewardConfiguratorsController::Instance();
            if (!configurators) {
                engine::Debug::LogError("FortuneWheelConfigParser >>> no reward configurators: " + config.Describe() + " pays nothing");
                return nullptr;
            }
            return configurators->ConfigureReward(config);
        };
    // Moves the local copy; m_Builder keeps its own, so running Init again gives the same result.
    m_SlotsParser = std::make_unique<FortuneSlotsConfigParser>(std::move(builder));
    m_ModulesParser = std::make_unique<FortuneModulesConfigParser>();
    m_AdditionalParser = std::make_unique<AdditionalRewardConfigParser>();
}

// Asks for the parser's own config type, so the type check in the other overload passes.
Utility::Datas::Result<std::shared_ptr<Common::ConfigsProviding::IConfig>> FortuneWheelConfigParser::TryParse(const std::string& text) {
    return TryParse(&text, typeid(FortuneWheelConfig));
}

Utility::Datas::Result<std::shared_ptr<Common::ConfigsProviding::IConfig>> FortuneWheelConfigParser::TryParse(const std::string* text,
                                                                                                             const std::type_info& type) {
    if (!text) {
        engine::Debug::LogError("FortuneWheelConfigParser >>> config text is null");
        return {};
    }
    if (type != typeid(FortuneWheelConfig)) {
        engine::Debug::LogError("FortuneWheelConfigParser >> wrong target type [" + engine::ShortTypeName(type) + "]");
        return {};
    }
    // Covers a parser used before the container has called Init. Init creates the three parsers
    // together, so testing one is enough.
    if (!m_SlotsParser) Init();
    std::vector<CSVTable> tables;
    try {
        tables = CSVParser::CSVMaster::ParseMultiCSV(*text);
    } catch (const CSVParser::CSVException& e) {
        // Only CSVException becomes a failed result; other exceptions pass on to the caller.
        engine::Debug::LogError(std::string("FortuneWheelConfigParser >>> tables is null: ") + e.what());
        return {};
    }
    if (tables.empty()) {
        engine::Debug::LogError("FortuneWheelConfigParser >>> tables count is 0");
        return {};
    }
    auto config = std::make_shared<FortuneWheelConfig>();
    config->SlotsConfig = m_SlotsParser->Parse(&tables);
    config->ModulesOfTryConfigs = m_ModulesParser->Parse(&tables);
    config->AdditionalRewardConfigs = m_AdditionalParser->Parse(&tables);
    // Success means the text held tables, not that the config is complete. A text with just a
    // Slots table returns true with no modules and null AdditionalRewardConfigs, so readers have
    // to check each part.
    return {true, config};
}

}  // namespace MetaGame::FortuneWheel
