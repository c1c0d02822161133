#pragma once
// The shop's test scene: a reward master with a wallet that records what it is given, the
// first mine's shafts and prestige as the test sets them, and the shop controller with its
// own pack contents.
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "FakeBeans.h"
#include "core/Hollin/ApplicationContext.h"
#include "core/Hollin/Beans.h"
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/GameObject.h"
#include "production/IMinesState.h"
#include "production/Interfaces/IPrestigeController.h"
#include "shop/ShopController.h"
#include "world/Rewards/IExtendedRewardController.h"
#include "world/Rewards/RewardMaster.h"

namespace shop_tests {

// Everything granted through the reward master, as "Kind:id xN" lines.
class FakeWallet final : public engine::Component, public IRewardController, public IExtendedRewardController {
public:
    RewardType GetRewardType() const override { return RewardType::MoneyHard; }
    std::vector<RewardType> BonusTypes() const override { return {RewardType::Boost}; }
    void AddReward(const RewardRef& reward, int amount, bool) override {
        granted.push_back(reward.ToString() + " x" + std::to_string(amount));
        if (reward.Type() == RewardType::MoneyHard) hard += amount;
    }
    std::vector<std::string> granted;
    long long hard = 0;
};

class FakeMines final : public IMinesState {
public:
    int MinesCount() const override { return shafts; }
    engine::Event<int>& OnMineAdded() override { return added; }
    MineLine* GetMine(int) override { return nullptr; }
    engine::GameObject* GetLiftAnchor(int) override { return nullptr; }
    engine::GameObject* GetLiftBottomAnchor(int) override { return nullptr; }
    IProductContainer* GetContainer(int) override { return nullptr; }
    int GetCountOpenShaftInMine(const LocationKey& location) const override {
        return location == LocationKey(Island::Island1, Location::Location1) ? shafts : 0;
    }
    void KillAnimations() override {}
    void AddShaft() {
        ++shafts;
        added.Invoke(shafts - 1);
    }
    int shafts = 0;
    engine::Event<int> added;
};

class FakePrestige final : public IPrestigeController {
public:
    float GetPrestigeBonus(const LocationKey&) const override { return 1; }
    int GetPrestigeLevel() const override { return level; }
    std::optional<int> FindPrestigeLevel(const LocationKey&) const override { return level; }
    int level = 0;
};

// One reward per pack, told apart by its count; the best-offer ranks as the test needs them.
inline std::shared_ptr<OfferBigConfig> TestOffers() {
    std::vector<OfferConfig> configs;
    int count = 1;
    for (ShopPackType type : {ShopPackType::x2Active, ShopPackType::x2Passive, ShopPackType::x2All, ShopPackType::Delivery1, ShopPackType::Delivery2,
                              ShopPackType::SuperOffer1, ShopPackType::LocationOffer2, ShopPackType::LocationOffer3, ShopPackType::NoAds})
        configs.push_back(OfferConfig{type, 0, "", {RewardNode{RewardType::MoneyHard, 0, count++}}});
    return std::make_shared<OfferBigConfig>(std::move(configs));
}

class ShopTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Fakes.Add<IMinesState>(mines);
        m_Fakes.Add<IPrestigeController>(prestige);
        StartRun();
    }
    void TearDown() override {
        m_Context.reset();
        EngineTest::TearDown();
    }
    // A start of the game: a fresh scene over `record` (none: a new player).
    void StartRun(std::unique_ptr<Data> record = nullptr) {
        if (shop) {
            m_Context.reset();
            for (engine::Component* c : std::vector<engine::Component*>{wallet, master, shop}) engine::Object::DestroyImmediate(c->GetGameObject());
        }
        wallet = engine::GameObject::Create("Wallet")->AddComponent<FakeWallet>();
        Hollin::Register<RewardMaster, ShopController>();
        master = engine::GameObject::Create("RewardMaster")->AddComponent<RewardMaster>();
        shop = engine::GameObject::Create("ShopController")->AddComponent<ShopController>();
        shop->offers_config = offers;
        master->PreInit();
        shop->PreInit();
        shop->Load(std::move(record));
        m_Context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
        m_Context->InitContext({wallet, master, shop});
        master->Initing();
        shop->Initing();
    }
    // The game as a save pass would write it, and the next start over it.
    void Restart() { StartRun(shop->GetSave()); }
    const PackData& Pack(ShopPackType type) { return *shop->GetPackData(type); }

    Hollin::ClassTable::Scoped m_Classes{Hollin::Describe<FakeWallet>().MonoController().Implements<IRewardController, IExtendedRewardController>()};
    std::shared_ptr<OfferBigConfig> offers = TestOffers();
    FakeMines mines;
    FakePrestige prestige;
    // The fakes above as the container's beans; declared before the container, which borrows them.
    testing_support::FakeBeans m_Fakes;
    FakeWallet* wallet = nullptr;
    RewardMaster* master = nullptr;
    ShopController* shop = nullptr;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
};

}  // namespace shop_tests
