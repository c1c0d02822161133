/*
 * Exercises a simulated store whose granted purchases are kept in a ledger file until the game
 * finishes them. A purchase request is answered on a later frame; a grant also goes to the
 * delivery handler and stays pending in the ledger. Reopening the store on the same file plays the
 * part of a restart, which hands unfinished purchases over again. The vectors for deliveries and
 * outcomes belong to the fixture, so they survive such a restart and show the whole history.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/engine/Files.h"
#include "platform/services/Desktop/SandboxStore.h"

namespace sandbox_store_tests_file {

using services::PurchaseOutcome;
using services::SandboxStore;
using services::StorePurchase;

class SandboxStoreTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Open();
    }
    void TearDown() override {
        store.reset();
        EngineTest::TearDown();
    }
    void Open() {
        // The old store is gone before the new one opens the same ledger, so two stores never
        // share the file.
        store.reset();
        store = std::make_unique<SandboxStore>(std::map<std::string, std::string>{{"gems", "$4.99"}, {"coins", "0,99 \xE2\x82\xAC"}}, Ledger());
        // The handler belongs to the store object and must be set again after each reopening.
        store->SetDeliveryHandler([this](const StorePurchase& p) { handed.push_back(p.productId + "/" + p.transactionId); });
    }
    std::filesystem::path Ledger() const { return m_DataDir / SandboxStore::LedgerFileName; }
    void Buy(const std::string& product) {
        store->Purchase(product, [this](PurchaseOutcome outcome) { outcomes.push_back(outcome); });
    }

    std::unique_ptr<SandboxStore> store;
    std::vector<std::string> handed;
    std::vector<PurchaseOutcome> outcomes;
};

TEST_F(SandboxStoreTest, ProductsComeFromTheAssetAndABrokenEntryIsLeftOut) {
    // Of four entries one survives: the second has a number as its id, the third has no price, and
    // the fourth repeats "a", where the first price wins. Each rejected entry logs one error,
    // hence three.
    const auto products = SandboxStore::ReadProducts(
        R"({"products": [{"productId": "a", "price": "$1.99"}, {"productId": 3, "price": "$1"}, {"productId": "b"}, {"productId": "a", "price": "$9"}]})",
        "Data/Store/SandboxStore");
    EXPECT_EQ(products, (std::map<std::string, std::string>{{"a", "$1.99"}}));
    EXPECT_EQ(m_Log.Errors().size(), 3u);
    EXPECT_TRUE(m_Log.Contains("Data/Store/SandboxStore: products[1]"));
    // Text that is not JSON gives an empty map instead of an exception.
    EXPECT_TRUE(SandboxStore::ReadProducts("nope", "x").empty());
    EXPECT_EQ(store->PriceText("coins"), "0,99 \xE2\x82\xAC");
    EXPECT_EQ(store->PriceText("boats"), "");
}

TEST_F(SandboxStoreTest, EachAnswerComesOnALaterFrameAndOnlyAGrantIsHandedOver) {
    struct Case {
        SandboxStore::Answer answer;
        std::string product;
        PurchaseOutcome outcome;
        std::size_t pending;
    };
    // The last row is set to grant, yet fails because "boats" is not on sale. The pending number
    // serves for both the deliveries and the ledger entries.
    for (const Case& c : std::vector<Case>{{SandboxStore::Answer::Grant, "gems", PurchaseOutcome::Granted, 1},
                                           {SandboxStore::Answer::Fail, "gems", PurchaseOutcome::Failed, 0},
                                           {SandboxStore::Answer::Cancel, "gems", PurchaseOutcome::Cancelled, 0},
                                           {SandboxStore::Answer::Grant, "boats", PurchaseOutcome::Failed, 0}}) {
        SCOPED_TRACE(c.product);
        // Without this the grant of an earlier row would be handed over again on reopening and
        // spoil the counts.
        std::filesystem::remove(Ledger());
        Open();
        handed.clear();
        outcomes.clear();
        store->SetAnswer(c.answer);
        Buy(c.product);
        EXPECT_TRUE(outcomes.empty());
        Frames(1);
        EXPECT_EQ(outcomes, std::vector<PurchaseOutcome>{c.outcome});
        EXPECT_EQ(handed.size(), c.pending);
        EXPECT_EQ(store->PendingPurchases().size(), c.pending);
    }
}

TEST_F(SandboxStoreTest, TheSheetAsksAndASecondRequestMeanwhileFails) {
    store->SetAnswer(SandboxStore::Answer::Ask);
    Buy("gems");
    Buy("coins");
    Frames(2);
    ASSERT_TRUE(store->OpenQuestion());
    // The question still shows the price of "gems"; the refused request for "coins" did not
    // replace it.
    EXPECT_EQ(store->OpenQuestion()->priceText, "$4.99");
    EXPECT_EQ(outcomes, std::vector<PurchaseOutcome>{PurchaseOutcome::Failed});
    store->AnswerQuestion(false);
    Frames(1);
    EXPECT_EQ(outcomes, (std::vector<PurchaseOutcome>{PurchaseOutcome::Failed, PurchaseOutcome::Cancelled}));
    Buy("coins");
    // The question is open as soon as the request returns, so it can be answered without a frame
    // in between.
    store->AnswerQuestion(true);
    EXPECT_FALSE(store->OpenQuestion());
    Frames(1);
    EXPECT_EQ(outcomes.back(), PurchaseOutcome::Granted);
    ASSERT_EQ(handed.size(), 1u);
    // rfind from position 0 is a test for a prefix. The number is 1 because neither the failed nor
    // the cancelled request used one up; the part after it is left open.
    EXPECT_EQ(handed[0].rfind("coins/sandbox-1-", 0), 0u) << handed[0];
}

TEST_F(SandboxStoreTest, AGrantStaysInTheLedgerUntilFinishedAndIsHandedOverAgainAfterARestart) {
    Buy("gems");
    Frames(1);
    ASSERT_EQ(store->PendingPurchases().size(), 1u);
    const std::string first = store->PendingPurchases()[0].transactionId;
    EXPECT_EQ(handed, std::vector<std::string>{"gems/" + first});
    Frames(2);
    EXPECT_EQ(handed.size(), 1u) << "handed over once per run";

    Open();
    Frames(1);
    // The same transaction id comes back, so a receiver can recognise a purchase it has already
    // seen.
    EXPECT_EQ(handed, (std::vector<std::string>{"gems/" + first, "gems/" + first}));
    store->FinishPurchase(first);
    // Finishing twice does no harm beyond a log line, which is checked next.
    store->FinishPurchase(first);
    EXPECT_TRUE(m_Log.Contains("no pending purchase " + first + " to finish"));
    Buy("coins");
    Frames(1);
    ASSERT_EQ(store->PendingPurchases().size(), 1u);
    const std::string second = store->PendingPurchases()[0].transactionId;
    EXPECT_NE(second, first);
    EXPECT_EQ(handed.back(), "coins/" + second);

    store->FinishPurchase(second);
    Open();
    Frames(1);
    // Three deliveries in all: the first purchase twice, the second once. Nothing is added after
    // both are finished.
    EXPECT_EQ(handed.size(), 3u);
    EXPECT_TRUE(store->PendingPurchases().empty());
}

TEST_F(SandboxStoreTest, ALostLedgerNeverRepeatsATransaction) {
    Buy("gems");
    Frames(1);
    const std::string first = store->PendingPurchases().at(0).transactionId;
    store.reset();
    std::filesystem::remove(Ledger());
    // Nothing on disk recalls the first id any more. The clock moves on as it would between two
    // real runs, and the new id must still differ.
    m_Clock->Advance(1);
    Open();
    Buy("gems");
    Frames(1);
    EXPECT_NE(store->PendingPurchases().at(0).transactionId, first);
}

TEST_F(SandboxStoreTest, ABrokenLedgerIsMovedAsideNotOverwritten) {
    store.reset();
    // The closing brace is missing, so the ledger cannot be parsed.
    ASSERT_TRUE(engine::WriteFileAtomically(Ledger(), "{\"pending\": 12"));
    Open();
    EXPECT_TRUE(std::filesystem::exists(Ledger().string() + ".bad"));
    EXPECT_TRUE(m_Log.Contains("moved aside as .bad"));
    EXPECT_TRUE(store->PendingPurchases().empty());
}

}  // namespace
