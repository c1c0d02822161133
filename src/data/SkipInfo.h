#pragma once
// Which data lines a parse leaves out, and how many of them it may leave out before the table
// ends.
#include <functional>
#include <limits>
#include <span>

#include "data/Cell.h"

namespace CSVParser {

struct SkipInfo {
    using Check = std::function<bool(std::span<const Cell> cells)>;
    static constexpr int Unlimited = std::numeric_limits<int>::max();

    // With named ranges: the range's own "##" line is kept as a data row.
    bool AllowInsertRanges = true;
    // Reading stops once this falls below 1; every skipped line lowers it by one.
    int BreackFactor = Unlimited;
    // True: the line is skipped.
    Check SkipCheck;

    SkipInfo() = default;
    SkipInfo(int breackFactor, Check skipCheck, bool insertRanges)
        : AllowInsertRanges(insertRanges), BreackFactor(breackFactor), SkipCheck(std::move(skipCheck)) {}

    // The first cell is absent or empty.
    static bool SimpleCheck(std::span<const Cell> cells) { return cells.empty() || !cells[0] || cells[0]->empty(); }

    static SkipInfo DontSkip() { return {Unlimited, {}, true}; }
    static SkipInfo NoEmpty(int n = Unlimited) { return {n, &SimpleCheck, true}; }
    static SkipInfo NoRegions(int n = Unlimited) { return {n, {}, false}; }
    static SkipInfo NoRegionsOrEmpty(int n = Unlimited) { return {n, &SimpleCheck, false}; }
    static SkipInfo Custom(Check check, bool allowRegions) { return {Unlimited, std::move(check), allowRegions}; }
};

}  // namespace CSVParser
