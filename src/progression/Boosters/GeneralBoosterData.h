#pragma once
// The save record of the boosters: the stock of each booster and super booster, the timer of
// each booster's latest use, and today's shop pool with the moment it was made.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/Timer/RefTimer.h"
#include "core/Timer/SerializedDateTime.h"
#include "data/Data.h"

struct BoosterData {
    std::int32_t id = 0;
    std::int32_t count = 0;
    // The latest use; kept after it ran out.
    std::optional<RefTimer> timer;

    float TimeLeft() const { return timer ? timer->TimeLeft() : 0.0f; }
    bool IsActive() const { return timer && timer->TimeLeft() > 0; }
};

struct SuperBoosterData {
    std::int32_t id = 0;
    std::int32_t count = 0;
};

class GeneralBoosterData final : public Data {
public:
    // Entries are shared with the controller's descriptions and countdowns, so a list that
    // grows never moves an entry another object holds.
    using Entries = std::vector<std::shared_ptr<BoosterData>>;

    GeneralBoosterData() { SetDefault(); }
    // A copy owns its own entries, so a save pass never reads one that play changes.
    GeneralBoosterData(const GeneralBoosterData& other);
    GeneralBoosterData& operator=(const GeneralBoosterData&) = delete;

    Data& SetDefault() override;

    Entries& Boosters() { return boosters; }
    const Entries& Boosters() const { return boosters; }
    std::vector<SuperBoosterData>& SuperBoosters() { return super_boosters; }
    const std::optional<SerializedDateTime>& LastPoolUpdateDate() const { return last_pool_update_date; }
    void SetLastPoolUpdateDate(std::optional<SerializedDateTime> date) { last_pool_update_date = std::move(date); }
    const std::optional<std::vector<std::int32_t>>& DailyPool() const { return daily_pool; }
    void SetDailyPool(std::optional<std::vector<std::int32_t>> pool) { daily_pool = std::move(pool); }

    // The first entry of that id; null when there is none.
    std::shared_ptr<BoosterData> GetBooster(int id) const;
    SuperBoosterData* GetSuperBooster(int id);

    const char* RecordTypeName() const override { return "GeneralBoosterData"; }
    void WriteFields(nlohmann::json& out) const override;
    void ReadFields(const nlohmann::json& in) override;
    std::unique_ptr<Data> Clone() const override { return std::make_unique<GeneralBoosterData>(*this); }

private:
    Entries boosters;
    std::vector<SuperBoosterData> super_boosters;
    std::optional<SerializedDateTime> last_pool_update_date;
    std::optional<std::vector<std::int32_t>> daily_pool;
};
REGISTER_DATA_RECORD(GeneralBoosterData);
