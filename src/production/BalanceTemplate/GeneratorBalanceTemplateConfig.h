#pragma once
// Turns one balance template table into the full level table of one production line: the
// explicit rows are copied and every further level, up to the highest level the performance
// rules name, is the level before it times the factors of the rules covering the new level.
// Stateless.
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/CSVTable.h"
#include "production/BalanceCollection.h"
#include "production/BalanceTemplate/BalanceTemplateCoefficientToLevelFactor.h"
#include "production/BalanceTemplate/BalanceTemplateSource.h"
#include "production/ProdInfo.h"
#include "production/ProductionLineConfig.h"

namespace CoreGameplay::BalanceTemplate {

class GeneratorBalanceTemplateConfig {
public:
    static constexpr std::string_view m_Island = "Island";
    static constexpr std::string_view m_Location = "Location";
    static constexpr std::string_view m_Type = "Type";
    static constexpr std::string_view m_Id = "Id";
    static constexpr std::string_view m_Level = "Level";
    static constexpr std::string_view m_Cost = "Cost";
    static constexpr std::string_view m_MiningSpeed = "MiningSpeed";
    static constexpr std::string_view m_WorkerCapacity = "WorkerCapacity";
    static constexpr std::string_view m_WorkersCount = "WorkersCount";
    static constexpr std::string_view m_WalkingSpeed = "WalkingSpeed";
    static constexpr std::string_view m_Performance = "Performance";
    static constexpr std::string_view m_Price = "Price";
    static constexpr std::string_view m_AddWorkersCount = "AddWorkersCount";
    static constexpr std::string_view m_AddWalkingSpeed = "AddWalkingSpeed";
    static constexpr char m_SeparatorRow = '@';
    static constexpr char m_EntrySeparator = ';';
    static constexpr std::string_view m_RangeSeparators = "-=";
    // No line has this many levels; a rule naming more is a broken table, not a memory bill.
    static constexpr int m_MaxLevels = 100000;

    using EntryReader = std::function<bool(std::string_view entry, BalanceCollection& rules)>;

    // The line config of one table, or null with the reason logged: no title, no performance
    // rule, a value out of range, or a generated level that no price or performance rule covers.
    std::shared_ptr<ProductionLineConfig> GetBalanceTemplateConfig(const CSVParser::CSVTable* table) const;
    std::shared_ptr<ProductionLineConfig> Generate(const BalanceTemplateSource& table) const;
    // The same from rules CheckRules gave for the table, which are not read again.
    std::shared_ptr<ProductionLineConfig> Generate(const BalanceTemplateSource& table, const BalanceCollection& rules) const;
    // Whether Generate would give a line config, decided from the rules alone and with the
    // same message logged when it would not; the level values are not computed.
    bool CanGenerate(const BalanceTemplateSource& table) const { return CheckRules(table).has_value(); }
    // The table's rules when Generate would give a line config; otherwise nothing, logged as
    // CanGenerate logs it.
    std::optional<BalanceCollection> CheckRules(const BalanceTemplateSource& table) const;
    // Whether Generate would give a line config from rules already read from the table's rule
    // texts (by ReadRuleTexts, for this table or for one with the very same rule rows), with
    // the same message logged when it would not.
    bool AcceptsRules(const BalanceTemplateSource& table, const BalanceCollection& rules) const;
    // What AcceptsRules answers, and logs, for a table whose rules it has accepted already
    // for another table with as many level rows: whatever the rules decide came out the
    // same, so only the table's own level rows are checked (they run 1, 2, 3 ... with values
    // in range, or false with the reason logged).
    bool AcceptsLevelRows(const BalanceTemplateSource& table) const;
    // The rule rows read into their lists, or nothing with "unreadable rule entries" logged;
    // nothing else of the table is looked at.
    std::optional<BalanceCollection> ReadRuleTexts(const BalanceTemplateSource& table) const;
    // The title keys, the level rows above the first row beginning with '@' and the rule rows
    // below it; blank rows are left out.
    std::optional<BalanceTemplateSource> ReadTable(const CSVParser::CSVTable* table) const;
    // One level row; a row of zeros (and "row == null" in the log) for none.
    ProdInfo GetBalanceTemplateData(const CSVParser::TableRow* row) const;

    // True when `name` is one of the four rule names.
    static bool IsRuleName(std::string_view name);
    // Reads one rule row; rows of other names are ignored. False for an unreadable entry.
    bool SetBalanceConfig(const BalanceTemplateRuleRow& row, BalanceCollection& rules) const;
    // Hands every non-empty ';'-separated entry to the reader.
    bool SplitTextBalance(std::string_view entries, BalanceCollection& rules, const EntryReader& reader) const;
    bool SetPerformanceBalance(std::string_view entry, BalanceCollection& rules) const;
    bool SetPriceBalance(std::string_view entry, BalanceCollection& rules) const;
    bool SetWorkersCountBalance(std::string_view entry, BalanceCollection& rules) const;
    bool SetWalkingSpeedBalance(std::string_view entry, BalanceCollection& rules) const;

    // Where several rules cover the level, the last one in the file wins.
    static BalanceTemplateCoefficientToLevelFactor GetFactor(int level, const BalanceCollection& rules);
    ProdInfo GetFactorBalanceData(const ProdInfo& previous, const BalanceTemplateCoefficientToLevelFactor& factor) const;
    double GetWalk(const ProdInfo& previous, const BalanceTemplateCoefficientToLevelFactor& factor, int level) const;
    // a * b, clamped to the finite range with an error naming the level.
    double ValidateMulti(double a, double b, int level) const {
        const double product = a * b;
        if (std::isfinite(product)) [[likely]]
            return product;
        return ClampProduct(product, level);
    }

    // Halves to even, as costs and capacities are rounded.
    static double RoundHalfEven(double value);
    // Two decimals, halves away from zero, as walking speeds are stored.
    static double RoundTwoDecimalsAwayFromZero(double value);

private:
    struct Range {
        int first = 0;
        int last = 0;
        double value = 0;
    };
    bool ReadRange(std::string_view entry, Range& range) const;
    double ClampProduct(double product, int level) const;
    // Every non-empty ';'-separated entry, in order.
    template <typename Fn>
    static void ForEachEntry(std::string_view entries, Fn&& fn) {
        std::size_t start = 0;
        while (start <= entries.size()) {
            std::size_t end = entries.find(m_EntrySeparator, start);
            if (end == std::string_view::npos) end = entries.size();
            if (end > start) fn(entries.substr(start, end - start));
            start = end + 1;
        }
    }
    bool Validate(const BalanceTemplateSource& table, const BalanceCollection& rules) const;
    // The table's rules, or nothing (with the reason logged) when they are unreadable, lack a
    // performance rule or fail validation.
    std::optional<BalanceCollection> ReadRules(const BalanceTemplateSource& table) const;
    // A performance rule is there and the table's values and rules are in range, or false
    // with the reason logged.
    bool CheckReadRules(const BalanceTemplateSource& table, const BalanceCollection& rules) const;
    // The largest last level of the performance rules: how many levels a line has.
    static int TargetLevels(const BalanceCollection& rules);
    void LogUncovered(const BalanceTemplateSource& table, int level, bool price) const;
};

}  // namespace CoreGameplay::BalanceTemplate
