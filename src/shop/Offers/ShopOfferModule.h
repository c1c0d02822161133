#pragma once
// What every shop offer module does: it presents one store pack of the shop as an offer.
// At start it binds the pack's shop card (buy, info), builds the settings of the pack's
// windows once from the pack's OfferInfoWindowConfig, and takes the store's grants of its
// product: the shop controller records the pack and applies it, then the reward window shows.
// The pack's timing and saved state stay the shop controller's. Each of the eight offers is a
// class of its own (ShopOfferModules.h) that says only where its texts differ.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Controllers/ControllerOld.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "shop/Offers/IOfferWindows.h"
#include "shop/Offers/IShopOfferModule.h"
#include "shop/Offers/OfferInfoWindowConfig.h"
#include "shop/Offers/OverviewWindowSettings.h"
#include "shop/StorePurchasesController.h"
#include "world/Rewards/IAppType.h"

class IShopPackCard;

class ShopOfferModule : public ControllerOld, public Hollin::Injectable, public IOldShopOfferModule {
public:
    // In place of the shipped asset (tests).
    std::shared_ptr<const OfferInfoWindowConfigs> m_Configs;

    void OfferInit(ISmartOfferStack& stack) override;
    ShopPackType GetShopPackType() const override { return m_Type; }
    void SetShopData(const PackData& data) override;

    // The overview window.
    void Show();
    // The compact pop-up (offers that have one).
    void ShowSmartOffer();
    void ShowReward();
    // Asks the store for the product; one purchase at a time.
    void Buy();
    // The store granted the product: the shop records and applies the pack, then the reward
    // window shows. Throws when there is no shop to record it, so the store keeps the purchase.
    void Grant();

    IAppType Product() const { return m_Product; }
    // The settings of every window of this offer; none before OfferInit, or when refused.
    const OverviewSettingsPtr& Settings() const { return m_Settings; }
    // The offer has no config of its own: it shows no window, pop-up or banner.
    bool Refused() const { return m_Refused; }
    bool HasSmartOffer() const { return m_HasSmartOffer; }
    bool Purchasing() const { return m_Purchasing; }
    const std::optional<PackData>& PackRecord() const { return m_PackData; }
    // The logo icon of the main description (the doublers' reward icon in the shop).
    std::string GetIcon() const;
    // The name its config is listed under: the module's class name.
    virtual const char* OfferName() const = 0;

protected:
    ShopOfferModule(ShopPackType type, IAppType product, bool hasSmartOffer) : m_Type(type), m_Product(product), m_HasSmartOffer(hasSmartOffer) {}

    // Where the modules differ (the defaults are the plain ones).
    virtual std::string MainText(const OfferInfoWindowConfig& c) { return L(c.m_MainDescription.m_DescriptionText); }
    virtual std::optional<std::string> AmountText(const OfferInfoWindowConfig&) { return std::nullopt; }
    virtual std::optional<std::string> MainShield(const OfferInfoWindowConfig&) { return std::nullopt; }
    virtual std::shared_ptr<ILogoProcessor> LogoProcessor() { return nullptr; }
    virtual std::string SubText(const MainDescriptionSettings& entry) { return L(entry.m_DescriptionText); }
    virtual std::optional<BottomDescriptionSettings> Bottom(const OfferInfoWindowConfig&) { return std::nullopt; }
    virtual std::optional<std::string> OldPrice() { return std::nullopt; }
    virtual std::optional<std::string> BottomShield(const OfferInfoWindowConfig&) { return std::nullopt; }
    virtual std::optional<std::string> SmartTitle() { return std::nullopt; }
    // The doublers queue their pop-up while on sale and fill these banners.
    virtual bool QueuesSmartOffer() const { return false; }
    virtual std::vector<std::string> BannerPlaces() const { return {}; }
    // An offer bought from its pop-up takes the pop-up off the window stack once the reward has
    // shown, so that it does not come back when the reward window closes.
    virtual bool ClearsSmartOfferAfterReward() const { return m_HasSmartOffer; }

    static std::string L(const std::string& key);
    static std::string Format(const std::string& format, std::initializer_list<std::string_view> args);
    static std::string Upper(std::string text);
    std::string PriceLabel() const;
    IShopPackCard* Card() const;
    IOfferWindows* Windows() const;
    StorePurchasesController* Purchases() const;

private:
    OverviewSettingsPtr ConfigureSettings(const OfferInfoWindowConfig& c);

    ShopPackType m_Type;
    IAppType m_Product;
    bool m_HasSmartOffer;
    bool m_Refused = false;
    bool m_Purchasing = false;
    OverviewSettingsPtr m_Settings;
    std::optional<PackData> m_PackData;
    ISmartOfferStack* m_SmartOfferStack = nullptr;
    std::string m_LogoIcon;
    // The scene's offer windows and store; without them the offer shows and sells nothing.
    Hollin::InjectOptional<IOfferWindows> m_Windows{this};
    Hollin::InjectOptional<StorePurchasesController> m_Purchases{this};
};
