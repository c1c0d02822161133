#pragma once
// The per-level balance of one production line: level rows with clamped lookups and a cache
// of the big-number form of every value asked for. Shared read-only by every user of the
// line; the shafts sum their affordable levels on a worker thread, so the cache is guarded.
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/BigIntegerWrapper.h"
#include "production/LineCache.h"
#include "production/ProdInfo.h"
#include "production/ProdParamType.h"
#include "production/ProductionBaseConfig.h"

class ProductionLineConfig : public ProductionBaseConfig {
public:
    ProductionLineConfig() = default;
    explicit ProductionLineConfig(std::vector<ProdInfo> rows) : infos(std::move(rows)) {}
    ProductionLineConfig(const ProductionLineConfig& other);
    ProductionLineConfig& operator=(const ProductionLineConfig&) = delete;

    virtual double GetMoveTime(int level) const;
    virtual double GetRssPerSec(int level) const;
    virtual const Utility::Datas::BigIntegerWrapper& GetCargoAmount(int level) const;
    virtual const Utility::Datas::BigIntegerWrapper& GetWorkersCount(int level) const;
    // The price of going from `level` to `level + 1`: the cost of row `level + 1`.
    virtual const Utility::Datas::BigIntegerWrapper& GetUpgradeCost(int level) const;
    // Row count - 1.
    virtual int GetMaxLevel() const;
    // The row at `level` (the last row at or beyond it); only the five table columns.
    virtual double GetParamValueAtLevel(ProdParamType type, int level) const;
    // The value in the last row; 1 (and an error in the log) without rows or for an effect-only type.
    virtual double GetParamMaxValue(ProdParamType type) const;

    int MaxLevels() const { return GetMaxLevel(); }
    // The cached big number of (clamped level, type); callers build new values from it.
    const Utility::Datas::BigIntegerWrapper& GetValue(ProdParamType type, int level) const;

    // Replaces the rows and drops every cached value made from the old ones.
    void SetInfos(std::vector<ProdInfo> rows);

    // Level 0 first; must not be empty.
    std::vector<ProdInfo> infos;

protected:
    int ClampLevel(int level) const;
    // Logs through the concrete class's name.
    virtual void LogNoRows() const;
    virtual void LogWrongType(ProdParamType type) const;

private:
    mutable std::mutex m_CacheLock;
    mutable std::unordered_map<int, LineCache> m_LinesCache;
};
