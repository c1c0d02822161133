#pragma once
// The save records of the special offers: the dragon offer with the daily fragment packs,
// the elemental offer, and the worker skin offer.
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Timer/RefTimer.h"
#include "data/Data.h"
#include "world/Rewards/OfferPanelConfig.h"
#include "data/JsonOptional.h"
#include "world/Rewards/IAppType.h"

class SuperManagersFragmentsOfferData final : public Data {
public:
    // The dragon offer's 72 hours have been started.
    bool m_OffersShowed = false;
    bool m_IsDragonBuy = false;
    // Kept for older files; the running timers live with the named timers.
    std::optional<RefTimer> m_SpecialOffersTimer;
    std::optional<RefTimer> m_FragmentsOffersTimer;
    // The small pack of the current rotation was granted.
    bool m_SmallOfferBuy = false;
    bool m_IsShowShopOffers = false;
    bool m_BigOfferBuy = false;
    // The rotation's entry in both pack lists.
    int m_IndexShopOffers = 0;

    SuperManagersFragmentsOfferData() { SetDefault(); }
    Data& SetDefault() override { return *this; }

    bool IsOffersShowed() const { return m_OffersShowed; }
    bool IsDragonBuy() const { return m_IsDragonBuy; }
    bool IsShowShopOffers() const { return m_IsShowShopOffers; }
    int IndexShopOffers() const { return m_IndexShopOffers; }
    bool IsSmallBuy() const { return m_SmallOfferBuy; }
    bool IsBigOfferBuy() const { return m_BigOfferBuy; }
    void SetIsOffersShowed(bool value) { m_OffersShowed = value; }
    void SetIsDragonBuy(bool value) { m_IsDragonBuy = value; }
    void SetIsSmallOfferBuy(bool value) { m_SmallOfferBuy = value; }
    void SetIsBigOfferBuy(bool value) { m_BigOfferBuy = value; }
    void SetIsShowShopOffers(bool value) { m_IsShowShopOffers = value; }
    void SetIndex(int value) { m_IndexShopOffers = value; }

    DATA_RECORD(SuperManagersFragmentsOfferData, "SuperManagersFragmentsOfferData", m_OffersShowed, m_IsDragonBuy, m_SpecialOffersTimer,
                m_FragmentsOffersTimer, m_SmallOfferBuy, m_IsShowShopOffers, m_BigOfferBuy, m_IndexShopOffers)
};
REGISTER_DATA_RECORD(SuperManagersFragmentsOfferData);


// The purchase list of the elemental offer: big, medium, small, then the set of all three.
struct ElementalsOfferBuyConfig {
    std::vector<OfferPanelConfig> m_OfferPanelConfigs;

    static ElementalsOfferBuyConfig Default() {
        return {{{IAppType::CaeruleusOffer, false}, {IAppType::ViridisOffer, false}, {IAppType::RuberOffer, false}, {IAppType::SetElementals, false}}};
    }
    // The first entry of that product; null when the list has none.
    OfferPanelConfig* Find(IAppType product) {
        for (OfferPanelConfig& entry : m_OfferPanelConfigs)
            if (entry.AppType == product) return &entry;
        return nullptr;
    }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ElementalsOfferBuyConfig, m_OfferPanelConfigs)

class ElementalsOfferBuyData final : public Data {
public:
    bool m_OffersShowed = false;
    // Everything was bought: the offer is over.
    bool m_IsBuyAllPanel = false;
    std::optional<RefTimer> m_SpecialOffersTimer;
    ElementalsOfferBuyConfig m_Config;

    ElementalsOfferBuyData() { SetDefault(); }
    Data& SetDefault() override {
        m_Config = ElementalsOfferBuyConfig::Default();
        return *this;
    }
    const char* ParametersType() const { return "ElementalsOfferBuyConfig"; }
    ElementalsOfferBuyConfig& Config() { return m_Config; }

    DATA_RECORD(ElementalsOfferBuyData, "ElementalsOfferBuyData", m_OffersShowed, m_IsBuyAllPanel, m_SpecialOffersTimer, m_Config)
};
REGISTER_DATA_RECORD(ElementalsOfferBuyData);

class SkinOfferData final : public Data {
public:
    // The offer window was spawned once: the offer has started.
    bool m_IsShowed = false;
    bool m_IsOfferEnd = false;

    SkinOfferData() { SetDefault(); }
    Data& SetDefault() override { return *this; }
    bool IsShowed() const { return m_IsShowed; }
    bool IsOfferEnd() const { return m_IsOfferEnd; }
    void SetIsShowed(bool value) { m_IsShowed = value; }
    void SetIsOfferEnd(bool value) { m_IsOfferEnd = value; }

    DATA_RECORD(SkinOfferData, "SkinOfferData", m_IsShowed, m_IsOfferEnd)
};
REGISTER_DATA_RECORD(SkinOfferData);
