#pragma once
// The save record of one regular manager of a location: its kind, looks, name, the line it
// stands on and the stored countdown of its ability's phase.
#include <memory>
#include <optional>
#include <string>

#include "core/Timer/ITimerCompletionHandler.h"
#include "core/Timer/RefTimer.h"
#include "data/Data.h"
#include "production/Managers/IManagerData.h"
#include "production/Managers/ManagerTimer.h"

class ManagerData final : public Data, public IManagerData, public ITimerCompletionHandler {
public:
    bool in_use = false;
    // The shaft index of the line it was last placed on.
    int line_id = 0;
    ProductionGroup group = ProductionGroup::Mine;
    ::ManagerType manager_type = ::ManagerType::MoveSpeed;
    ManagerRarity rarity = ManagerRarity::Common;
    ::Sex sex = ::Sex::Male;
    // Index into the names of the manager config; also the manager's id.
    int name_id = 0;
    TimerState timer_state = TimerState::Ready;
    // Absent until the first phase is set.
    std::optional<RefTimer> timer;

    ManagerData() { SetDefault(); }
    // A copy is a record of its own: it gets its own timer view.
    ManagerData(const ManagerData& other);
    ManagerData& operator=(const ManagerData& other);

    Data& SetDefault() override { return *this; }

    std::string Name() const;
    bool Active() const { return timer_state == TimerState::Active; }
    bool Ready() const { return timer_state == TimerState::Ready; }
    // The phase and a new countdown of `seconds` starting now.
    void SetTimer(TimerState state, float seconds);

    // ---- IManagerData ----
    IManagerTimer& Timer() const override;
    bool IsUse() const override { return in_use; }
    ::ManagerType ManagerType() const override { return manager_type; }
    LineKey Line() const override { return LineKey(group, line_id); }
    int Id() const override { return name_id; }
    ManagerRarity Rarity() const override { return rarity; }
    ::Sex Sex() const override { return sex; }
    bool IsAnimationNeeded() const override { return m_IsAnimationNeeded; }
    bool IsItemEquipped() const override { return false; }
    int IndexEquipment() const override { return -1; }
    void SetIsNotUse() override { in_use = false; }
    // The location is not kept: a record belongs to its location's list.
    void SetIsUse(const LineKey& line, const LocationKey& location) override;
    void SetNotInUse(float cooldownSeconds) override;
    void SetIsAnimationNeeded(bool needed) override { m_IsAnimationNeeded = needed; }

    // A countdown that ends while the manager is off its line: a cool-down just ends (Ready,
    // nobody told), any other phase is left as it is. On a line the controller deals with it.
    bool HandleTimerCompleted() override;

    const char* RecordTypeName() const override { return "ManagerData"; }
    void WriteFields(nlohmann::json& out) const override;
    void ReadFields(const nlohmann::json& in) override;
    std::unique_ptr<Data> Clone() const override { return std::make_unique<ManagerData>(*this); }

private:
    mutable std::unique_ptr<ManagerTimer> m_ManagerTimer;
    bool m_IsAnimationNeeded = false;
};
REGISTER_DATA_RECORD(ManagerData);
