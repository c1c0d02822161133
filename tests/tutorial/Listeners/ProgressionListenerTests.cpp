/*
 * Checks two tutorial listeners against real controllers: one completes when a named window opens,
 * the other when the expeditions on offer all have a rarity. Each test first puts its controller
 * into Hollin::Beans and keeps the returned handle for the whole test, since the listeners are
 * given no controller directly. It then sets the listener's fields, subscribes to OnCompleteState,
 * calls Init and counts the completions.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EngineFixture.h"
#include "core/Hollin/Beans.h"
#include "progression/Expeditions/ExpeditionController.h"
#include "progression/Expeditions/GeneralExpeditionData.h"
#include "tutorial/Listeners/ProgressionListeners.h"
#include "ui/Windows/Window.h"
#include "ui/Windows/WindowController.h"

namespace progression_listener_tests_file {

using namespace Common::Tutorial;

namespace shop_like {
// Sits in a namespace of its own so that its bare class name and its full type name differ, and a
// lookup by each can be tested.
class StepWindow final : public Window {
protected:
    void AtInit() override {}
    void AtShow() override {}
    void AtClose() override {}
};
}  // namespace shop_like

class ProgressionListenerTest : public testing_support::EngineTest {
protected:
    // Counts only what Init completes on the spot. The subscription comes first, because a
    // completion raised inside Init would not reach a later one.
    template <typename T>
    int Fired(T* listener) {
        int fired = 0;
        auto s = listener->OnCompleteState().Subscribe([&](const ::Tutorial::CompleteStateInfo&) { ++fired; });
        listener->Init();
        return fired;
    }
};

// The window is found by its class name, bare or with its namespaces; the listener then
// waits for it to open, or finishes at once when asked to check a window already open.
TEST_F(ProgressionListenerTest, AWindowNamedByItsClassIsWatchedAsTheWindowListenerWatchesIt) {
    auto* windows = engine::GameObject::Create("Windows")->AddComponent<WindowController>();
    auto provided = Hollin::Beans::Provide<WindowController>(windows);
    auto* window = engine::GameObject::Create("StepWindow")->AddComponent<shop_like::StepWindow>();
    windows->AddWindow(window);

    EXPECT_EQ(OpenCloseSpawnWindowListener::FindWindow("StepWindow"), window);
    EXPECT_EQ(OpenCloseSpawnWindowListener::FindWindow(engine::FullTypeNameOf(*window)), window);
    EXPECT_EQ(OpenCloseSpawnWindowListener::FindWindow("NoSuchWindow"), nullptr);

    auto* listener = engine::GameObject::Create("Step")->AddComponent<OpenCloseSpawnWindowListener>();
    listener->m_NameTypeWindow = "StepWindow";
    int fired = 0;
    auto s = listener->OnCompleteState().Subscribe([&](const ::Tutorial::CompleteStateInfo&) { ++fired; });
    listener->Init();
    EXPECT_EQ(fired, 0);
    window->Show();
    Seconds(1);
    EXPECT_EQ(fired, 1);

    // End closes the first run so that Init can begin a second; the window is still open from
    // Show, which takes the count from 1 to 2 without a new show.
    listener->End();
    listener->m_CheckOnStart = true;
    listener->Init();
    EXPECT_EQ(fired, 2) << "the window is open already";

    auto* lost = engine::GameObject::Create("Lost")->AddComponent<OpenCloseSpawnWindowListener>();
    lost->m_NameTypeWindow = "Nowhere";
    EXPECT_EQ(Fired(lost), 0);
    EXPECT_TRUE(m_Log.Contains("no window of the class [Nowhere]"));
}

// The expeditions step is skipped only when every expedition on offer has a rarity.
TEST_F(ProgressionListenerTest, TheExpeditionCheckerFinishesOnlyWhenEveryOfferHasARarity) {
    auto* expeditions = engine::GameObject::Create("Expeditions")->AddComponent<ExpeditionController>();
    auto provided = Hollin::Beans::Provide<ExpeditionController>(expeditions);
    struct Case {
        std::vector<RarityObject> offers;
        bool fires;
    };
    // An empty list counts as every offer having a rarity, so it fires; a single None among two
    // offers is enough to hold the step.
    for (const Case& c : {Case{{RarityObject::Common, RarityObject::Rare}, true}, Case{{RarityObject::Common, RarityObject::None}, false}, Case{{}, true}}) {
        auto record = std::make_unique<GeneralExpeditionData>();
        // Emptied first, so the record offers just what the case lists.
        record->CurrentExpeditions().clear();
        for (RarityObject rarity : c.offers) record->CurrentExpeditions().push_back(ExpeditionData{rarity, {}, std::nullopt});
        expeditions->Load(std::move(record));
        auto* checker = engine::GameObject::Create("Step")->AddComponent<TutorialModeExpeditionWindowsChecker>();
        EXPECT_EQ(Fired(checker) > 0, c.fires) << c.offers.size() << " offers";
    }
}

}  // namespace progression_listener_tests_file
