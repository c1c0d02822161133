/*
 * Answers balance questions from the level rows, either as plain doubles or as big numbers kept in
 * a cache. Both paths clamp the level first, and the cache is keyed by the clamped level, so every
 * level past the end shares the last row's entry. References returned by GetValue point into that
 * cache and last only until SetInfos clears it.
 */
#include "production/ProductionLineConfig.h"

#include <climits>
#include <stdexcept>

#include "core/DebugExtension.h"

using Utility::Datas::BigIntegerWrapper;

namespace {
// GetValue returns a reference, so the empty-table case needs an object that outlives the call.
const BigIntegerWrapper& Zero() {
    static const BigIntegerWrapper zero;
    return zero;
}
}  // namespace

// A mutex cannot be copied, so the copy is spelled out: it takes the base part and the rows, and
// starts with its own lock and an empty cache.
ProductionLineConfig::ProductionLineConfig(const ProductionLineConfig& other)
    : ProductionBaseConfig(other), infos(other.infos) {}

// A cache kept across the swap would go on answering with the old table's numbers.
void ProductionLineConfig::SetInfos(std::vector<ProdInfo> rows) {
    std::lock_guard lock(m_CacheLock);
    infos = std::move(rows);
    m_LinesCache.clear();
}

// With 5 rows, level 7 gives 4 and level -3 gives 0. An empty table also gives 0, which is no
// valid index then, so callers test for rows first.
int ProductionLineConfig::ClampLevel(int level) const {
    if (infos.empty() || level < 0) return 0;
    int last = static_cast<int>(infos.size()) - 1;
    return level > last ? last : level;
}

double ProductionLineConfig::GetParamValueAtLevel(ProdParamType type, int level) const {
    if (infos.empty()) {
        LogNoRows();
        return 0;
    }
    const ProdInfo& row = infos[static_cast<std::size_t>(ClampLevel(level))];
    switch (type) {
        case ProdParamType::MoveTime: return row.walk;
        case ProdParamType::RssPerSec: return row.rss_per_sec;
        case ProdParamType::CargoAmount: return row.cargo;
        case ProdParamType::WorkersCount: return row.workers;
        case ProdParamType::UpgradeCost: return row.cost;
        default: throw std::invalid_argument("ProductionLineConfig >> no table column for " + ToString(type));
    }
}

double ProductionLineConfig::GetMoveTime(int level) const { return GetParamValueAtLevel(ProdParamType::MoveTime, level); }
double ProductionLineConfig::GetRssPerSec(int level) const { return GetParamValueAtLevel(ProdParamType::RssPerSec, level); }

const BigIntegerWrapper& ProductionLineConfig::GetValue(ProdParamType type, int level) const {
    if (infos.empty()) {
        LogNoRows();
        return Zero();
    }
    int clamped = ClampLevel(level);
    {
        std::lock_guard lock(m_CacheLock);
        auto found = m_LinesCache.find(clamped);
        if (found != m_LinesCache.end())
            if (auto cached = found->second.TryGetValue(type); cached.Success) return *cached.Value;
    }
    // Computed with the lock released, so the virtual lookup never runs under this non-recursive
    // mutex.
    BigIntegerWrapper value(GetParamValueAtLevel(type, clamped));
    std::lock_guard lock(m_CacheLock);
    // Adding a level may rehash the map, but unordered_map keeps references to its elements valid
    // through that.
    auto& cache = m_LinesCache[clamped];
    // Another thread may have made it meanwhile; keep the first so handed-out references stay valid.
    if (auto cached = cache.TryGetValue(type); cached.Success) return *cached.Value;
    return cache.Add(type, std::move(value));
}

const BigIntegerWrapper& ProductionLineConfig::GetCargoAmount(int level) const {
    return GetValue(ProdParamType::CargoAmount, level);
}
const BigIntegerWrapper& ProductionLineConfig::GetWorkersCount(int level) const {
    return GetValue(ProdParamType::WorkersCount, level);
}
const BigIntegerWrapper& ProductionLineConfig::GetUpgradeCost(int level) const {
    // A negative level asks for the first price, never for a free one.
    int clamped = level < 0 ? 0 : level;
    // With 10 rows, level 4 reads row 5, and level 9 asks for row 10, which clamps back to row 9.
    // The INT_MAX test keeps the + 1 from overflowing.
    return GetValue(ProdParamType::UpgradeCost, clamped == INT_MAX ? clamped : clamped + 1);
}

// An empty table gives -1.
int ProductionLineConfig::GetMaxLevel() const { return static_cast<int>(infos.size()) - 1; }

double ProductionLineConfig::GetParamMaxValue(ProdParamType type) const {
    if (infos.empty()) {
        LogNoRows();
        return 1;
    }
    switch (type) {
        case ProdParamType::MoveTime:
        case ProdParamType::RssPerSec:
        case ProdParamType::CargoAmount:
        case ProdParamType::WorkersCount:
        case ProdParamType::UpgradeCost: return GetParamValueAtLevel(type, GetMaxLevel());
        default: LogWrongType(type); return 1;
    }
}

void ProductionLineConfig::LogNoRows() const {
    DebugExtension::LogError(*this, "infos is null or empty, line " + key.ToString() + " at " + m_LocationKey.ToString());
}

void ProductionLineConfig::LogWrongType(ProdParamType type) const {
    DebugExtension::LogError(*this, "wrong ProdParamType, is " + ToString(type));
}
