#include "ads/NoAds/NoAdsShopOfferModule.h"

#include <stdexcept>

#include "ads/NoAds/NoAdsConfig.h"
#include "ads/NoAds/NoAdsDataController.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Log.h"
#include "shop/ShopController.h"
#include "shop/StorePurchasesController.h"
#include "tutorial/Tutorial/HardTutorialController.h"

void NoAdsShopOfferModule::Init(NoAdsDataController* dataController, const NoAdsConfig& config, const NoAdsConstants&) {
    m_DataController = dataController;
    m_AvailableInShop = config.AvailableOfferInShop();
    m_Initialised = true;
}

void NoAdsShopOfferModule::OfferInit(ISmartOfferStack& stack) {
    ShopOfferModule::OfferInit(stack);
    // The store's grant keeps the product owned, then the shop records the pack (and gives its
    // gems) and the reward window shows.
    engine::Ref<NoAdsShopOfferModule> self(this);
    if (StorePurchasesController* purchases = Purchases())
        purchases->RegisterDelivery(Product(), [self] {
            if (!self) throw std::runtime_error("the no-ads offer is gone");
            if (self->m_DataController) self->m_DataController->SetWasBought();
            else engine::Debug::LogError("NoAds >> no no-ads record: the product is not kept");
            self->Grant();
        });
    // The shop may have shown the card from its record before the no-ads state was known.
    if (m_Initialised) UpdateState();
}

std::string NoAdsShopOfferModule::SubText(const MainDescriptionSettings& entry) {
    const std::string text = L(entry.m_DescriptionText);
    if (entry.m_DescriptionText == m_SupercashLocalize) return Format(text, {m_SupercashCount});
    return Format(text, {"10", "1"});
}

bool NoAdsShopOfferModule::Owned() const { return m_DataController && m_DataController->WasBought(); }

bool NoAdsShopOfferModule::BlockCompleted() const {
    if (m_TargetBlock.empty()) return true;
    const auto* tutorial = m_HardTutorialController.Get();
    // Without a tutorial in the scene there is nothing to wait for.
    return !tutorial || tutorial->IsTutorialBlockCompleted(m_TargetBlock);
}

void NoAdsShopOfferModule::UpdateState() {
    m_BlockCompleted = {};
    if (!m_AvailableInShop) {
        engine::Debug::Log("NoAds >> noAds offer is not available in shop");
        return SetCard(false);
    }
    if (Owned()) {
        engine::Debug::Log("NoAds >> noAds offer was bought, set inactive shop offer");
        return SetCard(false);
    }
    if (BlockCompleted()) {
        engine::Debug::Log("NoAds >> activate noads offer");
        return SetCard(true);
    }
    engine::Debug::Log("NoAds >> noads offer wait complete tutorial");
    SetCard(false);
    if (auto* tutorial = m_HardTutorialController.Get()) {
        engine::Ref<NoAdsShopOfferModule> self(this);
        m_BlockCompleted = tutorial->OnBlockCompleted.Subscribe([self](const std::string&) {
            if (!self || !self->BlockCompleted()) return;
            self->m_BlockCompleted = {};
            self->SetCard(!self->Owned());
        });
    }
}

void NoAdsShopOfferModule::SetCard(bool shown) {
    m_CardShown = shown;
    // The card follows its pack's record, as every pack card of the shop does.
    ShopController* shop = ShopController::Instance();
    PackData* pack = shop ? shop->GetPackData(ShopPackType::NoAds) : nullptr;
    if (!pack) return;
    if (pack->enable == shown) return;
    pack->enable = shown;
    shop->OnPacksChanged().Invoke();
}

void NoAdsShopOfferModule::OnDestroy() { m_BlockCompleted = {}; }
