#pragma once
// The save record of one pass: the current run (start, points, collected levels of both
// tracks, premium, purchases) and the flags that outlive runs.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Timer/SerializedDateTime.h"
#include "data/Data.h"
#include "world/Rewards/IAppType.h"

struct LevelStatus {
    bool m_Collected = false;
    void SetCollected() { m_Collected = true; }
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LevelStatus, m_Collected)
};

struct CountBuyOffer {
    IAppType m_InAppType = IAppType::None;
    // Purchases in the current run, and over all runs.
    int m_CurrentCount = 0;
    int m_GeneralCount = 0;
    void AddCount(int count) {
        m_CurrentCount += count;
        m_GeneralCount += count;
    }
    void ResetCurrentCount() { m_CurrentCount = 0; }
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(CountBuyOffer, m_InAppType, m_CurrentCount, m_GeneralCount)
};

class BattlePassInappData final : public Data {
public:
    bool m_WasBought = false;

    BattlePassInappData() { SetDefault(); }
    Data& SetDefault() override {
        m_WasBought = false;
        return *this;
    }
    void SetWasBought(bool bought) { m_WasBought = bought; }

    DATA_RECORD(BattlePassInappData, "BattlePassInappData", m_WasBought)
};

class BattlePassData final : public Data {
public:
    // A new record of no pass; the data controllers give it their id.
    BattlePassData() { SetDefault(); }
    explicit BattlePassData(std::string id) : BattlePassData() { m_ID = std::move(id); }

    // Leaves the record as it is: a new record already holds the defaults.
    Data& SetDefault() override { return *this; }

    bool IsFirstInfoShowed() const { return m_IsFirstInfoShowed; }
    bool PassSoonStarted() const { return m_PassSoonStarted; }
    std::optional<DateTime> StartPass() const;
    std::optional<DateTime> LastEnter() const;
    bool WasInProgress() const { return m_WasInProgress; }
    bool WasShowOpenPremium() const { return m_WasShowOpenPremium; }
    int Points() const { return m_Points; }
    const std::vector<LevelStatus>& LevelStatuses() const { return m_LevelStatuses; }
    const std::vector<LevelStatus>& PremiumLevelStatuses() const { return m_PremiumLevelStatuses; }
    const BattlePassInappData& InappData() const { return m_InappData; }
    BattlePassInappData& InappData() { return m_InappData; }
    const std::string& ID() const { return m_ID; }
    int LastShowedLevel() const { return m_LastShowedLevel; }
    const std::string& State() const { return m_State; }
    const std::optional<std::vector<CountBuyOffer>>& CountBuyOffers() const { return m_CountBuyOffers; }

    void SetStartPass(std::optional<DateTime> date);
    void SetLastEnter(std::optional<DateTime> date);
    void SetWasInProgress(bool value) { m_WasInProgress = value; }
    void SetWasShowOpenPremium() { m_WasShowOpenPremium = true; }
    // Grows both status lists together so that they cover index `level`; never shrinks them.
    void SetLevel(int level);
    void MarkCollected(bool premium, int index);
    // Adds without a check; the engine checks first.
    void AddPoints(int points) { m_Points += points; }
    void AddBuyCount(IAppType type, int count);
    // Purchases of `type` in the current run.
    int GetBuyCount(IAppType type) const;
    void AddShowCount() { ++m_ShowCount; }
    int GetShowCount() const { return m_ShowCount; }
    void SetShowCount(int count) { m_ShowCount = count; }
    void SetPassSoonStarted(bool value) { m_PassSoonStarted = value; }
    void SetId(std::string id) { m_ID = std::move(id); }
    void SetLastShowedLevel(int level) { m_LastShowedLevel = level; }
    void SetState(std::string name) { m_State = std::move(name); }
    // The start of a new run: no points, collected levels, premium or start date; the
    // current purchase counts are zeroed, the totals and the flags that outlive runs kept.
    void Reset();
    void SetFirstInfoShowed() { m_IsFirstInfoShowed = true; }

    DATA_RECORD(BattlePassData, "BattlePassData", m_State, m_IsFirstInfoShowed, m_PassSoonStarted, m_StartPass, m_LastEnter, m_WasInProgress,
                m_WasShowOpenPremium, m_Points, m_LevelStatuses, m_PremiumLevelStatuses, m_InappData, m_ID, m_LastShowedLevel, m_CountBuyOffers,
                m_ShowCount)

private:
    std::string m_State;
    bool m_IsFirstInfoShowed = false;
    bool m_PassSoonStarted = false;
    std::optional<SerializedDateTime> m_StartPass;
    std::optional<SerializedDateTime> m_LastEnter;
    bool m_WasInProgress = false;
    bool m_WasShowOpenPremium = false;
    int m_Points = 0;
    std::vector<LevelStatus> m_LevelStatuses;
    std::vector<LevelStatus> m_PremiumLevelStatuses;
    BattlePassInappData m_InappData;
    std::string m_ID;
    int m_LastShowedLevel = 0;
    std::optional<std::vector<CountBuyOffer>> m_CountBuyOffers;
    int m_ShowCount = 0;
};
REGISTER_DATA_RECORD(BattlePassData);
