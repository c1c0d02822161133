/*
 * Takes one store pack from its config to its windows, and from a tap on its card to the reward.
 * OfferInit builds the settings, binds the card and registers the delivery; SetShopData comes
 * after it and queues the pop-up. Buy only asks the store, while the goods arrive through Grant by
 * the registered delivery. The callbacks hold a Ref and test it first, since they may run after
 * the module is gone.
 */
#include "shop/Offers/ShopOfferModule.h"

#include <cctype>
#include <stdexcept>

#include "core/CompositeFormat.h"
#include "core/Hollin/Beans.h"
#include "core/TextLocalizer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "shop/Offers/IOfferWindows.h"
#include "shop/ShopController.h"
#include "shop/StorePurchasesController.h"
#include "platform/services/ISoundPlayer.h"
#include "world/Locations/IInternetChecker.h"
#include "ui/Hud/NoInternetPopup.h"

std::string ShopOfferModule::L(const std::string& key) { return TextLocalizer::Localize(key); }

std::string ShopOfferModule::Format(const std::string& format, std::initializer_list<std::string_view> args) {
    return CompositeFormat::Format(format, args);
}

std::string ShopOfferModule::Upper(std::string text) {
    // toupper is undefined for negative values, hence the cast to unsigned char. It works byte by
    // byte, so in the default C locale letters outside ASCII stay as they are.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

IOfferWindows* ShopOfferModule::Windows() const { return m_Windows.Get(); }

StorePurchasesController* ShopOfferModule::Purchases() const { return m_Purchases.Get(); }

IShopPackCard* ShopOfferModule::Card() const {
    IOfferWindows* windows = Windows();
    return windows ? windows->FindPackCard(m_Type) : nullptr;
}

std::string ShopOfferModule::PriceLabel() const {
    StorePurchasesController* purchases = Purchases();
    return purchases ? purchases->GetPrice(m_Product) : std::string();
}

std::string ShopOfferModule::GetIcon() const { return m_LogoIcon; }

void ShopOfferModule::OfferInit(ISmartOfferStack& stack) {
    m_SmartOfferStack = &stack;
    // The local pointer keeps the config set alive while `config` points into it.
    const auto configs = m_Configs ? m_Configs : OfferInfoWindowConfigs::BuiltIn();
    const OfferInfoWindowConfig* config = configs ? configs->Find(OfferName()) : nullptr;
    if (!config) {
        // Its card still sells the pack through the shop window; it only has no windows.
        if (!m_Refused) engine::Debug::LogError(std::string(OfferName()) + " >> no OfferInfoWindowConfig for this offer: it is refused and shows no window");
        m_Refused = true;
        // Show, ShowSmartOffer and ShowReward each test m_Settings, so clearing it keeps the
        // windows shut even if an earlier OfferInit had built them.
        m_Settings.reset();
        return;
    }
    m_Refused = false;
    m_LogoIcon = config->m_MainDescription.m_LogoIcon;
    engine::Ref<ShopOfferModule> self(this);
    if (IShopPackCard* card = Card())
        card->Init(
            [self] {
                if (self) self->Buy();
            },
            [self] {
                if (self) self->Show();
            });
    // The price label is read into the settings here, so they show the price as it stood at this
    // call.
    m_Settings = ConfigureSettings(*config);
    if (StorePurchasesController* purchases = Purchases())
        purchases->RegisterDelivery(m_Product, [self] {
            // A throw reports that nothing was delivered, as in Grant; a plain return would pass
            // for a delivery.
            if (!self) throw std::runtime_error("the offer is gone");
            self->Grant();
        });
}

// The virtual text methods are called from here, not from the constructor, where a derived class's
// overrides would not yet be in effect.
OverviewSettingsPtr ShopOfferModule::ConfigureSettings(const OfferInfoWindowConfig& c) {
    const MainDescriptionSettings& m = c.m_MainDescription;
    MainDescriptionSettings main(m.m_LogoPrefab, m.m_FonColor, m.m_OutlineColor, MainText(c), AmountText(c), MainShield(c), LogoProcessor());
    std::vector<MainDescriptionSettings> subs;
    // Only the text of a sub-description goes through a virtual method; its amount, shield and
    // logo processor come straight from the config entry.
    for (const MainDescriptionSettings& entry : c.m_SubMainDescriptions)
        subs.emplace_back(entry.m_LogoPrefab, entry.m_FonColor, entry.m_OutlineColor, SubText(entry), entry.m_AmountText, entry.m_ShieldText,
                          entry.m_LogoProcessor);
    engine::Ref<ShopOfferModule> self(this);
    auto buy = [self] {
        if (self) self->Buy();
    };
    // Without a smart offer the pop-up's fields stay empty, even when the config fills them.
    const bool smart = m_HasSmartOffer;
    return std::make_shared<OverviewWindowSettings>(
        std::nullopt, L(c.m_TitleText), c.m_MainIcon, c.m_CloseButtonColor, c.m_TitleRibbonColor, c.m_OutlineTitleTextColor, std::move(main),
        std::move(subs), std::nullopt, Bottom(c), OldPrice(), BottomShield(c), c.m_BottomPanelColor, c.m_GradientColor, c.m_BackPattern, c.m_BackColor,
        buy, PriceLabel(), smart ? c.m_SmartOfferRewardPrefab : std::nullopt, smart ? c.m_DescriptionSmartOfferMainKey : std::nullopt,
        smart ? c.m_DescriptionSmartOfferSubKey : std::nullopt, smart ? SmartTitle() : std::nullopt);
}

void ShopOfferModule::SetShopData(const PackData& data) {
    // The record is kept before the checks, so PackRecord also answers for a pack that is disabled
    // or refused.
    m_PackData = data;
    if (!QueuesSmartOffer() || !data.enable || m_Refused) return;
    engine::Ref<ShopOfferModule> self(this);
    const auto show = [self] {
        if (self) self->ShowSmartOffer();
    };
    // The queue and the banners share one callback. It ends in ShowSmartOffer, which checks the
    // windows and settings again when it runs.
    if (m_SmartOfferStack) m_SmartOfferStack->AddWindowStack(show);
    if (IOfferWindows* windows = Windows())
        for (const std::string& place : BannerPlaces())
            for (IOfferBanner* banner : windows->FindBanners(place)) banner->SetSettings(m_Settings, show);
}

void ShopOfferModule::Show() {
    IOfferWindows* windows = Windows();
    if (!windows || !m_Settings) return engine::Debug::LogError(std::string(OfferName()) + " >> no overview to show");
    windows->ShowOverview(m_Settings);
}

void ShopOfferModule::ShowSmartOffer() {
    IOfferWindows* windows = Windows();
    if (!windows || !m_Settings || !m_HasSmartOffer) return engine::Debug::LogError(std::string(OfferName()) + " >> no smart offer to show");
    windows->ShowSmartOffer(m_Settings);
}

void ShopOfferModule::ShowReward() {
    IOfferWindows* windows = Windows();
    // A missing window is no failure here: Grant has already recorded the pack, and the delivery
    // must still complete.
    if (!windows || !m_Settings) return;
    std::function<void()> onEndShow;
    if (ClearsSmartOfferAfterReward()) {
        engine::Ref<ShopOfferModule> self(this);
        onEndShow = [self] {
            if (!self) return;
            // The windows are looked up again, as the ones found above may be gone by the time the
            // reward closes.
            if (IOfferWindows* w = self->Windows()) w->RemoveSmartOfferFromStack();
        };
    }
    windows->ShowReward(m_Settings, std::move(onEndShow));
}

void ShopOfferModule::Buy() {
    if (m_Purchasing) {
        engine::Debug::LogWarning(std::string(OfferName()) + " >> a purchase of " + ToString(m_Product) + " is already with the store");
        return;
    }
    // With no checker present the test is skipped and the purchase goes on. This and the store
    // check return before m_Purchasing is set, so the player can try again.
    if (auto* internet = Hollin::Beans::Find<IInternetChecker>(); internet && !internet->IsInternetReachable()) {
        NoInternetPopup::ShowPopup();
        return engine::Debug::LogWarning(std::string(OfferName()) + " >> no connection: " + ToString(m_Product) + " is not bought");
    }
    StorePurchasesController* purchases = Purchases();
    if (!purchases) return engine::Debug::LogError(std::string(OfferName()) + " >> no store: " + ToString(m_Product) + " is not bought");
    if (auto* sound = Hollin::Beans::Find<services::ISoundPlayer>()) sound->PlaySoudByType(services::SoundType::shop_purchase);
    // Set before the store is asked: if the outcome came back within the call, setting it
    // afterwards would leave the offer locked.
    m_Purchasing = true;
    if (IShopPackCard* card = Card()) card->SetPurchasing(true);
    engine::Ref<ShopOfferModule> self(this);
    // The outcome is not looked at, because success and failure both just unlock the button; a
    // granted product comes through Grant.
    purchases->Buy(m_Product, [self](services::PurchaseOutcome) {
        if (!self) return;
        self->m_Purchasing = false;
        if (IShopPackCard* card = self->Card()) card->SetPurchasing(false);
    });
}

void ShopOfferModule::Grant() {
    ShopController* shop = ShopController::Instance();
    if (!shop) throw std::runtime_error("no shop controller");
    // The shop records the pack first, so the copy taken next already holds the purchase. When the
    // shop has no record, the earlier copy stays.
    shop->ListenInappBought(m_Type);
    if (PackData* record = shop->GetPackData(m_Type)) m_PackData = *record;
    ShowReward();
}
