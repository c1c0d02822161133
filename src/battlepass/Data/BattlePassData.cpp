/*
 * Changes and reads the parts of a pass record that need more than a plain assignment: the
 * optional dates, the two status lists and the purchase counters. SetLevel makes room in the lists
 * before MarkCollected can set a flag there, and Reset empties them again for the next run.
 */
#include "battlepass/Data/BattlePassData.h"

#include "platform/engine/Log.h"

std::optional<DateTime> BattlePassData::StartPass() const {
    if (!m_StartPass) return std::nullopt;
    return m_StartPass->Data();
}

std::optional<DateTime> BattlePassData::LastEnter() const {
    if (!m_LastEnter) return std::nullopt;
    return m_LastEnter->Data();
}

void BattlePassData::SetStartPass(std::optional<DateTime> date) {
    if (date) m_StartPass = SerializedDateTime(*date);
    else m_StartPass.reset();
}

void BattlePassData::SetLastEnter(std::optional<DateTime> date) {
    if (date) m_LastEnter = SerializedDateTime(*date);
    else m_LastEnter.reset();
}

void BattlePassData::SetLevel(int level) {
    // An older or hand-edited file may hold lists of different lengths: both grow to cover
    // the index, so the premium track never reads past its list.
    if (level >= 0) {
        // For level 3, four entries are needed: lists of 2 and 5 become 4 and 5. A negative level
        // changes neither.
        const std::size_t need = static_cast<std::size_t>(level) + 1;
        if (m_LevelStatuses.size() < need) m_LevelStatuses.resize(need);
        if (m_PremiumLevelStatuses.size() < need) m_PremiumLevelStatuses.resize(need);
    }
    engine::Debug::Log("target level = " + std::to_string(level) + ", count statuses = " + std::to_string(m_LevelStatuses.size()));
}

// An index outside the list is ignored, so SetLevel has to cover it first or the collection is not
// recorded.
void BattlePassData::MarkCollected(bool premium, int index) {
    auto& list = premium ? m_PremiumLevelStatuses : m_LevelStatuses;
    if (index >= 0 && static_cast<std::size_t>(index) < list.size()) list[static_cast<std::size_t>(index)].SetCollected();
}

void BattlePassData::AddBuyCount(IAppType type, int count) {
    // The first counter starts at 0 because the loop below finds it and adds the count; starting
    // it at `count` would count the purchase twice.
    if (!m_CountBuyOffers || m_CountBuyOffers->empty()) m_CountBuyOffers = std::vector<CountBuyOffer>{CountBuyOffer{type, 0, 0}};
    for (auto& counter : *m_CountBuyOffers) {
        if (counter.m_InAppType == type) {
            counter.AddCount(count);
            return;
        }
    }
    // Here the loop is already over, so a new type starts with the count itself: a purchase of 2
    // gives 2 and 2.
    m_CountBuyOffers->push_back(CountBuyOffer{type, count, count});
}

int BattlePassData::GetBuyCount(IAppType type) const {
    if (!m_CountBuyOffers) return 0;
    for (const auto& counter : *m_CountBuyOffers)
        if (counter.m_InAppType == type) return counter.m_CurrentCount;
    return 0;
}

void BattlePassData::Reset() {
    m_Points = 0;
    m_LevelStatuses.clear();
    m_PremiumLevelStatuses.clear();
    m_WasShowOpenPremium = false;
    m_InappData.SetDefault();
    // StartPass gives no value from here until SetStartPass is called with a date.
    m_StartPass.reset();
    // The counters stay in the list to keep their totals: 3 in the run and 7 overall become 0 and
    // 7.
    if (m_CountBuyOffers)
        for (auto& counter : *m_CountBuyOffers) counter.ResetCurrentCount();
}
