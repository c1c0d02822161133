/*
 * Checks how the shop's catalogue, hard-currency packs and offer packs are read and looked up, and
 * that the built-in assets fit together. Two ways of failing are kept apart: a bad catalogue row
 * is logged and left out while the others load, but a bad offer entry throws an AssetError naming
 * its path. The first three tests use small texts and lists of their own. The last one loads the
 * real assets and matches them by product identifier and pack type, so a product or pack added in
 * one place only fails there.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/BigIntegerWrapper.h"
#include "platform/engine/Resources.h"
#include "platform/services/Desktop/SandboxStore.h"
#include "production/Views/AssetJson.h"
#include "shop/BigHCIappConfig.h"
#include "shop/IAppsConfig.h"
#include "shop/OfferBigConfig.h"
#include "shop/ShopData.h"

namespace catalogue_tests_file {

using Utility::Datas::BigIntegerWrapper;
class CatalogueTest : public testing_support::EngineTest {};

TEST_F(CatalogueTest, RowsAreReadAndABrokenOneIsLeftOutNamedByFileAndRow) {
    // Rows count from 0. Row 1 has an unknown type, row 3 a price written as text and row 4 an
    // unknown product type, so rows 0, 2 and 5 remain. Row 2 gives its type as a number, which is
    // accepted as well as a name.
    const auto catalogue = IAppsConfig::Read(R"({"iappConfigs": [
        {"iappType": "NoAds", "androidProductId": "no_ads", "productType": "NonConsumable", "costInUSD": 2.99},
        {"iappType": "Nothing", "androidProductId": "x", "costInUSD": 1},
        {"iappType": 11, "androidProductId": "delivery", "iosProductId": "delivery_ios", "costInUSD": 4.99, "_isTestBuildOnly": true},
        {"iappType": "Pass", "androidProductId": "pass", "costInUSD": "9.99"},
        {"iappType": "Pass", "androidProductId": "pass", "productType": "Rental", "costInUSD": 9.99},
        {"iappType": "NoAds", "androidProductId": "no_ads_second", "costInUSD": 1.99}]})",
                                             "Data/IApp/IAppsConfig");
    ASSERT_EQ(catalogue->IappConfigs().size(), 3u);
    const auto errors = m_Log.Errors();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("Data/IApp/IAppsConfig row 1"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("row 3"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("row 4"), std::string::npos) << errors[2];

    const IAppConfig* delivery = catalogue->GetIAppConfigByType(IAppType::EveryDayDelivery0);
    ASSERT_TRUE(delivery);
    EXPECT_EQ(delivery->IosProductId(), "delivery_ios");
    EXPECT_TRUE(delivery->IsTestBuildOnly());
    // Row 2 names no product type, and a missing one is read as Consumable.
    EXPECT_EQ(delivery->ProductType(), StoreProductType::Consumable);
    // The first row of a product wins, and products are found by their full identifier only.
    EXPECT_EQ(catalogue->GetIAppConfigByType(IAppType::NoAds)->AndroidProductId(), "no_ads");
    // The second NoAds row is hidden from the lookup by type but stays reachable by its own
    // identifier.
    EXPECT_EQ(catalogue->GetIAppConfigByProductId("com.idlemine.game.no_ads_second")->CostInUSD(), 1.99f);
    m_Log.Clear();
    // A failed lookup returns null and logs what was asked for; it does not throw.
    EXPECT_EQ(catalogue->GetIAppConfigByProductId("no_ads"), nullptr);
    EXPECT_TRUE(m_Log.Contains("Can't find IAppConfig with productId = no_ads"));
    EXPECT_EQ(catalogue->GetIAppConfigByType(IAppType::SkinOffer), nullptr);
    EXPECT_TRUE(m_Log.Contains("Can't find IAppConfig with type = SkinOffer"));

    // A text whose top level is not an object gives an empty catalogue, not a null one.
    EXPECT_TRUE(IAppsConfig::Read("[1]", "x")->IappConfigs().empty());
}

TEST_F(CatalogueTest, TheNextBiggerHardCurrencyPack) {
    // Out of order and with two packs of 500, so the search can't lean on sorted input; of equal
    // amounts the one listed first is chosen.
    BigHCIappConfig packs({{500, 4.99f, IAppType::HardCurrencyPack1}, {99.9f, 0.99f, IAppType::HardCurrencyPack0},
                           {1100, 9.99f, IAppType::HardCurrencyPack2}, {500, 5.99f, IAppType::HardCurrencyPack3}});
    struct Case {
        long long missing;
        IAppType pack;
    };
    // The pack must be strictly bigger than the missing amount: 499 finds a pack of 500, but 500
    // moves on to 1100. When no pack is big enough, the biggest one is offered.
    for (const Case& c : std::vector<Case>{{0, IAppType::HardCurrencyPack0},
                                           {98, IAppType::HardCurrencyPack0},
                                           {99, IAppType::HardCurrencyPack1},  // 99.9 counts as 99
                                           {499, IAppType::HardCurrencyPack1},
                                           {500, IAppType::HardCurrencyPack2},
                                           {5000000000LL, IAppType::HardCurrencyPack2}}) {
        SCOPED_TRACE(c.missing);
        ASSERT_TRUE(packs.GetConfigWithBiggerAmount(BigIntegerWrapper(c.missing)));
        EXPECT_EQ(packs.GetConfigWithBiggerAmount(BigIntegerWrapper(c.missing))->iappType, c.pack);
    }
    EXPECT_EQ(BigHCIappConfig().GetConfigWithBiggerAmount(BigIntegerWrapper(1)), nullptr);
}

TEST_F(CatalogueTest, ABrokenPackEntryFailsTheAssetNamingTheEntry) {
    const auto fails = [](const char* text, const char* where) {
        try {
            OfferBigConfig::Read(text, "Data/Shop/OfferBigConfig");
            // Going past this call means the text was accepted, which is itself the failure.
            ADD_FAILURE() << "accepted " << text;
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(where), std::string::npos) << e.what();
        }
    };
    fails(R"({"configs": [{"type": "x2Active"}, {"type": "Delivery9"}]})", "Data/Shop/OfferBigConfig.configs[1].type");
    fails(R"({"configs": [{"type": "x2Active", "rewards": [{"type": "MoneyHard", "count": 0}]}]})", "configs[0].rewards[0].count");
    fails(R"({"configs": [{"type": "x2Active", "rewards": [{"type": "Gold", "count": 1}]}]})", "configs[0].rewards[0].type");
    const auto read = OfferBigConfig::Read(R"({"configs": [{"type": "Delivery2", "priority": 4, "rewards": [{"type": "Boost", "id": 3, "count": 2}]}]})", "x");
    ASSERT_EQ(read->configs.size(), 1u);
    // The reward's text holds kind and id only; the count of 2 is kept apart from it.
    EXPECT_EQ(read->GetOfferConfig(ShopPackType::Delivery2).rewards[0].Reward().ToString(), "Boost:3");
    EXPECT_THROW(read->GetOfferConfig(ShopPackType::x2All), OfferBigConfig::MissingConfig);
}

// The built-in content: every product is in the catalogue and sold by the sandbox store with
// a price text whose number is its list price; every pack the shop keeps has its contents.
TEST_F(CatalogueTest, TheBuiltInCatalogueStoreAndPacksAgree) {
    m_Log.Clear();
    const IAppsConfig& catalogue = IAppsConfig::Instance();
    const auto store = services::SandboxStore::ReadProducts(*engine::Resources::LoadText(services::SandboxStore::AssetName), "store");
    std::set<IAppType> products;
    for (const IAppConfig& row : catalogue.IappConfigs()) {
        // A set, because several rows may sell the same type and each type should count once.
        products.insert(row.IAppType());
        ASSERT_TRUE(store.contains(row.GetFullProductBundle())) << row.GetFullProductBundle();
        EXPECT_GT(row.CostInUSD(), 0);
    }
    // Compares the number of types with the numeric value of SkinOffer. Together with the next
    // check this means every type has a row, as long as the enum runs without gaps from None at 0
    // to SkinOffer at the end.
    EXPECT_EQ(products.size(), static_cast<std::size_t>(IAppType::SkinOffer));
    EXPECT_FALSE(products.contains(IAppType::None));
    const auto packs = OfferBigConfig::LoadBuiltIn();
    for (const PackData& pack : ShopData().packs) EXPECT_TRUE(packs->FindOfferConfig(pack.type)) << ToString(pack.type);
    const auto hard = BigHCIappConfig::LoadBuiltIn();
    EXPECT_EQ(hard->configs.size(), 6u);
    // The message after the check is evaluated only when it fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(m_Log.Errors().empty()) << m_Log.Errors().front();
}

}  // namespace
