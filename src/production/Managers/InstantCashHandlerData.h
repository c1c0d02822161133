#pragma once
// The save record of the instant-cash effects: one entry per line with a running effect,
// with the start of its current 5-second period and how many of its rewards it has paid.
#include <memory>
#include <vector>

#include "core/Timer/SerializedDateTime.h"
#include "data/Data.h"
#include "production/Effects/ProductionEffect.h"
#include "production/LocationKeys.h"

class InstantCashLineData {
public:
    InstantCashLineData() = default;
    InstantCashLineData(LineKey line, LocationKey location, std::shared_ptr<ProductionEffect> effect, DateTime start, int maxCountRewards)
        : m_Line(line), m_Location(location), m_Effect(std::move(effect)), m_StartTime(start), m_MaxCountRewards(maxCountRewards) {}

    const LineKey& Line() const { return m_Line; }
    const LocationKey& Location() const { return m_Location; }
    // A timed effect (its timer gives its end) or a plain one.
    const std::shared_ptr<ProductionEffect>& Effect() const { return m_Effect; }
    DateTime StartTime() const { return m_StartTime.Data(); }
    void SetStartTime(DateTime start) { m_StartTime.SetData(start); }
    int MaxCountRewards() const { return m_MaxCountRewards; }
    int CountGotRewards() const { return m_CountGotRewards; }
    void AddReward() { ++m_CountGotRewards; }

    friend void to_json(nlohmann::json& j, const InstantCashLineData& value);
    friend void from_json(const nlohmann::json& j, InstantCashLineData& value);

private:
    LineKey m_Line;
    LocationKey m_Location;
    std::shared_ptr<ProductionEffect> m_Effect;
    SerializedDateTime m_StartTime;
    int m_MaxCountRewards = 0;
    int m_CountGotRewards = 0;
};

class InstantCashHandlerData final : public Data {
public:
    InstantCashHandlerData() { SetDefault(); }
    InstantCashHandlerData(const InstantCashHandlerData& other);
    InstantCashHandlerData& operator=(const InstantCashHandlerData& other);

    // The new entry; null (logged) for a missing effect. An entry of the same line and
    // location is replaced.
    std::shared_ptr<InstantCashLineData> AddData(const LineKey& line, const LocationKey& location,
                                                 std::shared_ptr<ProductionEffect> effect, DateTime start, int maxCountRewards);
    std::shared_ptr<InstantCashLineData> GetLineData(const LineKey& line, const LocationKey& location) const;
    void RemoveData(const std::shared_ptr<InstantCashLineData>& data);
    const std::vector<std::shared_ptr<InstantCashLineData>>& Lines() const { return m_Lines; }

    Data& SetDefault() override {
        m_Lines.clear();
        return *this;
    }
    DATA_RECORD(InstantCashHandlerData, "InstantCashHandlerData", m_Lines)

private:
    std::vector<std::shared_ptr<InstantCashLineData>> m_Lines;
};
REGISTER_DATA_RECORD(InstantCashHandlerData);
