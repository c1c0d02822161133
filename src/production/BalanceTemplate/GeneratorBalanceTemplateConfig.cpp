#include "production/BalanceTemplate/GeneratorBalanceTemplateConfig.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/DebugExtension.h"
#include "data/ParseValue.h"
#include "production/LocationKeysTableNames.h"

namespace CoreGameplay::BalanceTemplate {

namespace {
constexpr double kMaxValue = std::numeric_limits<double>::max();

std::vector<std::string_view> SplitDropEmpty(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(separators, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

bool IsValidFactor(double value) { return std::isfinite(value) && value > 0; }
bool IsValidRowValue(double value) { return std::isfinite(value) && value >= 0; }
}  // namespace

bool GeneratorBalanceTemplateConfig::IsRuleName(std::string_view name) {
    return name == m_Performance || name == m_Price || name == m_AddWorkersCount || name == m_AddWalkingSpeed;
}

bool GeneratorBalanceTemplateConfig::SetBalanceConfig(const BalanceTemplateRuleRow& row, BalanceCollection& rules) const {
    EntryReader reader;
    if (row.name == m_Performance)
        reader = [this](std::string_view e, BalanceCollection& r) { return SetPerformanceBalance(e, r); };
    else if (row.name == m_Price)
        reader = [this](std::string_view e, BalanceCollection& r) { return SetPriceBalance(e, r); };
    else if (row.name == m_AddWorkersCount)
        reader = [this](std::string_view e, BalanceCollection& r) { return SetWorkersCountBalance(e, r); };
    else if (row.name == m_AddWalkingSpeed)
        reader = [this](std::string_view e, BalanceCollection& r) { return SetWalkingSpeedBalance(e, r); };
    else
        return true;
    return SplitTextBalance(row.entries, rules, reader);
}

bool GeneratorBalanceTemplateConfig::SplitTextBalance(std::string_view entries, BalanceCollection& rules,
                                                      const EntryReader& reader) const {
    bool ok = true;
    std::size_t start = 0;
    while (start <= entries.size()) {
        std::size_t end = entries.find(m_EntrySeparator, start);
        if (end == std::string_view::npos) end = entries.size();
        std::string_view entry = entries.substr(start, end - start);
        if (!entry.empty() && !reader(entry, rules)) ok = false;
        start = end + 1;
    }
    return ok;
}

bool GeneratorBalanceTemplateConfig::ReadRange(std::string_view entry, Range& range) const {
    auto parts = SplitDropEmpty(entry, m_RangeSeparators);
    if (parts.empty()) {
        DebugExtension::LogError(*this, "unreadable rule entry [" + std::string(entry) + "]");
        return false;
    }
    range.first = CSVParser::ParseValue::Int(parts[0], 0);
    range.last = parts.size() >= 3 ? CSVParser::ParseValue::Int(parts[1], 0) : range.first;
    range.value = CSVParser::ParseValue::Double(parts.back(), 0);
    return true;
}

bool GeneratorBalanceTemplateConfig::SetPerformanceBalance(std::string_view entry, BalanceCollection& rules) const {
    Range r;
    if (!ReadRange(entry, r)) return false;
    rules.BalancePerformanceInfo.emplace_back(r.first, r.last, r.value, r.value);
    return true;
}

bool GeneratorBalanceTemplateConfig::SetPriceBalance(std::string_view entry, BalanceCollection& rules) const {
    Range r;
    if (!ReadRange(entry, r)) return false;
    rules.BalancePriceInfo.emplace_back(r.first, r.last, r.value);
    return true;
}

bool GeneratorBalanceTemplateConfig::SetWorkersCountBalance(std::string_view entry, BalanceCollection& rules) const {
    rules.BalanceWorkersCountInfo.push_back(CSVParser::ParseValue::Int(entry, 0));
    return true;
}

bool GeneratorBalanceTemplateConfig::SetWalkingSpeedBalance(std::string_view entry, BalanceCollection& rules) const {
    Range r;
    if (!ReadRange(entry, r)) return false;
    rules.BalanceWalkingSpeedInfo.emplace_back(r.first, r.last, r.value);
    return true;
}

BalanceTemplateCoefficientToLevelFactor GeneratorBalanceTemplateConfig::GetFactor(int level, const BalanceCollection& rules) {
    BalanceTemplateCoefficientToLevelFactor factor;
    auto covers = [level](const auto& rule) { return rule.First() <= level && level <= rule.Last(); };
    const auto& performance = rules.BalancePerformanceInfo;
    if (auto it = std::find_if(performance.rbegin(), performance.rend(), covers); it != performance.rend()) {
        factor.MiningSpeedFactor = it->MiningSpeed();
        factor.WorkerCapacityFactor = it->WorkerCapacity();
    }
    const auto& price = rules.BalancePriceInfo;
    if (auto it = std::find_if(price.rbegin(), price.rend(), covers); it != price.rend()) factor.CostFactor = it->Value();
    const auto& workers = rules.BalanceWorkersCountInfo;
    factor.WorkersCount = std::find(workers.begin(), workers.end(), level) != workers.end() ? 1 : 0;
    const auto& walking = rules.BalanceWalkingSpeedInfo;
    if (auto it = std::find_if(walking.rbegin(), walking.rend(), covers); it != walking.rend())
        factor.WalkingSpeedFactor = it->Value();
    return factor;
}

double GeneratorBalanceTemplateConfig::ValidateMulti(double a, double b, int level) const {
    double product = a * b;
    if (std::isnan(product)) {
        DebugExtension::LogError(*this, "Error ValidateMulti NaN to level:" + std::to_string(level));
        return 0;
    }
    if (product > kMaxValue) {
        DebugExtension::LogError(*this, "Error ValidateMulti MaxValue to level:" + std::to_string(level));
        return kMaxValue;
    }
    if (product < -kMaxValue) {
        DebugExtension::LogError(*this, "Error ValidateMulti MinValue to level:" + std::to_string(level));
        return -kMaxValue;
    }
    return product;
}

double GeneratorBalanceTemplateConfig::GetWalk(const ProdInfo& previous, const BalanceTemplateCoefficientToLevelFactor& factor,
                                               int level) const {
    double base = previous.m_ExactWalk != 0 ? previous.m_ExactWalk : previous.walk;
    if (factor.WalkingSpeedFactor == 0) return base;
    return ValidateMulti(base, factor.WalkingSpeedFactor, level);
}

double GeneratorBalanceTemplateConfig::RoundHalfEven(double value) {
    // The default rounding mode of the floating-point environment is to nearest, ties to even.
    return std::nearbyint(value);
}

double GeneratorBalanceTemplateConfig::RoundTwoDecimalsAwayFromZero(double value) {
    if (!std::isfinite(value)) return value;
    double scaled = value * 100.0;
    // Beyond 2^52 a double has no fraction left to round.
    if (std::fabs(scaled) >= 4503599627370496.0) return value;
    double whole = std::trunc(scaled);
    double fraction = scaled - whole;
    if (std::fabs(fraction) >= 0.5) whole += fraction > 0 ? 1 : -1;
    return whole / 100.0;
}

ProdInfo GeneratorBalanceTemplateConfig::GetFactorBalanceData(const ProdInfo& previous,
                                                              const BalanceTemplateCoefficientToLevelFactor& factor) const {
    int level = previous.level + 1;
    double exactWalk = GetWalk(previous, factor, level);
    return ProdInfo(level, RoundHalfEven(ValidateMulti(previous.cost, factor.CostFactor, level)),
                    RoundTwoDecimalsAwayFromZero(exactWalk), ValidateMulti(previous.rss_per_sec, factor.MiningSpeedFactor, level),
                    RoundHalfEven(ValidateMulti(previous.cargo, factor.WorkerCapacityFactor, level)),
                    previous.workers + factor.WorkersCount, exactWalk);
}

bool GeneratorBalanceTemplateConfig::Validate(const BalanceTemplateSource& table, const BalanceCollection& rules) const {
    const std::string name = "MineBalanceTemplate table " + table.Name();
    auto fail = [&](const std::string& why) {
        DebugExtension::LogError(*this, name + ": " + why);
        return false;
    };
    if (table.levelRows.empty()) return fail("no level rows before the rules");
    for (std::size_t i = 0; i < table.levelRows.size(); ++i) {
        const ProdInfo& row = table.levelRows[i];
        if (row.level != static_cast<int>(i) + 1)
            return fail("level rows must run 1, 2, 3 ...; row " + std::to_string(i + 1) + " has level " + std::to_string(row.level));
        for (double v : {row.cost, row.rss_per_sec, row.cargo, row.workers, row.walk})
            if (!IsValidRowValue(v)) return fail("level " + std::to_string(row.level) + " has a negative or non-finite value");
    }
    auto checkRange = [&](std::string_view rule, int first, int last, double value) {
        std::string where = std::string(rule) + " " + std::to_string(first) + "-" + std::to_string(last);
        if (first < 1 || last < first) return fail(where + ": the levels must satisfy 1 <= first <= last");
        if (last > m_MaxLevels) return fail(where + ": more than " + std::to_string(m_MaxLevels) + " levels");
        if (!IsValidFactor(value)) return fail(where + ": the factor must be a positive finite number");
        return true;
    };
    for (const auto& r : rules.BalancePerformanceInfo)
        if (!checkRange(m_Performance, r.First(), r.Last(), r.MiningSpeed())) return false;
    for (const auto& r : rules.BalancePriceInfo)
        if (!checkRange(m_Price, r.First(), r.Last(), r.Value())) return false;
    for (const auto& r : rules.BalanceWalkingSpeedInfo)
        if (!checkRange(m_AddWalkingSpeed, r.First(), r.Last(), r.Value())) return false;
    for (int level : rules.BalanceWorkersCountInfo)
        if (level < 1 || level > m_MaxLevels) return fail(std::string(m_AddWorkersCount) + " level " + std::to_string(level) + " is out of range");
    return true;
}

ProdInfo GeneratorBalanceTemplateConfig::GetBalanceTemplateData(const CSVParser::TableRow* row) const {
    if (!row) {
        DebugExtension::LogError(*this, "row == null");
        return {};
    }
    return ProdInfo(row->GetValue<int>(m_Level, 0), row->GetValue<double>(m_Cost, 0), row->GetValue<double>(m_WalkingSpeed, 0),
                    row->GetValue<double>(m_MiningSpeed, 0), row->GetValue<double>(m_WorkerCapacity, 0),
                    row->GetValue<double>(m_WorkersCount, 0), 0);
}

std::optional<BalanceTemplateSource> GeneratorBalanceTemplateConfig::ReadTable(const CSVParser::CSVTable* table) const {
    if (!table) {
        DebugExtension::LogError(*this, "table == null");
        return std::nullopt;
    }
    const CSVParser::ScriptedCell* title = table->Title();
    if (!title) {
        DebugExtension::LogError(*this, "Title == null");
        return std::nullopt;
    }
    BalanceTemplateSource source;
    source.location = LocationKey(title->GetValue<Island>(m_Island, Island::Island1), title->GetValue<Location>(m_Location, Location::Location1));
    source.line = LineKey(title->GetValue<ProductionGroup>(m_Type, ProductionGroup::Mine), title->GetValue<int>(m_Id, 0));

    auto firstCell = [](const CSVParser::TableRow& row) { return row.Values().empty() ? CSVParser::Cell() : row.Values()[0]; };
    auto blank = [](const CSVParser::TableRow& row) {
        for (const auto& cell : row.Values())
            if (cell && !cell->empty()) return false;
        return true;
    };
    auto ruleRow = [&](const CSVParser::TableRow& row) {
        BalanceTemplateRuleRow rule;
        rule.name = CSVParser::ParseValue::String(firstCell(row));
        if (row.Values().size() > 1) rule.entries = CSVParser::ParseValue::String(row.Values()[1]);
        return rule;
    };
    const auto& rows = table->Rows();
    std::size_t separator = rows.size();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto cell = firstCell(rows[i]);
        if (cell && !cell->empty() && cell->front() == m_SeparatorRow) {
            separator = i;
            break;
        }
    }
    for (std::size_t i = 0; i < separator; ++i) {
        if (blank(rows[i])) continue;
        // Without a separator row every row is offered to the rule readers as well; a rule
        // row read as a level would be a row of zeros that breaks the table.
        if (separator == rows.size() && IsRuleName(CSVParser::ParseValue::String(firstCell(rows[i])))) continue;
        source.levelRows.push_back(GetBalanceTemplateData(&rows[i]));
    }
    std::size_t firstRule = separator == rows.size() ? 0 : separator + 1;
    for (std::size_t i = firstRule; i < rows.size(); ++i)
        if (!blank(rows[i])) source.ruleRows.push_back(ruleRow(rows[i]));
    return source;
}

std::shared_ptr<ProductionLineConfig> GeneratorBalanceTemplateConfig::GetBalanceTemplateConfig(const CSVParser::CSVTable* table) const {
    auto source = ReadTable(table);
    return source ? Generate(*source) : nullptr;
}

std::shared_ptr<ProductionLineConfig> GeneratorBalanceTemplateConfig::Generate(const BalanceTemplateSource& table) const {
    BalanceCollection rules;
    bool readable = true;
    for (const auto& row : table.ruleRows) readable = SetBalanceConfig(row, rules) && readable;
    if (!readable) {
        DebugExtension::LogError(*this, "MineBalanceTemplate table " + table.Name() + ": unreadable rule entries");
        return nullptr;
    }
    if (rules.BalancePerformanceInfo.empty()) {
        DebugExtension::LogError(*this, "balancePerformanceInfo == null || balancePerformanceInfo.Count == 0\n " +
                                            ToString(table.location.island) + " " + ToString(table.location.location));
        return nullptr;
    }
    if (!Validate(table, rules)) return nullptr;

    int target = 0;
    for (const auto& r : rules.BalancePerformanceInfo) target = std::max(target, r.Last());

    std::vector<ProdInfo> rows = table.levelRows;
    if (static_cast<int>(rows.size()) < target) rows.reserve(static_cast<std::size_t>(target));
    while (static_cast<int>(rows.size()) < target) {
        int level = static_cast<int>(rows.size()) + 1;
        auto factor = GetFactor(level, rules);
        // Without a covering rule every later level would cost (or produce) nothing.
        if (factor.CostFactor == 0 || factor.MiningSpeedFactor == 0) {
            DebugExtension::LogError(*this, "MineBalanceTemplate table " + table.Name() + ": level " + std::to_string(level) +
                                                " is covered by no " +
                                                std::string(factor.CostFactor == 0 ? m_Price : m_Performance) + " rule");
            return nullptr;
        }
        rows.push_back(GetFactorBalanceData(rows.back(), factor));
    }
    auto config = std::make_shared<ProductionLineConfig>(std::move(rows));
    config->SetConfig(table.line, table.location);
    return config;
}

}  // namespace CoreGameplay::BalanceTemplate
