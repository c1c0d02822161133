#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EngineFixture.h"
#include "platform/services/Standins/StorePurchasesStandin.h"

using services::StorePurchasesStandin;

namespace {

class StorePurchasesStandinTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        store = std::make_unique<StorePurchasesStandin>();
        store->SetProduct("SkinOffer", "$4.99");
    }
    void TearDown() override {
        store.reset();
        EngineTest::TearDown();
    }
    void Buy(const std::string& product) {
        store->Purchase(product, [this](bool granted) { results.push_back(granted); });
    }

    std::unique_ptr<StorePurchasesStandin> store;
    std::vector<bool> results;
};

}  // namespace

TEST_F(StorePurchasesStandinTest, AKnownProductIsGrantedOnALaterFrameAndAnUnknownOneRefused) {
    EXPECT_EQ(store->PriceText("SkinOffer"), "$4.99");
    EXPECT_EQ(store->PriceText("NoSuchProduct"), "");

    Buy("SkinOffer");
    EXPECT_TRUE(results.empty());  // never inside the call, as the store's answer is not
    Frames(1);
    EXPECT_EQ(results, std::vector<bool>{true});

    results.clear();
    Buy("NoSuchProduct");
    Frames(1);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(m_Log.Contains("unknown product NoSuchProduct"));
    // The list records what was requested, including the refused product.
    EXPECT_EQ(store->Purchases(), (std::vector<std::string>{"SkinOffer", "NoSuchProduct"}));
}

TEST_F(StorePurchasesStandinTest, AFailedPurchaseAndASecondOneUnderWayGrantNothing) {
    store->SetOutcome(StorePurchasesStandin::Outcome::Failed);
    // The product is known here, so the configured outcome alone causes the refusal.
    Buy("SkinOffer");
    Frames(1);
    EXPECT_EQ(results, std::vector<bool>{false});

    results.clear();
    store->SetOutcome(StorePurchasesStandin::Outcome::Granted);
    Buy("SkinOffer");
    Buy("SkinOffer");  // while the first is under way
    // No frame has run yet: this false belongs to the second request, and the first still gets its
    // true one frame later.
    EXPECT_EQ(results, std::vector<bool>{false});
    Frames(1);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
}
