/*
 * Supplies the texts, old prices, shields and logos by which the store packs' windows differ from
 * the common module. Each text override takes a key from the OfferInfoWindowConfig, resolves it
 * through L and, where the text has placeholders, fills them through Format with constants of its
 * class or with the reward on the delivery's card. SubText handles one description entry at a
 * time, and most versions choose the arguments by comparing the entry's key with known ones.
 * Nothing is stored between calls.
 */
#include "shop/Offers/ShopOfferModules.h"

#include "core/TextLib.h"
#include "platform/engine/Log.h"
#include "shop/Offers/DeliveryLogoProcessor.h"
#include "shop/Offers/IOfferBanner.h"
#include "shop/Offers/IShopPackCard.h"
#include "shop/Offers/PriceGenerator.h"
#include "shop/StorePurchasesController.h"

namespace {
std::string ShortHours(float seconds) { return TextLib::ToHoursTime(seconds, true); }
}  // namespace

// ---- deliveries ----

int DeliveryShopOfferModule::DailyAmount() {
    // A missing card, or one that is not daily, logs an error and yields 0, so MainText still has
    // a number to format.
    IShopPackCard* card = Card();
    if (card && card->IsDaily()) return card->RewardAmout();
    engine::Debug::LogError(std::string(OfferName()) + " >> m_ShopPack don't deliveryLogoProcessor");
    return 0;
}

std::string DeliveryShopOfferModule::MainText(const OfferInfoWindowConfig& c) {
    return Format(L(c.m_MainDescription.m_DescriptionText), {std::to_string(DailyAmount())});
}

std::shared_ptr<ILogoProcessor> DeliveryShopOfferModule::LogoProcessor() {
    IShopPackCard* card = Card();
    // Tests the card itself instead of calling DailyAmount, so an unsuitable card gives no logo
    // and no error in the log.
    if (!card || !card->IsDaily()) return nullptr;
    // The logo shows the whole run's total: a daily reward of 100 becomes 100 * 30 = 3000.
    return std::make_shared<DeliveryLogoProcessor>(std::to_string(card->RewardAmout() * m_CountDays));
}

std::string DeliveryShopOfferModule::SubText(const MainDescriptionSettings& entry) { return Format(L(entry.m_DescriptionText), {m_SupercashCount}); }

// ---- location offers ----

std::string LocationShopOfferModule::MainText(const OfferInfoWindowConfig& c) {
    return Format(L(c.m_MainDescription.m_DescriptionText), {m_SuperBoosterMinValue, m_SuperBoosterMaxValue});
}

std::string LocationShopOfferModule::SubText(const MainDescriptionSettings& entry) {
    // An entry whose key equals neither constant is localized without arguments.
    if (entry.m_DescriptionText == m_SupercashLocalize) return Format(L(m_SupercashLocalize), {m_SupercashCount});
    if (entry.m_DescriptionText == m_LocalizKeyCoin) return Format(L(m_LocalizKeyCoin), {ShortHours(m_LocalizKeyCoinTime)});
    return L(entry.m_DescriptionText);
}

std::optional<std::string> LocationShopOfferModule::OldPrice() { return PriceGenerator::GenerateIncreasePrice(PriceLabel(), m_IncreaseAmount); }

std::optional<std::string> LocationShopOfferModule::BottomShield(const OfferInfoWindowConfig& c) {
    // A config without a shield text does not suppress the shield: m_TextToAdd follows in either
    // case.
    return L(c.m_BottomShieldText.value_or(std::string())) + m_TextToAdd;
}

// ---- the super offer ----

std::string SuperShopOfferModule::MainText(const OfferInfoWindowConfig& c) {
    // Two arguments in this order: the multiplier, then 432000 seconds as 120 hours.
    return Format(L(c.m_MainDescription.m_DescriptionText), {m_BoosterValue, ShortHours(m_BoosterValueTime)});
}

std::string SuperShopOfferModule::SubText(const MainDescriptionSettings& entry) {
    if (entry.m_DescriptionText == m_SupercashLocalize) return Format(L(m_SupercashLocalize), {m_SupercashCount});
    if (entry.m_DescriptionText == m_LocalizKeyCoin) return Format(L(m_LocalizKeyCoin), {ShortHours(m_LocalizKeyCoinTime)});
    return L(entry.m_DescriptionText);
}

std::optional<std::string> SuperShopOfferModule::OldPrice() { return PriceGenerator::GenerateIncreasePrice(PriceLabel(), m_IncreaseAmount); }

std::optional<std::string> SuperShopOfferModule::BottomShield(const OfferInfoWindowConfig& c) {
    // The placeholder is filled before the parts are joined, so braces in the localized text are
    // not taken for placeholders here.
    return Upper(L(c.m_BottomShieldText.value_or(std::string())) + Format(m_TextToAdd, {m_BuildShieldValue}));
}

// ---- the doublers ----

std::optional<std::string> X2ShopOfferModule::MainShield(const OfferInfoWindowConfig& c) {
    return Upper(L(c.m_MainDescription.m_ShieldText.value_or(std::string())));
}

std::string X2ShopOfferModule::SubText(const MainDescriptionSettings& entry) {
    if (entry.m_DescriptionText == m_SupercashLocalize) return Format(L(m_SupercashLocalize), {m_SupercashCount});
    return L(entry.m_DescriptionText);
}

std::optional<BottomDescriptionSettings> X2ShopOfferModule::Bottom(const OfferInfoWindowConfig& c) {
    // Without a configured bottom description the block is still returned, built from an empty
    // key.
    const std::string key = c.m_BottomDescription ? c.m_BottomDescription->m_DescriptionText : std::string();
    return BottomDescriptionSettings{{0, 0, 0, 1}, L(key)};
}

// Unlike the base version this one leaves out Upper, so the localized text keeps its case.
std::optional<std::string> x2AllShopOfferModule::MainShield(const OfferInfoWindowConfig& c) {
    return L(c.m_MainDescription.m_ShieldText.value_or(std::string())) + m_TextInterest;
}
