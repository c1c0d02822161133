/*
 * Checks a start-up stage that launches several loads and ends when each of them has reported
 * back. The test loads store their callbacks instead of finishing, so the test decides when and in
 * which order the reports arrive. Loads must be created before Wire, which hands the collected
 * components to the container; Initing then starts a run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "content/startup/NewVersionController.h"
#include "core/Hollin/ApplicationContext.h"
#include "platform/engine/GameObject.h"

namespace {

std::vector<std::string> g_Started;

// A start load that reports only when told to.
class SlowLoad : public engine::Component, public IStartLoadRequester {
public:
    void StartLoad(std::function<void()> completeCallback) override {
        g_Started.push_back(GetGameObject()->GetName());
        // Callbacks are kept from every run, not just the latest, so that a report of an earlier
        // run can be replayed.
        m_Completes.push_back(std::move(completeCallback));
    }
    // Reports to the latest StartLoad, or to the one of an earlier run.
    void Complete(std::size_t run = 0) { m_Completes[run ? run - 1 : m_Completes.size() - 1](); }
    int order = 0;
    int Order() const override { return order; }

private:
    std::vector<std::function<void()>> m_Completes;
};
// Separate types, because the container registers by type and the log names the one that reported
// twice.
class FirstLoad final : public SlowLoad {};
class SecondLoad final : public SlowLoad {};
class ThirdLoad final : public SlowLoad {};

HOLLIN_CLASS(FirstLoad, .MonoController().Implements<IStartLoadRequester>());
HOLLIN_CLASS(SecondLoad, .MonoController().Implements<IStartLoadRequester>());
HOLLIN_CLASS(ThirdLoad, .MonoController().Implements<IStartLoadRequester>());

class NewVersionTest : public testing_support::EngineTest {
protected:
    template <typename T>
    T* Load(const char* name, int order) {
        auto* load = engine::GameObject::Create(name)->AddComponent<T>();
        load->order = order;
        m_Components.push_back(load);
        return load;
    }
    NewVersionController* Wire() {
        auto* controller = engine::GameObject::Create("NewVersionController")->AddComponent<NewVersionController>();
        m_Components.push_back(controller);
        Hollin::Register<NewVersionController, FirstLoad, SecondLoad, ThirdLoad>();
        m_Context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
        m_Context->InitContext(m_Components);
        // The list is a global shared by the tests, so it is emptied before the stage runs.
        g_Started.clear();
        return controller;
    }
    std::vector<engine::Component*> m_Components;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
};

}  // namespace

TEST_F(NewVersionTest, EveryRequesterStartsInOrderAndTheStageEndsWithTheLastReport) {
    auto* late = Load<FirstLoad>("views", 10);
    auto* early = Load<SecondLoad>("balance", 5);
    auto* tie = Load<ThirdLoad>("other", 10);
    auto* controller = Wire();
    controller->Initing();
    // Orders are 10, 5 and 10: the 5 goes first, and the two equal ones keep the order in which
    // they were added.
    EXPECT_EQ(g_Started, (std::vector<std::string>{"balance", "views", "other"}));
    late->Complete();
    early->Complete();
    EXPECT_FALSE(controller->IsInitialized());
    // The third report overall, but from a load already counted; a plain counter would end the
    // stage here with "other" still loading.
    late->Complete();  // twice: only logged
    EXPECT_TRUE(m_Log.Contains("NewVersionController >>> duplicate complete load by FirstLoad"));
    EXPECT_FALSE(controller->IsInitialized());
    tie->Complete();
    EXPECT_TRUE(controller->IsInitialized());

    // Stepped back and run again: a report of the earlier run counts for nothing.
    controller->Initing();
    EXPECT_FALSE(controller->IsInitialized());
    late->Complete();
    early->Complete();
    // After two runs each load holds two callbacks. Complete(1) calls the first, which belongs to
    // the earlier run, and Complete() the second.
    tie->Complete(1);
    EXPECT_FALSE(controller->IsInitialized());
    tie->Complete();
    EXPECT_TRUE(controller->IsInitialized());
}

TEST_F(NewVersionTest, WithoutRequestersTheStageIsDoneAtOnce) {
    auto* controller = Wire();
    controller->Initing();
    EXPECT_TRUE(controller->IsInitialized());
}
