#pragma once
// A growth rule of a balance template: mining speed and worker capacity are multiplied by
// their factors at every generated level from first to last inclusive.
#include <cstdint>

struct PerformanceInfo {
    std::int32_t m_First = 0;
    std::int32_t m_Last = 0;
    double m_MiningSpeed = 0;
    double m_WorkerCapacity = 0;

    PerformanceInfo() = default;
    PerformanceInfo(std::int32_t first, std::int32_t last, double miningSpeed, double workerCapacity)
        : m_First(first), m_Last(last), m_MiningSpeed(miningSpeed), m_WorkerCapacity(workerCapacity) {}
    std::int32_t First() const { return m_First; }
    std::int32_t Last() const { return m_Last; }
    double MiningSpeed() const { return m_MiningSpeed; }
    double WorkerCapacity() const { return m_WorkerCapacity; }
    bool operator==(const PerformanceInfo&) const = default;
};
