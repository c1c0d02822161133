/*
 * Arranges the offer modules in families over ShopOfferModule: a middle class holds the constants
 * and overrides its members share, and the final classes pass the pack type, purchase type and a
 * flag to the base and give their name. The base's virtual hooks are the only points of variation,
 * so a hook that is not overridden keeps the common behaviour. The registrations at the end make
 * the final classes known to Hollin by interface.
 */
#pragma once
// The eight offers of the shop's store packs: two daily deliveries, two location offers, the
// super offer and the three permanent income doublers. Each says only where its window texts
// differ from the plain ones; ShopOfferModule does the rest.
#include "core/Hollin/ClassInfo.h"
#include "shop/Offers/IOfferBanner.h"
#include "shop/Offers/ShopOfferModule.h"

// Common part of the deliveries. The daily amount comes from the pack's card, so the final classes
// need no amounts of their own.
class DeliveryShopOfferModule : public ShopOfferModule {
public:
    // Only multiplies the daily reward for the logo. ShopController adds DeliveryPeeks collections
    // on a purchase, so the two must be changed together or the logo promises another total than
    // the player can collect.
    static constexpr int m_CountDays = 30;
    // Text for a placeholder, not an amount that is granted: the rewards come from the
    // OfferConfig, so a change there has to be repeated here.
    static constexpr const char* m_SupercashCount = "300";

protected:
    using ShopOfferModule::ShopOfferModule;
    std::string MainText(const OfferInfoWindowConfig& c) override;
    std::shared_ptr<ILogoProcessor> LogoProcessor() override;
    // Passes the supercash count for whatever entry it gets, without looking at the key as the
    // location offers do.
    std::string SubText(const MainDescriptionSettings& entry) override;

private:
    int DailyAmount();
};

// The delivery that goes on sale first, once the mine condition in ShopController is met.
class Delivery1ShopOfferModule final : public DeliveryShopOfferModule {
public:
    Delivery1ShopOfferModule() : DeliveryShopOfferModule(ShopPackType::Delivery1, IAppType::EveryDayDelivery0, false) {}
    const char* OfferName() const override { return "Delivery1ShopOfferModule"; }
};

// Takes over when the first delivery's period is over and it has no collections left to keep it.
class Delivery2ShopOfferModule final : public DeliveryShopOfferModule {
public:
    Delivery2ShopOfferModule() : DeliveryShopOfferModule(ShopPackType::Delivery2, IAppType::EveryDayDelivery1, false) {}
    const char* OfferName() const override { return "Delivery2ShopOfferModule"; }
};

// The offers of the second and third location of the first island.
class LocationShopOfferModule : public ShopOfferModule {
public:
    // The two ends of the booster's range, handed to the main text as first and second argument;
    // the order matters to the localized sentence.
    static constexpr const char* m_SuperBoosterMinValue = "x2";
    static constexpr const char* m_SuperBoosterMaxValue = "x100";
    // Both the localization key and the value SubText compares with, so it must equal the key in
    // the window config exactly; otherwise the entry is shown without its amount.
    static constexpr const char* m_SupercashLocalize = "supercash";
    static constexpr const char* m_SupercashCount = "3500";
    static constexpr const char* m_LocalizKeyCoin = "reward/instant_coin";
    // In seconds: 259200 / 3600 = 72 hours in the text.
    static constexpr float m_LocalizKeyCoinTime = 259200;
    // Goes to PriceGenerator for the old price. The 60% on the shield is a separate literal in
    // m_TextToAdd, so changing one leaves the other as it was.
    static constexpr int m_IncreaseAmount = 60;
    // The leading line break puts the percentage below the localized shield text.
    static constexpr const char* m_TextToAdd = "\r\n<size=60px>60%</size>";
    static constexpr const char* m_TitleShowSmartOfferKey = "offer_booster_all_newmine_popup_head";

protected:
    using ShopOfferModule::ShopOfferModule;
    std::string MainText(const OfferInfoWindowConfig& c) override;
    // Handed on without L: the config's amount text is used as written there, not as a key.
    std::optional<std::string> AmountText(const OfferInfoWindowConfig& c) override { return c.m_MainDescription.m_AmountText; }
    std::string SubText(const MainDescriptionSettings& entry) override;
    std::optional<std::string> OldPrice() override;
    std::optional<std::string> BottomShield(const OfferInfoWindowConfig& c) override;
    // The same title for both locations, taken from a constant and not from the window config.
    std::optional<std::string> SmartTitle() override { return L(m_TitleShowSmartOfferKey); }
};

class Location2ShopOfferModule final : public LocationShopOfferModule {
public:
    Location2ShopOfferModule() : LocationShopOfferModule(ShopPackType::LocationOffer2, IAppType::LocationInap2, true) {}
    const char* OfferName() const override { return "Location2ShopOfferModule"; }
};

class Location3ShopOfferModule final : public LocationShopOfferModule {
public:
    Location3ShopOfferModule() : LocationShopOfferModule(ShopPackType::LocationOffer3, IAppType::LocationInap3, true) {}
    const char* OfferName() const override { return "Location3ShopOfferModule"; }
};

// Follows the text rules of the location offers with its own amounts, but does not derive from
// LocationShopOfferModule: a change to SubText or OldPrice there has to be made here as well.
class SuperShopOfferModule final : public ShopOfferModule {
public:
    static constexpr const char* m_BoosterValue = "x50";
    // In seconds: 432000 / 3600 = 120 hours, the booster's duration in the main text.
    static constexpr float m_BoosterValueTime = 432000;
    static constexpr const char* m_SupercashLocalize = "supercash";
    static constexpr const char* m_SupercashCount = "15000";
    static constexpr const char* m_LocalizKeyCoin = "reward/instant_coin";
    // In seconds: 604800 / 3600 = 168 hours, used for the coin entry in SubText.
    static constexpr float m_LocalizKeyCoinTime = 604800;
    static constexpr int m_IncreaseAmount = 60;
    // Unlike the location offers' suffix this is a format string: with m_BuildShieldValue as {0}
    // the line ends in X2!.
    static constexpr const char* m_TextToAdd = "\r\n<size=60px>X{0}!";
    static constexpr const char* m_BuildShieldValue = "2";

    SuperShopOfferModule() : ShopOfferModule(ShopPackType::SuperOffer1, IAppType::MegaInap0, false) {}
    const char* OfferName() const override { return "SuperShopOfferModule"; }

protected:
    std::string MainText(const OfferInfoWindowConfig& c) override;
    std::optional<std::string> AmountText(const OfferInfoWindowConfig& c) override { return c.m_MainDescription.m_AmountText; }
    std::string SubText(const MainDescriptionSettings& entry) override;
    std::optional<std::string> OldPrice() override;
    std::optional<std::string> BottomShield(const OfferInfoWindowConfig& c) override;
};

// The permanent income doublers: on sale until bought, their pop-up queued at every start.
class X2ShopOfferModule : public ShopOfferModule {
public:
    static constexpr const char* m_SupercashLocalize = "supercash";
    static constexpr const char* m_SupercashCount = "300";

protected:
    using ShopOfferModule::ShopOfferModule;
    std::optional<std::string> MainShield(const OfferInfoWindowConfig& c) override;
    std::string SubText(const MainDescriptionSettings& entry) override;
    std::optional<BottomDescriptionSettings> Bottom(const OfferInfoWindowConfig& c) override;
    bool QueuesSmartOffer() const override { return true; }
};

class x2ActiveShopOfferModule final : public X2ShopOfferModule {
public:
    x2ActiveShopOfferModule() : X2ShopOfferModule(ShopPackType::x2Active, IAppType::ActiveX2Forefer, true) {}
    const char* OfferName() const override { return "x2ActiveShopOfferModule"; }
};

class x2PassiveShopOfferModule final : public X2ShopOfferModule {
public:
    x2PassiveShopOfferModule() : X2ShopOfferModule(ShopPackType::x2Passive, IAppType::PassiveX2Forefer, true) {}
    const char* OfferName() const override { return "x2PassiveShopOfferModule"; }

protected:
    // The offline income's banner.
    std::vector<std::string> BannerPlaces() const override { return {OfferBannerPlaces::CollectMoney}; }
};

// Stands for both single doublers: its purchase takes all three off sale and makes both
// x2ActiveFlag and x2PassiveFlag true in ShopController, while buying a single one takes this pack
// off sale.
class x2AllShopOfferModule final : public X2ShopOfferModule {
public:
    // Added to the shield text after localization, so translations must not contain the percentage
    // themselves.
    static constexpr const char* m_TextInterest = "\r\n<size=82px>60%</size>";
    x2AllShopOfferModule() : X2ShopOfferModule(ShopPackType::x2All, IAppType::AllX2Forefer, true) {}
    const char* OfferName() const override { return "x2AllShopOfferModule"; }

protected:
    std::optional<std::string> MainShield(const OfferInfoWindowConfig& c) override;
    // Drops the supercash case of X2ShopOfferModule, so no amount is put into an entry here.
    std::string SubText(const MainDescriptionSettings& entry) override { return L(entry.m_DescriptionText); }
    // The boosters window's banner and the active boost pop-up's.
    std::vector<std::string> BannerPlaces() const override { return {OfferBannerPlaces::Boosters, OfferBannerPlaces::ActiveBoostPopup}; }
};

// The modules registered under IShopOfferModule alone are those whose constructor passes false as
// the third argument; the ones that pass true are registered under IOldShopOfferModule too.
HOLLIN_CLASS(Delivery1ShopOfferModule, .MonoController().Implements<IShopOfferModule>());
HOLLIN_CLASS(Delivery2ShopOfferModule, .MonoController().Implements<IShopOfferModule>());
HOLLIN_CLASS(SuperShopOfferModule, .MonoController().Implements<IShopOfferModule>());
HOLLIN_CLASS(Location2ShopOfferModule, .MonoController().Implements<IShopOfferModule, IOldShopOfferModule>());
HOLLIN_CLASS(Location3ShopOfferModule, .MonoController().Implements<IShopOfferModule, IOldShopOfferModule>());
HOLLIN_CLASS(x2ActiveShopOfferModule, .MonoController().Implements<IShopOfferModule, IOldShopOfferModule>());
HOLLIN_CLASS(x2PassiveShopOfferModule, .MonoController().Implements<IShopOfferModule, IOldShopOfferModule>());
HOLLIN_CLASS(x2AllShopOfferModule, .MonoController().Implements<IShopOfferModule, IOldShopOfferModule>());
