#pragma once
// One level row of a production line's level table.
#include <cstdint>

#include <nlohmann/json.hpp>

struct ProdInfo {
    std::int32_t level = 0;
    // Price of reaching this level from the level below.
    double cost = 0;
    // Walking speed: a walk over a distance takes distance / walk seconds.
    double walk = 0;
    double rss_per_sec = 0;
    double cargo = 0;
    double workers = 0;
    // The generator's unrounded walking speed, so rounding never accumulates across levels.
    double m_ExactWalk = 0;

    ProdInfo() = default;
    ProdInfo(std::int32_t level_, double cost_, double walk_, double rssPerSec, double cargo_, double workers_,
             double exactWalk)
        : level(level_), cost(cost_), walk(walk_), rss_per_sec(rssPerSec), cargo(cargo_), workers(workers_),
          m_ExactWalk(exactWalk) {}

    std::int32_t Level() const { return level; }
    double UpgradeCost() const { return cost; }
    double WalkTime() const { return walk; }
    double ExactWalkTime() const { return m_ExactWalk; }
    double RssPerSec() const { return rss_per_sec; }
    double CargoAmount() const { return cargo; }
    double WorkersCount() const { return workers; }

    bool operator==(const ProdInfo&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ProdInfo, level, cost, walk, rss_per_sec, cargo, workers, m_ExactWalk)
