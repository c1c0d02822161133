#pragma once
// The save record of one super manager: where it stands, its ability phase with the stored
// countdown, level, stars and the item it wears. A record whose line id is -1 stands nowhere
// and has no location; the line's group always stays the manager's own.
#include <memory>
#include <optional>

#include "core/Timer/ITimerCompletionHandler.h"
#include "core/Timer/RefTimer.h"
#include "production/Managers/IManagerData.h"
#include "production/Managers/ManagerTimer.h"

class SuperManagerData;

// The ability timer read off a super manager's record.
class SuperManagerTimer final : public RecordTimer {
public:
    explicit SuperManagerTimer(SuperManagerData& data) : m_Data(&data) {}
    ::TimerState TimerState() const override;
    void SetTimer(::TimerState state, float seconds) override;

protected:
    const std::optional<RefTimer>& Countdown() const override;

private:
    SuperManagerData* m_Data;
};

class SuperManagerData final : public IManagerData, public ITimerCompletionHandler {
public:
    SuperManagerData() = default;
    SuperManagerData(std::optional<RefTimer> timer, int id, ManagerRarity rarity, ::Sex sex, LineKey line)
        : m_Line(line), m_Id(id), m_Timer(std::move(timer)), m_Rarity(rarity), m_Sex(sex) {}
    // A copy is a record of its own, with its own timer view.
    SuperManagerData(const SuperManagerData& other);
    SuperManagerData& operator=(const SuperManagerData&) = delete;

    // ---- IManagerData ----
    IManagerTimer& Timer() const override { return GetManagerTimer(); }
    bool IsUse() const override { return m_Line.id >= 0; }
    ::ManagerType ManagerType() const override { return ::ManagerType::Super; }
    LineKey Line() const override { return m_Line; }
    int Id() const override { return m_Id; }
    ManagerRarity Rarity() const override { return m_Rarity; }
    ::Sex Sex() const override { return m_Sex; }
    bool IsAnimationNeeded() const override { return m_IsAnimationNeeded; }
    bool IsItemEquipped() const override { return m_IndexEquipment > 0; }
    int IndexEquipment() const override { return m_IndexEquipment; }
    void SetIsNotUse() override;
    void SetIsUse(const LineKey& line, const LocationKey& location) override;
    // Off its line; a running boost turns to its cool-down of that many seconds from now.
    void SetNotInUse(float cooldownSeconds) override;
    // The flag only ever turns on here; the managers window clears it by playing the animation.
    void SetIsAnimationNeeded(bool) override { m_IsAnimationNeeded = true; }
    // The arrival animation has been handed to a card.
    void ResetAnimationNeeded() { m_IsAnimationNeeded = false; }

    // A countdown that ends while the manager is not on a line of the location on screen:
    // a cool-down just ends; a boost waits for its location to be entered again.
    bool HandleTimerCompleted() override;

    SuperManagerTimer& GetManagerTimer() const;
    const std::optional<LocationKey>& GetLocationKey() const { return m_LocationKey; }
    int Level() const override { return m_Level; }
    // Never above the highest star count: a larger stored count is set back on reading.
    int Stars();
    int Stars() const;
    ::TimerState GetTimerState() const { return m_TimerState; }
    const std::optional<RefTimer>& GetRefTimer() const { return m_Timer; }
    void SetTimerState(::TimerState state) { m_TimerState = state; }
    void SetTimer(std::optional<RefTimer> timer) { m_Timer = std::move(timer); }
    void SetIndexEquipment(int indexEquipment) { m_IndexEquipment = indexEquipment; }
    void AddLevel() { ++m_Level; }
    void AddStar() { ++m_Stars; }
    void SetStartLevel();
    void SetMaxLevel();
    void SetMaxStar();
    // The level of a record that is not owned; an owned one starts at 1.
    void SetLevel(int level) { m_Level = level; }

    void WriteFields(nlohmann::json& out) const;
    // Throws for enum numbers the game does not know, so the file is kept aside.
    void ReadFields(const nlohmann::json& in);

private:
    std::optional<LocationKey> m_LocationKey;
    LineKey m_Line{ProductionGroup::Mine, -1};
    int m_Id = 0;
    std::optional<RefTimer> m_Timer;
    ::TimerState m_TimerState = ::TimerState::Ready;
    ManagerRarity m_Rarity = ManagerRarity::Common;
    ::Sex m_Sex = ::Sex::Female;
    int m_Level = 0;
    int m_Stars = 0;
    bool m_IsAnimationNeeded = false;
    int m_IndexEquipment = 0;

    mutable std::unique_ptr<SuperManagerTimer> m_ManagerTimer;
};
