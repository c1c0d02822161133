/*
 * Sells store products and turns each purchase the store hands over into a grant. Start finds the
 * store and the shop, fills the table of deliveries by product type, then registers Deliver as the
 * store's handler. Buy only asks the store to purchase; the grant itself happens in Deliver, which
 * is driven by the store and not by Buy's callback. Deliver checks the transaction id against the
 * shop's save record, runs the delivery, records the id, saves, and only then tells the store that
 * the purchase is finished.
 */
#include "shop/StorePurchasesController.h"

#include <exception>

#include "core/Hollin/Beans.h"
#include "platform/engine/Log.h"
#include "shop/BigHCIappConfig.h"
#include "shop/PriceTextParser.h"
#include "shop/ShopController.h"
#include "core/TextLocalizer.h"
#include "ui/Hud/MessageToast.h"
#include "ui/Windows/Window.h"
#include "ui/Windows/WindowController.h"
#include "world/Rewards/GrantsJournal.h"
#include "world/Rewards/RewardMaster.h"

namespace {
constexpr const char* kPurchasesPrefix = "StorePurchasesController >> ";

// The products whose purchase is one of the shop controller's packs.
constexpr std::pair<IAppType, ShopPackType> kShopPacks[] = {
    {IAppType::ActiveX2Forefer, ShopPackType::x2Active},   {IAppType::PassiveX2Forefer, ShopPackType::x2Passive},
    {IAppType::AllX2Forefer, ShopPackType::x2All},         {IAppType::EveryDayDelivery0, ShopPackType::Delivery1},
    {IAppType::EveryDayDelivery1, ShopPackType::Delivery2}, {IAppType::MegaInap0, ShopPackType::SuperOffer1},
    {IAppType::LocationInap2, ShopPackType::LocationOffer2}, {IAppType::LocationInap3, ShopPackType::LocationOffer3},
};
}  // namespace

MasterFSM::OperationStatus StorePurchasesController::Initing() {
    Start();
    return MasterFSM::kDone;
}

const IAppsConfig& StorePurchasesController::Catalogue() const { return m_Catalogue ? *m_Catalogue : IAppsConfig::Instance(); }

void StorePurchasesController::Start() {
    if (!m_Store) m_Store = Hollin::Beans::Find<services::IStorePurchases>();
    if (!m_Shop) m_Shop = ShopController::Instance();
    // Without m_Data this yields false, which Deliver treats as a failed save, so the purchase is
    // left unfinished.
    if (!m_SaveNow)
        m_SaveNow = [this] { return m_Data && m_Data->SaveAll(); };
    // Must come before SetDeliveryHandler: a purchase handed over as soon as the handler is set
    // needs its entry in the table.
    RegisterShopDeliveries();
    if (!m_Store) {
        engine::Debug::LogError(std::string(kPurchasesPrefix) + "no store: nothing can be bought");
        return;
    }
    m_Store->SetDeliveryHandler([this](const services::StorePurchase& purchase) { Deliver(purchase); });
}

void StorePurchasesController::OnDestroy() {
    // The handler captures this, so it is cleared before the object goes. The store is looked up
    // again and touched only if it is still the registered one.
    if (m_Store && Hollin::Beans::Find<services::IStorePurchases>() == m_Store) m_Store->SetDeliveryHandler({});
}

void StorePurchasesController::RegisterShopDeliveries() {
    // Entries already in the table win, so a delivery set before Start is kept and a repeated
    // Start replaces nothing. Shop packs go in first, so a product that is also in the hard
    // currency list below stays a pack.
    for (const auto& [product, pack] : kShopPacks)
        if (!m_Deliveries.contains(product))
            m_Deliveries[product] = [this, pack] {
                if (m_Shop) m_Shop->ListenInappBought(pack);
                else throw std::runtime_error("no shop controller");
            };
    const auto packs = BigHCIappConfig::LoadBuiltIn();
    for (const HCIappConfig& config : packs->configs) {
        if (m_Deliveries.contains(config.iappType)) continue;
        const int amount = static_cast<int>(config.hc_amount);
        // The amount is captured by value because packs, which owns the configs, is gone once this
        // method returns.
        m_Deliveries[config.iappType] = [amount] {
            auto* master = RewardMaster::Instance();
            if (!master) throw std::runtime_error("no reward master");
            master->AddReward(RewardRef(::RewardType::MoneyHard, 0), amount, true);
        };
    }
}

services::IStorePurchases::Callback StorePurchasesController::Told(services::IStorePurchases::Callback done) {
    WindowController* windows = WindowController::Instance();
    // The window in front when the purchase starts, compared below with the one in front when it
    // ends.
    engine::Ref<Window> front(windows ? windows->ActiveWindow() : nullptr);
    return [done = std::move(done), front](services::PurchaseOutcome outcome) {
        // The caller hears the outcome first, so a window it opens here already counts in the
        // check for the Granted message.
        if (done) done(outcome);
        switch (outcome) {
        case services::PurchaseOutcome::Failed:
            MessageToast::ShowText(TextLocalizer::Localize("Store_PurchaseFailed"));
            break;
        case services::PurchaseOutcome::Granted: {
            // A grant that opened a window of its own (an offer's reward window) says it there.
            WindowController* now = WindowController::Instance();
            Window* top = now ? now->ActiveWindow() : nullptr;
            // Example: bought from the shop window, a grant that leaves that window in front, or
            // no window at all, shows the toast; one that put a reward window on top does not.
            if (!top || top == front.Get()) MessageToast::ShowText(TextLocalizer::Localize("Store_PurchaseDone"));
            break;
        }
        case services::PurchaseOutcome::Cancelled:
            // The player's own choice on the store's sheet: nothing to tell.
            break;
        }
    };
}

void StorePurchasesController::Buy(IAppType product, services::IStorePurchases::Callback done) {
    // Wrapped before the checks, so a purchase refused right here shows the failure toast as well.
    done = Told(std::move(done));
    const IAppConfig* row = Catalogue().GetIAppConfigByType(product);
    if (!m_Store || !row) {
        engine::Debug::LogError(std::string(kPurchasesPrefix) + ToString(product) + " cannot be bought: " + (m_Store ? "not in the catalogue" : "no store"));
        if (done) done(services::PurchaseOutcome::Failed);
        return;
    }
    m_Store->Purchase(row->GetFullProductBundle(), std::move(done));
}

std::string StorePurchasesController::GetPrice(IAppType product) const {
    const IAppConfig* row = Catalogue().GetIAppConfigByType(product);
    if (!m_Store || !row) return {};
    return m_Store->PriceText(row->GetFullProductBundle());
}

// An unknown product or a missing store gives an empty price text, and 0 is the fallback for text
// that cannot be read as a price.
double StorePurchasesController::GetPriceValue(IAppType product) const { return PriceTextParser::ReadOr(GetPrice(product), 0); }

void StorePurchasesController::Deliver(const services::StorePurchase& purchase) {
    const std::string what = purchase.productId + " (" + purchase.transactionId + ")";
    const IAppConfig* row = Catalogue().GetIAppConfigByProductId(purchase.productId);
    if (!row) {
        // Kept with the store: a later catalogue may know it.
        engine::Debug::LogError(std::string(kPurchasesPrefix) + "refused " + what + ": no such product in the catalogue");
        return;
    }
    if (!m_Shop) {
        engine::Debug::LogError(std::string(kPurchasesPrefix) + what + " waits: no shop to record it");
        return;
    }
    // A repeated transaction is finished without running the delivery or raising
    // m_OnPurchaseCompleted a second time.
    if (m_Shop->Data().WasGiven(purchase.transactionId)) {
        engine::Debug::LogWarning(std::string(kPurchasesPrefix) + "refused " + what + ": already given, finished now");
        m_Store->FinishPurchase(purchase.transactionId);
        return;
    }
    auto delivery = m_Deliveries.find(row->IAppType());
    if (delivery == m_Deliveries.end()) {
        engine::Debug::LogError(std::string(kPurchasesPrefix) + what + " waits: nothing in the game gives " + ToString(row->IAppType()) + " yet");
        return;
    }
    try {
        // Deliveries report failure by throwing. The catch returns before the id is recorded, so
        // the same transaction can be tried again when the store next hands it over.
        delivery->second();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(kPurchasesPrefix) + what + " not given, it stays with the store: " + e.what());
        return;
    }
    // Recorded after the delivery succeeded, so a failed one is not marked as given, and before
    // m_SaveNow, so the id is in the record when it is written.
    m_Shop->MutableData().given_purchases.push_back(purchase.transactionId);
    GrantsJournal::Record("store", purchase.productId + " " + purchase.transactionId);
    engine::Debug::Log(std::string(kPurchasesPrefix) + "gave " + what);
    // Raised ahead of the save, so listeners run while the purchase is still unfinished with the
    // store.
    m_OnPurchaseCompleted.Invoke(*row);
    // Finished only once the grant is on disk; otherwise the store hands it over again at
    // the next start, when this run's grant is not on disk either.
    if (m_SaveNow && m_SaveNow()) m_Store->FinishPurchase(purchase.transactionId);
    else engine::Debug::LogError(std::string(kPurchasesPrefix) + what + " given but not saved: the store keeps it");
}
