/*
 * Tests the scenery around the mine: the backdrop that follows the location, the order in which a
 * backdrop starts its animations, the warehouse view and the random looks of characters. The
 * animation fakes append to one shared call log, so a test can compare the order of calls across
 * several objects. The fixture wires a ParalaxController for all the tests, though the later ones
 * work on components they make themselves.
 */
#include <gtest/gtest.h>

#include "FakeBeans.h"

#include <set>
#include <string>
#include <vector>

#include "ProductionTestSupport.h"
#include "core/RandomSource.h"
#include "production/Scenery/ParalaxController.h"
#include "production/Scenery/PersController.h"
#include "production/Scenery/TradeVisual.h"
#include "production/Views/ViewAssets.h"

namespace scenery_tests_file {

using namespace production_tests;

// Global because the fakes have no link to the fixture; SetUp clears it so that calls from an
// earlier test don't leak in.
std::vector<std::string> g_Calls;

// Logs under its object's name, which lets one list show which element was called and when.
class Element final : public engine::Component, public ILocationAnimator {
public:
    void Init() override { g_Calls.push_back(GetGameObject()->GetName() + ".Init"); }
    void PlayAnimation() override { g_Calls.push_back(GetGameObject()->GetName() + ".Play"); }
};

// Not a component, so the backdrop holds it by shared_ptr and it is not found among the child
// objects.
class Clouds final : public ICloudsAnimator {
public:
    void PlayAnimation(bool isLocal) override { g_Calls.push_back(isLocal ? "clouds.local" : "clouds.world"); }
    void StopAnimation() override { g_Calls.push_back("clouds.stop"); }
};

class ParalaxControllerTest : public ProductionTest {
protected:
    void SetUp() override {
        ProductionTest::SetUp();
        g_Calls.clear();
        m_Fakes.Add<ILocationsViewSource>(m_Locations);
        m_Controller = Make<ParalaxController>("Paralax");
        m_Context = WireRegistered<ParalaxController>({m_Controller});
        m_Controller->parentPalax = engine::GameObject::Create("Backdrops");
        // Only m_Home gets a backdrop; m_Bare is left without an entry and so stands for a
        // location that has none.
        m_Locations.backdrops[m_Home] = ViewAssets::Load<ParalaxConfig>("Paralaxes/Island1_Location1");
    }
    testing_support::FakeBeans m_Fakes;
    ParalaxController* m_Controller = nullptr;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
    const LocationKey m_Home{Island::Island1, Location::Location1};
    const LocationKey m_Bare{Island::Island2, Location::Location1};
};

TEST_F(ParalaxControllerTest, TheBackdropFollowsTheActiveLocation) {
    // A failed load would leave a null here and make m_Home look like a bare location.
    ASSERT_TRUE(m_Locations.backdrops[m_Home]);
    m_Controller->PreInit();
    m_Controller->Initing();
    EXPECT_EQ(ParalaxController::Instance(), m_Controller);
    LocationBack* first = m_Controller->ActiveBackObject();
    engine::Ref<LocationBack> firstRef(first);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetGameObject()->GetParent(), m_Controller->parentPalax.Get());
    EXPECT_EQ(first->posibleIDCloud, (std::vector<int>{1, 2}));

    // A location without a backdrop clears it; coming back builds a new one.
    m_Controller->LocationChanged(m_Bare);
    // LocationChanged leaves the old backdrop standing; the swap belongs to AfterLocationChanged.
    EXPECT_EQ(m_Controller->ActiveBackObject(), first);
    m_Controller->AfterLocationChanged(m_Bare);
    Frames(1);
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(m_Controller->ActiveBack(), nullptr);
    EXPECT_EQ(m_Controller->parentPalax->GetChildCount(), 0u);
    m_Controller->AfterLocationChanged(m_Home);
    Frames(1);
    // Exactly one child shows that the new backdrop was built and that nothing of the old one
    // remained under the parent.
    EXPECT_EQ(m_Controller->parentPalax->GetChildCount(), 1u);
    EXPECT_TRUE(m_Log.Errors().empty()) << m_Log.Errors().front();
}

TEST_F(ParalaxControllerTest, ABackdropInitialisesItsElementsStartsTheCloudsThenPlaysAndStopsTheCloudsWhenItGoes) {
    auto* back = Make<LocationBack>("Back");
    back->m_CloudsAnimator = std::make_shared<Clouds>();
    Make<Element>("A", back->GetGameObject());
    Make<Element>("B", back->GetGameObject());
    // Only direct children count.
    Make<Element>("Deep", engine::GameObject::Create("Holder", back->GetGameObject()));
    back->PlayAnimations();
    // All elements are initialised before the clouds start, and they play only after that. "Deep"
    // is missing because its parent is Holder, not the backdrop.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"A.Init", "B.Init", "clouds.world", "A.Play", "B.Play"}));
    engine::Object::Destroy(back->GetGameObject());
    Frames(1);
    // Destroying the object is enough to stop the clouds; the test makes no stop call of its own.
    EXPECT_EQ(g_Calls.back(), "clouds.stop");
}

TEST_F(ParalaxControllerTest, AnOldWarehouseViewIsRemovedOnAViewChange) {
    auto* visual = Make<TradeVisual>("TradeVisual");
    visual->viewTrade = engine::GameObject::Create("OldView");
    visual->Init();
    visual->ChangeView(2);
    Frames(1);
    EXPECT_FALSE(visual->viewTrade);
}

TEST_F(ParalaxControllerTest, RandomLooksDrawEveryPartAndNeverTheLargestEmotion) {
    auto looks = ViewAssets::Load<PersLooks>(PersLooks::DefaultPath);
    ASSERT_TRUE(looks);
    auto* pers = Make<PersController>("Pers");
    pers->SetLooks(*looks);
    EXPECT_EQ(pers->min_emo, 0);
    // The upper bound is exclusive when drawing: the range 0 to 3 yields 0, 1 and 2, as the set
    // below confirms.
    EXPECT_EQ(pers->max_emo, 3);
    std::set<int> emotions;
    std::set<std::string> heads;
    // A fixed seed makes the 300 draws repeatable, so the exact sets expected below cannot vary
    // between runs.
    RandomSource::Shared().Seed(11);
    for (int i = 0; i < 300; ++i) {
        emotions.insert(pers->GetRndEmotion());
        PersCustomize look = pers->GetRndCustomize();
        heads.insert(look.head);
        EXPECT_FALSE(look.hair.empty());
    }
    EXPECT_EQ(emotions, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(heads, (std::set<std::string>{"pers_head_0", "pers_head_1", "pers_head_2"}));

    // With a single emotion the range is 7 to 7, and an exclusive bound would leave nothing to
    // draw; 7 is still returned. Of the two heads sharing it, the first is taken.
    pers->heads = {{7, "calm"}, {7, "calm2"}};
    // Writing to heads directly bypasses SetLooks, so min_emo and max_emo have to be worked out
    // again.
    pers->FindEmotionRange();
    EXPECT_EQ(pers->GetRndEmotion(), 7);
    EXPECT_EQ(pers->GetRndCustomize().head, "calm");
    EXPECT_TRUE(m_Log.Errors().empty());
}

}  // namespace
