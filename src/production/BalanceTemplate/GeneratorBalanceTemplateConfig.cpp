/*
 * Builds the level table of a production line from a parsed table. ReadTable splits the table into
 * title keys, level rows and rule rows; ReadRuleTexts turns the rule rows into lists;
 * CheckReadRules and Validate refuse bad values; Generate then extends the level rows one level at
 * a time. CheckRules and AcceptsRules answer beforehand whether Generate would succeed, so their
 * coverage test has to stay in step with the one inside Generate. The methods are const and keep
 * nothing between calls: everything travels in the source and the rule collection.
 */
#include "production/BalanceTemplate/GeneratorBalanceTemplateConfig.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "core/DebugExtension.h"
#include "data/ParseValue.h"
#include "production/LocationKeysTableNames.h"

namespace CoreGameplay::BalanceTemplate {

namespace {
constexpr double kMaxValue = std::numeric_limits<double>::max();

// Zero is refused because a factor of 0 stands for "no rule covers the level" once the factors are
// laid out.
bool IsValidFactor(double value) { return std::isfinite(value) && value > 0; }
// Zero is fine in an explicit row, unlike in a factor.
bool IsValidRowValue(double value) { return std::isfinite(value) && value >= 0; }
}  // namespace

bool GeneratorBalanceTemplateConfig::IsRuleName(std::string_view name) {
    return name == m_Performance || name == m_Price || name == m_AddWorkersCount || name == m_AddWalkingSpeed;
}

bool GeneratorBalanceTemplateConfig::SetBalanceConfig(const BalanceTemplateRuleRow& row, BalanceCollection& rules) const {
    // Stays null until a name matches. Other names count as success because a table without a
    // separator row has its level rows offered here too, and they must not make it unreadable.
    bool (GeneratorBalanceTemplateConfig::*reader)(std::string_view, BalanceCollection&) const = nullptr;
    if (row.name == m_Performance)
        reader = &GeneratorBalanceTemplateConfig::SetPerformanceBalance;
    else if (row.name == m_Price)
        reader = &GeneratorBalanceTemplateConfig::SetPriceBalance;
    else if (row.name == m_AddWorkersCount)
        reader = &GeneratorBalanceTemplateConfig::SetWorkersCountBalance;
    else if (row.name == m_AddWalkingSpeed)
        reader = &GeneratorBalanceTemplateConfig::SetWalkingSpeedBalance;
    else
        return true;
    // Straight member calls: a table has a few dozen entries and every one of the game's
    // tables is read at start-up.
    bool ok = true;
    // The walk goes on after a bad entry, so one pass reports all the unreadable entries of the
    // row. The good ones are still added, which is why the lists must be dropped when this gives
    // false.
    ForEachEntry(row.entries, [&](std::string_view entry) {
        if (!(this->*reader)(entry, rules)) ok = false;
    });
    return ok;
}

// The same walk as in SetBalanceConfig, for a reader supplied by the caller. Entries after a
// failed one are still read, so the lists may be partly filled when the result is false.
bool GeneratorBalanceTemplateConfig::SplitTextBalance(std::string_view entries, BalanceCollection& rules,
                                                      const EntryReader& reader) const {
    bool ok = true;
    ForEachEntry(entries, [&](std::string_view entry) {
        if (!reader(entry, rules)) ok = false;
    });
    return ok;
}

// "2-10=1.5" gives levels 2 to 10 with value 1.5. "5=1.2" has two parts, so the range is the
// single level 5 with value 1.2. A lone "7" is first and last part at once and gives level 7 with
// value 7.
bool GeneratorBalanceTemplateConfig::ReadRange(std::string_view entry, Range& range) const {
    // The parts between "-" and "=", empty ones dropped: the first, the second and the last
    // are all that count.
    std::string_view first, second, last;
    std::size_t parts = 0;
    std::size_t start = 0;
    // A separator at the very end brings one more round with start equal to the size; it finds an
    // empty part, drops it and ends the loop.
    while (start <= entry.size()) {
        // By hand: find_first_of asks the separator set once for every character.
        std::size_t end = start;
        while (end < entry.size() && entry[end] != m_RangeSeparators[0] && entry[end] != m_RangeSeparators[1]) ++end;
        if (end > start) {
            const std::string_view part = entry.substr(start, end - start);
            if (parts == 0) first = part;
            if (parts == 1) second = part;
            last = part;
            ++parts;
        }
        start = end + 1;
    }
    // Happens for an entry made of separators alone, such as "-=".
    if (parts == 0) {
        DebugExtension::LogError(*this, "unreadable rule entry [" + std::string(entry) + "]");
        return false;
    }
    // Nothing is judged here. The defaults of 0 are values that Validate refuses, both as a first
    // level and as a factor.
    range.first = CSVParser::ParseValue::Int(first, 0);
    // With more than three parts the second still ends the range: "1-5-9=2" covers levels 1 to 5
    // with value 2.
    range.last = parts >= 3 ? CSVParser::ParseValue::Int(second, 0) : range.first;
    range.value = CSVParser::ParseValue::Double(last, 0);
    return true;
}

bool GeneratorBalanceTemplateConfig::SetPerformanceBalance(std::string_view entry, BalanceCollection& rules) const {
    Range r;
    if (!ReadRange(entry, r)) return false;
    // One value serves as both the mining speed and the worker capacity factor, so Validate needs
    // to check just one of them.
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
    // An entry here is one level number and not a range, so "5;10" adds a worker at level 5 and
    // another at level 10. A level of 0 is left for Validate to refuse.
    rules.BalanceWorkersCountInfo.push_back(CSVParser::ParseValue::Int(entry, 0));
    return true;
}

bool GeneratorBalanceTemplateConfig::SetWalkingSpeedBalance(std::string_view entry, BalanceCollection& rules) const {
    Range r;
    if (!ReadRange(entry, r)) return false;
    rules.BalanceWalkingSpeedInfo.emplace_back(r.first, r.last, r.value);
    return true;
}

// Searches the range rules from the back, so a later rule overrides an earlier one: with prices
// "1-10=2;5=3", level 5 gets 3 and level 6 gets 2. Generate lays its factors out by the same
// precedence, and the two must agree.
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
    // A level listed twice still adds one worker.
    factor.WorkersCount = std::find(workers.begin(), workers.end(), level) != workers.end() ? 1 : 0;
    const auto& walking = rules.BalanceWalkingSpeedInfo;
    if (auto it = std::find_if(walking.rbegin(), walking.rend(), covers); it != walking.rend())
        factor.WalkingSpeedFactor = it->Value();
    return factor;
}

double GeneratorBalanceTemplateConfig::ClampProduct(double product, int level) const {
    // Tested first, since comparisons with NaN are false and it would otherwise be returned as it
    // is. Infinity times 0 is one way to get here.
    if (std::isnan(product)) {
        DebugExtension::LogError(*this, "Error ValidateMulti NaN to level:" + std::to_string(level));
        return 0;
    }
    // Staying finite lets generation go on. The next level multiplies the clamped value and, with
    // a factor above 1, is clamped and logged again.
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
    // Rows read from the table have an exact walk of 0 and start from the written speed; generated
    // rows continue from their unrounded speed. With speed 1 and factor 1.004 the exact values are
    // 1.004 and 1.008016, stored as 1.00 and 1.01. Multiplying the rounded value instead would
    // stay at 1.00 for good.
    double base = previous.m_ExactWalk != 0 ? previous.m_ExactWalk : previous.walk;
    if (factor.WalkingSpeedFactor == 0) return base;
    return ValidateMulti(base, factor.WalkingSpeedFactor, level);
}

// 2.5 becomes 2 and 3.5 becomes 4. This holds while nothing in the process changes the
// floating-point rounding mode.
double GeneratorBalanceTemplateConfig::RoundHalfEven(double value) {
    // The default rounding mode of the floating-point environment is to nearest, ties to even.
    return std::nearbyint(value);
}

// 0.125 scales to 12.5 and becomes 0.13; -0.125 becomes -0.13.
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

// The rounded cost and cargo are what the next level multiplies, while rss_per_sec is carried on
// unrounded. A cost of 5 with factor 1.5 gives 7.5, stored as 8, and the level after that costs
// 12. Changing where the rounding happens therefore changes all later levels.
ProdInfo GeneratorBalanceTemplateConfig::GetFactorBalanceData(const ProdInfo& previous,
                                                              const BalanceTemplateCoefficientToLevelFactor& factor) const {
    int level = previous.level + 1;
    double exactWalk = GetWalk(previous, factor, level);
    return ProdInfo(level, RoundHalfEven(ValidateMulti(previous.cost, factor.CostFactor, level)),
                    RoundTwoDecimalsAwayFromZero(exactWalk), ValidateMulti(previous.rss_per_sec, factor.MiningSpeedFactor, level),
                    RoundHalfEven(ValidateMulti(previous.cargo, factor.WorkerCapacityFactor, level)),
                    previous.workers + factor.WorkersCount, exactWalk);
}

bool GeneratorBalanceTemplateConfig::AcceptsLevelRows(const BalanceTemplateSource& table) const {
    auto fail = [&](const std::string& why) {
        DebugExtension::LogError(*this, "MineBalanceTemplate table " + table.Name() + ": " + why);
        return false;
    };
    // Generation multiplies the last explicit row, so at least one is needed.
    if (table.levelRows.empty()) return fail("no level rows before the rules");
    for (std::size_t i = 0; i < table.levelRows.size(); ++i) {
        const ProdInfo& row = table.levelRows[i];
        // Generate takes the number of rows plus one as the first level to make, and
        // GetFactorBalanceData takes the last row's level plus one. The two agree only when the
        // rows run without gaps from 1; a third row with level 4 is refused.
        if (row.level != static_cast<int>(i) + 1)
            return fail("level rows must run 1, 2, 3 ...; row " + std::to_string(i + 1) + " has level " + std::to_string(row.level));
        for (double v : {row.cost, row.rss_per_sec, row.cargo, row.workers, row.walk})
            if (!IsValidRowValue(v)) return fail("level " + std::to_string(row.level) + " has a negative or non-finite value");
    }
    return true;
}

// The level rows are checked before the rules, and the first failure ends the check, so a bad
// table logs one reason.
bool GeneratorBalanceTemplateConfig::Validate(const BalanceTemplateSource& table, const BalanceCollection& rules) const {
    if (!AcceptsLevelRows(table)) return false;
    auto fail = [&](const std::string& why) {
        DebugExtension::LogError(*this, "MineBalanceTemplate table " + table.Name() + ": " + why);
        return false;
    };
    auto checkRange = [&](std::string_view rule, int first, int last, double value) {
        // The passing case returns before any text is built; the tests below just find which
        // condition failed.
        if (first >= 1 && last >= first && last <= m_MaxLevels && IsValidFactor(value)) return true;
        std::string where = std::string(rule) + " " + std::to_string(first) + "-" + std::to_string(last);
        if (first < 1 || last < first) return fail(where + ": the levels must satisfy 1 <= first <= last");
        // Generate allocates a factor for each level it makes, so this limit also bounds its
        // memory.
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
    // Worker levels beyond the last generated level are accepted; Generate clips them away.
    for (int level : rules.BalanceWorkersCountInfo)
        if (level < 1 || level > m_MaxLevels) return fail(std::string(m_AddWorkersCount) + " level " + std::to_string(level) + " is out of range");
    return true;
}

ProdInfo GeneratorBalanceTemplateConfig::GetBalanceTemplateData(const CSVParser::TableRow* row) const {
    if (!row) {
        DebugExtension::LogError(*this, "row == null");
        return {};
    }
    // The closing 0 is the exact walk, which tells GetWalk to start from the written speed.
    return ProdInfo(row->GetValue<int>(m_Level, 0), row->GetValue<double>(m_Cost, 0), row->GetValue<double>(m_WalkingSpeed, 0),
                    row->GetValue<double>(m_MiningSpeed, 0), row->GetValue<double>(m_WorkerCapacity, 0),
                    row->GetValue<double>(m_WorkersCount, 0), 0);
}

// Reads without judging: level numbers, values and rule entries are checked later by
// AcceptsLevelRows and Validate. Nothing is returned for a missing table or title, while a title
// key that is absent falls back to the default passed with it.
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

    // A cell can be missing as well as empty. Both count as blank below, and a row without cells
    // does too.
    auto firstCell = [](const CSVParser::TableRow& row) { return row.Values().empty() ? CSVParser::Cell() : row.Values()[0]; };
    auto blank = [](const CSVParser::TableRow& row) {
        for (const auto& cell : row.Values())
            if (cell && !cell->empty()) return false;
        return true;
    };
    auto ruleRow = [&](const CSVParser::TableRow& row) {
        BalanceTemplateRuleRow rule;
        rule.name = firstCell(row).value_or(std::string_view());
        // The entries come from the second cell; further cells of a rule row are not looked at.
        if (row.Values().size() > 1) rule.entries = row.Values()[1].value_or(std::string_view());
        return rule;
    };
    const auto& rows = table->Rows();
    // The row count stands for "no separator found". With three level rows, '@' at index 3 and two
    // rule rows, separator is 3 and the rules start at index 4.
    std::size_t separator = rows.size();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto cell = firstCell(rows[i]);
        // The first such row divides the table. A later one lands among the rule rows, where its
        // name matches no rule and it is ignored.
        if (cell && !cell->empty() && cell->front() == m_SeparatorRow) {
            separator = i;
            break;
        }
    }
    source.levelRows.reserve(separator);
    // The columns are the same for every row of the table: looked up once, at the first
    // level row (a table without column names fails there, as a lookup by name does).
    std::optional<std::array<int, 6>> columns;
    for (std::size_t i = 0; i < separator; ++i) {
        if (blank(rows[i])) continue;
        // Without a separator row every row is offered to the rule readers as well; a rule
        // row read as a level would be a row of zeros that breaks the table.
        if (separator == rows.size() && IsRuleName(firstCell(rows[i]).value_or(std::string_view()))) continue;
        const CSVParser::TableRow& row = rows[i];
        if (!columns) {
            columns = std::array<int, 6>{table->GetColumnIndex(m_Level),          table->GetColumnIndex(m_Cost),
                                         table->GetColumnIndex(m_WalkingSpeed),   table->GetColumnIndex(m_MiningSpeed),
                                         table->GetColumnIndex(m_WorkerCapacity), table->GetColumnIndex(m_WorkersCount)};
            // Every row is as wide as the table: a column outside it fails here for all of them.
            for (int column : *columns) (void)row[column];
        }
        const auto& c = *columns;
        // Plain pointer indexing checks nothing; it relies on the columns having been tried on the
        // first level row.
        const CSVParser::Cell* cells = row.Values().data();
        auto number = [cells](int column) { return CSVParser::ParseValue::Double(cells[column], 0); };
        source.levelRows.emplace_back(CSVParser::ParseValue::Int(cells[c[0]], 0), number(c[1]), number(c[2]), number(c[3]), number(c[4]),
                                      number(c[5]), 0);
    }
    // Without a separator the rule rows start at 0, so level rows are collected there as well and
    // SetBalanceConfig passes over them by name. With '@' in the last row this equals the row
    // count and no rules are read.
    std::size_t firstRule = separator == rows.size() ? 0 : separator + 1;
    source.ruleRows.reserve(rows.size() - firstRule);
    for (std::size_t i = firstRule; i < rows.size(); ++i)
        if (!blank(rows[i])) source.ruleRows.push_back(ruleRow(rows[i]));
    return source;
}

std::shared_ptr<ProductionLineConfig> GeneratorBalanceTemplateConfig::GetBalanceTemplateConfig(const CSVParser::CSVTable* table) const {
    // The rule rows are views into the table's text, and they are used up before this call
    // returns.
    auto source = ReadTable(table);
    return source ? Generate(*source) : nullptr;
}

std::optional<BalanceCollection> GeneratorBalanceTemplateConfig::ReadRuleTexts(const BalanceTemplateSource& table) const {
    BalanceCollection rules;
    bool readable = true;
    // The call stands left of the && so that rows after an unreadable one are still read and their
    // errors logged too.
    for (const auto& row : table.ruleRows) readable = SetBalanceConfig(row, rules) && readable;
    if (!readable) {
        DebugExtension::LogError(*this, "MineBalanceTemplate table " + table.Name() + ": unreadable rule entries");
        return std::nullopt;
    }
    return rules;
}

// Coverage of the levels is not tested here, because Generate meets an uncovered level itself;
// CheckRules is the variant that tests it in advance.
std::optional<BalanceCollection> GeneratorBalanceTemplateConfig::ReadRules(const BalanceTemplateSource& table) const {
    auto rules = ReadRuleTexts(table);
    if (!rules || !CheckReadRules(table, *rules)) return std::nullopt;
    return rules;
}

bool GeneratorBalanceTemplateConfig::CheckReadRules(const BalanceTemplateSource& table, const BalanceCollection& rules) const {
    // Comes before Validate, which looks at the rules that are present and would let an empty list
    // pass. Without a performance rule the line would have no target level.
    if (rules.BalancePerformanceInfo.empty()) {
        DebugExtension::LogError(*this, "balancePerformanceInfo == null || balancePerformanceInfo.Count == 0\n " +
                                            ToString(table.location.island) + " " + ToString(table.location.location));
        return false;
    }
    return Validate(table, rules);
}

// Performance rules alone set the length: with performance up to 80 and prices up to 100 the
// target is 80, and the prices above it go unused. Gives 0 for an empty list.
int GeneratorBalanceTemplateConfig::TargetLevels(const BalanceCollection& rules) {
    int target = 0;
    for (const auto& r : rules.BalancePerformanceInfo) target = std::max(target, r.Last());
    return target;
}

void GeneratorBalanceTemplateConfig::LogUncovered(const BalanceTemplateSource& table, int level, bool price) const {
    DebugExtension::LogError(*this, "MineBalanceTemplate table " + table.Name() + ": level " + std::to_string(level) + " is covered by no " +
                                        std::string(price ? m_Price : m_Performance) + " rule");
}

namespace {
// The first level of [from, to] that none of the rules covers, or 0 when they cover all.
template <typename Rules>
int FirstUncovered(const Rules& rules, int from, int to) {
    // A table has a handful of rules: they are sorted on the stack when they fit.
    std::array<std::pair<int, int>, 32> small;
    std::vector<std::pair<int, int>> large;
    // Views whichever storage was chosen. The vector is sized before the view is taken and must
    // not grow afterwards.
    std::span<std::pair<int, int>> spans;
    if (rules.size() <= small.size()) {
        spans = std::span(small.data(), rules.size());
    } else {
        large.resize(rules.size());
        spans = large;
    }
    for (std::size_t i = 0; i < rules.size(); ++i) spans[i] = {rules[i].First(), rules[i].Last()};
    // Ordered by first level, a gap shows as soon as a range starts above the next level wanted.
    // For levels 4 to 10 and rules 1-6 and 8-10, next moves to 7, the range starting at 8 is past
    // it, and 7 is the answer.
    std::sort(spans.begin(), spans.end());
    int next = from;
    for (const auto& [first, last] : spans) {
        if (first > next) break;
        // The maximum keeps a range nested in an earlier one from moving next back, as 3-5 after
        // 1-10 would. Adding 1 cannot overflow, because the ranges have passed the m_MaxLevels
        // check by now.
        next = std::max(next, last + 1);
        if (next > to) return 0;
    }
    // Reached at a gap, when the ranges run out early, or with no rules, which gives from itself.
    // Levels start at 1, so 0 is free to mean "none".
    return next <= to ? next : 0;
}
}  // namespace

std::optional<BalanceCollection> GeneratorBalanceTemplateConfig::CheckRules(const BalanceTemplateSource& table) const {
    auto rules = ReadRuleTexts(table);
    if (!rules || !AcceptsRules(table, *rules)) return std::nullopt;
    return rules;
}

bool GeneratorBalanceTemplateConfig::AcceptsRules(const BalanceTemplateSource& table, const BalanceCollection& rules) const {
    // Has to come first: it makes the ranges sound for FirstUncovered and the factors positive.
    // From then on a covered level cannot have a factor of 0, so testing ranges here gives the
    // answer Generate gets by comparing factors with 0.
    if (!CheckReadRules(table, rules)) return false;
    const int target = TargetLevels(rules);
    const int firstGenerated = static_cast<int>(table.levelRows.size()) + 1;
    // The explicit rows already reach the target, so nothing is generated and gaps in the rules do
    // not matter.
    if (firstGenerated > target) return true;
    const int price = FirstUncovered(rules.BalancePriceInfo, firstGenerated, target);
    const int performance = FirstUncovered(rules.BalancePerformanceInfo, firstGenerated, target);
    if (price == 0 && performance == 0) return true;
    // Generate stops at the first such level and names the price rule when both are missing.
    const int level = price == 0 ? performance : performance == 0 ? price : std::min(price, performance);
    // When only performance is missing, price is 0 and cannot equal the level, so the performance
    // rule is named.
    LogUncovered(table, level, level == price);
    return false;
}

std::shared_ptr<ProductionLineConfig> GeneratorBalanceTemplateConfig::Generate(const BalanceTemplateSource& table) const {
    auto read = ReadRules(table);
    if (!read) return nullptr;
    return Generate(table, *read);
}

// Expects rules and level rows that have passed the checks. It does not repeat them, and with no
// level rows there would be no last row to multiply. Coverage is still tested level by level
// below.
std::shared_ptr<ProductionLineConfig> GeneratorBalanceTemplateConfig::Generate(const BalanceTemplateSource& table,
                                                                               const BalanceCollection& rules) const {
    const int target = TargetLevels(rules);

    // A copy, so the same source can be generated from again.
    std::vector<ProdInfo> rows = table.levelRows;
    const int firstGenerated = static_cast<int>(rows.size()) + 1;
    // With five explicit rows and rules up to level 3 nothing is added, and all five rows are
    // kept.
    if (firstGenerated <= target) {
        // The factors of every generated level at once: each rule is laid over its levels in
        // file order, so the last rule covering a level wins, as GetFactor has it, without
        // searching every list again for every level.
        const auto count = static_cast<std::size_t>(target - firstGenerated + 1);
        // Index 0 is the first generated level. The factors start at 0, which marks a level that
        // no rule has reached.
        std::vector<BalanceTemplateCoefficientToLevelFactor> factors(count);
        // Clips a rule to the generated levels. With levels 4 to 10 to make, a rule for 1-6 sets
        // levels 4, 5 and 6, at indexes 0 to 2, and a rule starting above 10 sets nothing.
        auto paint = [&](int first, int last, auto&& set) {
            for (int level = std::max(first, firstGenerated); level <= std::min(last, target); ++level)
                set(factors[static_cast<std::size_t>(level - firstGenerated)]);
        };
        for (const auto& r : rules.BalancePerformanceInfo)
            paint(r.First(), r.Last(), [&r](BalanceTemplateCoefficientToLevelFactor& f) {
                f.MiningSpeedFactor = r.MiningSpeed();
                f.WorkerCapacityFactor = r.WorkerCapacity();
            });
        for (const auto& r : rules.BalancePriceInfo)
            paint(r.First(), r.Last(), [&r](BalanceTemplateCoefficientToLevelFactor& f) { f.CostFactor = r.Value(); });
        // Sets the count instead of adding to it, so a repeated level gives one worker, as in
        // GetFactor.
        for (int level : rules.BalanceWorkersCountInfo)
            paint(level, level, [](BalanceTemplateCoefficientToLevelFactor& f) { f.WorkersCount = 1; });
        // Levels left at 0 here are no error: GetWalk then keeps the speed of the level before.
        for (const auto& r : rules.BalanceWalkingSpeedInfo)
            paint(r.First(), r.Last(), [&r](BalanceTemplateCoefficientToLevelFactor& f) { f.WalkingSpeedFactor = r.Value(); });

        rows.reserve(static_cast<std::size_t>(target));
        for (const auto& factor : factors) {
            // Without a covering rule every later level would cost (or produce) nothing.
            if (factor.CostFactor == 0 || factor.MiningSpeedFactor == 0) {
                // The row count plus one is the level about to be made, and the price rule is
                // named when both are missing, to match AcceptsRules.
                LogUncovered(table, static_cast<int>(rows.size()) + 1, factor.CostFactor == 0);
                return nullptr;
            }
            // Multiplies the row just added, so the factors have to be taken in level order.
            rows.push_back(GetFactorBalanceData(rows.back(), factor));
        }
    }
    auto config = std::make_shared<ProductionLineConfig>(std::move(rows));
    // The keys let AllBalanceTemplateConfig recognise a config it already holds; without them its
    // reuse test could not match the request.
    config->SetConfig(table.line, table.location);
    return config;
}

}  // namespace CoreGameplay::BalanceTemplate
