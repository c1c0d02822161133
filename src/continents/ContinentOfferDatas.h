#pragma once
// The save record of the gem offers: one entry per offer (the three gem packs, then the daily
// delivery) with how often it was granted and when, and the delivery's collections.
#include <optional>
#include <vector>

#include "core/Timer/SerializedDateTime.h"
#include "core/Timer/TimeMaster.h"
#include "data/Data.h"

class ContinentOfferData final : public Data {
public:
    ContinentOfferData() { SetDefault(); }
    Data& SetDefault() override {
        m_BuyCount = 0;
        m_LastBuyDate = SerializedDateTime(ZeroDate());
        m_CountCollected = 0;
        m_LastCollected = SerializedDateTime(ZeroDate());
        m_GrantedManagers.clear();
        return *this;
    }

    int BuyCount() const { return m_BuyCount; }
    DateTime LastBuyDate() const { return m_LastBuyDate.Data(); }
    int CountCollected() const { return m_CountCollected; }
    DateTime LastCollected() const { return m_LastCollected.Data(); }
    void AddBuyCount() { ++m_BuyCount; }
    void AddCountCollected() { ++m_CountCollected; }
    void SetCountCollected(int count) { m_CountCollected = count; }
    void SetLastBuyDate(std::optional<DateTime> date = std::nullopt) { m_LastBuyDate.SetData(date ? *date : Utils::Timer::TimeMaster::Now()); }
    void SetLastCollected(std::optional<DateTime> date = std::nullopt) { m_LastCollected.SetData(date ? *date : Utils::Timer::TimeMaster::Now()); }
    void Reset() {
        m_BuyCount = 0;
        m_CountCollected = 0;
    }

    int m_BuyCount = 0;
    SerializedDateTime m_LastBuyDate;
    int m_CountCollected = 0;
    SerializedDateTime m_LastCollected;
    // The super managers this offer's last grant added to a collection that lacked them: what
    // the end of a delivery takes back, and nothing else.
    std::vector<int> m_GrantedManagers;

    DATA_RECORD(ContinentOfferData, "ContinentOfferData", m_BuyCount, m_LastBuyDate, m_CountCollected, m_LastCollected, m_GrantedManagers)
};

class ContinentOfferDatas final : public Data {
public:
    static constexpr int m_MaxContinentOffer = 4;

    ContinentOfferDatas() { SetDefault(); }
    Data& SetDefault() override {
        m_ContinentOfferData.assign(m_MaxContinentOffer, ContinentOfferData());
        return *this;
    }

    std::vector<ContinentOfferData> m_ContinentOfferData;

    DATA_RECORD(ContinentOfferDatas, "ContinentOfferDatas", m_ContinentOfferData)
};
REGISTER_DATA_RECORD(ContinentOfferDatas);
