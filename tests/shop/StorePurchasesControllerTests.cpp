/*
 * Runs purchases from the sandbox store through the purchases controller into the shop and the
 * wallet, and ends the process at chosen points on the way. The controller gives the product,
 * saves through the callback set with SetSaveNow, and finishes the purchase with the store once
 * that callback returns true. The fixture keeps the saved game in disk and diskHard, while the
 * store keeps its pending purchases in a ledger file that outlives a restart. A purchase left
 * pending comes back at the next start, and the saved given_purchases then decide whether it is
 * given or merely finished.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShopTestSupport.h"
#include "platform/engine/Files.h"
#include "platform/services/Desktop/SandboxStore.h"
#include "shop/StorePurchasesController.h"

namespace store_purchases_controller_tests_file {

using services::PurchaseOutcome;
using services::SandboxStore;

// The store's product ids are the catalogue's with this in front, so a price or a ledger entry
// without it would match no row.
const std::string kPrefix = "com.idlemine.game.";

class StorePurchasesTest : public shop_tests::ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        catalogue = std::make_shared<IAppsConfig>(std::vector<IAppConfig>{
            {IAppType::ActiveX2Forefer, "x2_active", "", StoreProductType::NonConsumable, 4.99f},
            {IAppType::HardCurrencyPack1, "hc_pack_1", "", StoreProductType::Consumable, 4.99f},
            {IAppType::EveryDayDelivery1, "delivery_1", "", StoreProductType::Consumable, 9.99f},
            {IAppType::SkinOffer, "skin_offer", "", StoreProductType::Consumable, 4.99f}});
        // The "retired" product has a price in the store but no catalogue row, which makes it the
        // unknown product of a later test. The price of hc_pack_1 has a decimal comma and its
        // currency sign behind the number, to try the price reading.
        products = {{kPrefix + "x2_active", "$4.99"}, {kPrefix + "hc_pack_1", "4,99 \xE2\x82\xAC"},
                    {kPrefix + "delivery_1", "$9.99"}, {kPrefix + "skin_offer", "$4.99"}, {kPrefix + "retired", "$1.99"}};
        // Taken before anything is bought, so a kill ahead of the first save restarts from a new
        // player's record and not from null.
        disk = shop->GetSave();
        StartStore();
    }
    void TearDown() override {
        purchases = nullptr;
        store.reset();
        ShopTest::TearDown();
    }
    // Each start opens the same ledger path, which is how pending purchases reach the next store.
    // The store, shop, catalogue and save callback are all set before Start.
    void StartStore() {
        store = std::make_unique<SandboxStore>(products, m_DataDir / SandboxStore::LedgerFileName);
        purchases = engine::GameObject::Create("StorePurchases")->AddComponent<StorePurchasesController>();
        purchases->SetStore(store.get());
        purchases->SetShop(shop);
        purchases->SetCatalogue(catalogue.get());
        // BeforeSave leaves the disk untouched; AfterSave writes it and still returns false, so
        // the purchase is not finished. The wallet's count is not part of the shop's record and is
        // copied beside it.
        purchases->SetSaveNow([this] {
            if (kill == Kill::BeforeSave) return false;
            disk = shop->GetSave();
            diskHard = wallet->hard;
            return kill != Kill::AfterSave;
        });
        completed = purchases->OnPurchaseCompleted().Subscribe([this](const IAppConfig& row) { delivered.push_back(row.AndroidProductId()); });
        purchases->Start();
    }
    // The process ends without a word: what is on disk is what the next start has.
    void KillAndStartAgain() {
        // The controller holds a plain pointer to the store, so it is destroyed first.
        engine::Object::DestroyImmediate(purchases->GetGameObject());
        store.reset();
        // StartRun takes ownership of its record, so it gets a copy and disk can serve another
        // kill. The new wallet starts at 0 and needs its saved amount back before StartStore,
        // because a pending purchase adds to it.
        StartRun(disk->Clone());
        wallet->hard = diskHard;
        kill = Kill::None;
        StartStore();
        Frames(1);
    }
    void Buy(IAppType product) {
        purchases->Buy(product, [this](PurchaseOutcome outcome) { outcomes.push_back(outcome); });
        Frames(1);
    }

    // Where the process ends, relative to the save that follows a grant.
    enum class Kill { None, BeforeSave, AfterSave };
    std::shared_ptr<IAppsConfig> catalogue;
    std::map<std::string, std::string> products;
    std::unique_ptr<SandboxStore> store;
    StorePurchasesController* purchases = nullptr;
    std::unique_ptr<Data> disk;
    long long diskHard = 0;
    Kill kill = Kill::None;
    std::vector<PurchaseOutcome> outcomes;
    std::vector<std::string> delivered;
    engine::Subscription completed;
};

TEST_F(StorePurchasesTest, AGrantedPurchaseIsGivenOnceSavedAndThenFinished) {
    struct Case {
        IAppType product;
        long long hard;
        bool x2Active, deliveryBought;
    };
    // The amounts follow TestOffers, where packs count up from 1: x2Active gives 1, and
    // EveryDayDelivery1 gives 5 because it lands on the Delivery2 pack, the fifth. The 500 of the
    // currency pack does not come from that list.
    for (const Case& c : std::vector<Case>{{IAppType::ActiveX2Forefer, 1, true, false},
                                           {IAppType::HardCurrencyPack1, 500, false, false},
                                           {IAppType::EveryDayDelivery1, 5, false, true}}) {
        SCOPED_TRACE(ToString(c.product));
        StartRun();
        // StartRun has destroyed the old shop and the controller lives on, so it must be pointed
        // at the new one.
        purchases->SetShop(shop);
        outcomes.clear();
        delivered.clear();
        Buy(c.product);
        EXPECT_EQ(outcomes, std::vector<PurchaseOutcome>{PurchaseOutcome::Granted});
        EXPECT_EQ(wallet->hard, c.hard);
        EXPECT_EQ(diskHard, c.hard) << "saved before the store is told";
        EXPECT_EQ(shop->x2ActiveFlag(), c.x2Active);
        EXPECT_EQ(shop->GetPackData(ShopPackType::Delivery2)->peek_state, c.deliveryBought);
        EXPECT_EQ(delivered.size(), 1u);
        EXPECT_TRUE(store->PendingPurchases().empty());
        EXPECT_EQ(shop->Data().given_purchases.size(), 1u);
        // A few more frames would show a second grant of the same purchase.
        Frames(3);
        EXPECT_EQ(wallet->hard, c.hard);
    }
}

TEST_F(StorePurchasesTest, ACancelledOrFailedPurchaseGivesAndSpendsNothing) {
    for (auto [answer, outcome] : std::vector<std::pair<SandboxStore::Answer, PurchaseOutcome>>{
             {SandboxStore::Answer::Cancel, PurchaseOutcome::Cancelled}, {SandboxStore::Answer::Fail, PurchaseOutcome::Failed}}) {
        outcomes.clear();
        store->SetAnswer(answer);
        Buy(IAppType::HardCurrencyPack1);
        EXPECT_EQ(outcomes, std::vector<PurchaseOutcome>{outcome});
        EXPECT_EQ(wallet->hard, 0);
        EXPECT_TRUE(store->PendingPurchases().empty());
        EXPECT_TRUE(delivered.empty());
    }
    // Not in the catalogue: refused before the store is asked.
    outcomes.clear();
    Buy(IAppType::DragonOffer);
    EXPECT_EQ(outcomes, std::vector<PurchaseOutcome>{PurchaseOutcome::Failed});
}

TEST_F(StorePurchasesTest, AKillBetweenGrantAndSaveGivesThePurchaseOnceAtTheNextStart) {
    kill = Kill::BeforeSave;
    Buy(IAppType::HardCurrencyPack1);
    // The grant is in memory, but the save was refused, so the purchase is still pending.
    ASSERT_EQ(wallet->hard, 500);
    ASSERT_EQ(store->PendingPurchases().size(), 1u);

    KillAndStartAgain();
    // The wallet restarted from the saved 0 and got 500 once; keeping the unsaved grant as well
    // would make 1000.
    EXPECT_EQ(wallet->hard, 500);
    EXPECT_EQ(diskHard, 500);
    EXPECT_TRUE(store->PendingPurchases().empty());
    // The list runs on across restarts: one delivery in the run that was killed, one after it.
    EXPECT_EQ(delivered.size(), 2u);

    KillAndStartAgain();
    EXPECT_EQ(wallet->hard, 500);
    EXPECT_EQ(delivered.size(), 2u);
}

TEST_F(StorePurchasesTest, AKillBetweenSaveAndFinishOnlyFinishesThePurchaseAtTheNextStart) {
    kill = Kill::AfterSave;
    Buy(IAppType::ActiveX2Forefer);
    ASSERT_EQ(store->PendingPurchases().size(), 1u);
    // Read before the restart, since finishing the purchase removes it from the pending list.
    const std::string transaction = store->PendingPurchases().front().transactionId;

    KillAndStartAgain();
    // The saved 1 is restored and nothing is added, since the saved record already holds this
    // transaction.
    EXPECT_EQ(wallet->hard, 1);
    EXPECT_EQ(shop->GetPackData(ShopPackType::x2Active)->buy_count, 1);
    EXPECT_TRUE(store->PendingPurchases().empty());
    EXPECT_TRUE(m_Log.Contains("refused " + kPrefix + "x2_active (" + transaction + "): already given"));
    EXPECT_EQ(delivered.size(), 1u);
}

TEST_F(StorePurchasesTest, AnUnknownProductIsRefusedAndOneNobodyGivesYetWaitsWithTheStore) {
    // Written by hand while a store is open; the restart below builds a new store that reads it.
    ASSERT_TRUE(engine::WriteFileAtomically(m_DataDir / SandboxStore::LedgerFileName,
                                            R"({"next": 9, "pending": [{"transaction": "sandbox-7", "product": "com.idlemine.game.retired"},
                                                                      {"transaction": "sandbox-8", "product": "com.idlemine.game.skin_offer"}]})"));
    KillAndStartAgain();
    EXPECT_TRUE(m_Log.Contains("refused com.idlemine.game.retired (sandbox-7): no such product in the catalogue"));
    EXPECT_TRUE(m_Log.Contains("nothing in the game gives SkinOffer yet"));
    EXPECT_EQ(store->PendingPurchases().size(), 2u);
    EXPECT_TRUE(shop->Data().given_purchases.empty());
    EXPECT_TRUE(delivered.empty());
    // New transactions go on from the ledger's count.
    Buy(IAppType::HardCurrencyPack1);
    ASSERT_EQ(shop->Data().given_purchases.size(), 1u);
    // The ledger's "next" is 9, so the new transaction id begins with sandbox-9. Searching
    // backwards from position 0 can match at the start alone, which makes this a prefix test.
    EXPECT_EQ(shop->Data().given_purchases[0].rfind("sandbox-9-", 0), 0u) << shop->Data().given_purchases[0];
}

TEST_F(StorePurchasesTest, PricesAreTheStoresTextsReadAsNumbers) {
    EXPECT_EQ(purchases->GetPrice(IAppType::ActiveX2Forefer), "$4.99");
    EXPECT_NEAR(purchases->GetPriceValue(IAppType::ActiveX2Forefer), 4.99, 1e-9);
    EXPECT_NEAR(purchases->GetPriceValue(IAppType::HardCurrencyPack1), 4.99, 1e-9);
    EXPECT_EQ(purchases->GetPriceValue(IAppType::DragonOffer), 0);
}

}  // namespace
