/*
 * Exercises coroutine hosts, a one-shot wait, shuffling and platform names. The coroutine tests
 * start an endless counter, advance the engine with Frames and compare exact tick counts, so they
 * depend on when a routine first runs and when its host goes away. The remaining tests need no
 * engine fixture and call the helpers directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/Common/CollectionUtils.h"
#include "core/Common/CoroutineProvider.h"
#include "core/Common/PlatformHelper.h"
#include "core/Common/Wait.h"

namespace coroutine_provider_tests_file {

using namespace Common::Utils;
class CoroutineProviderTest : public testing_support::EngineTest {};

// The increment stands before the wait, so a routine counts once as it starts and then once per
// frame.
engine::Routine Ticks(int& count) {
    for (;;) {
        ++count;
        co_await engine::NextFrame{};
    }
}

TEST_F(CoroutineProviderTest, OneHostPerSceneAndStopWithoutHostIsAnError) {
    CoroutineProvider::Stop(42);
    EXPECT_TRUE(m_Log.Contains("CoroutineProvider doesnt exist"));
    int a = 0, b = 0;
    CoroutineProvider::DoCoroutine(Ticks(a));
    auto* host = CoroutineProvider::Get();
    auto handle = CoroutineProvider::DoCoroutine(Ticks(b));
    EXPECT_EQ(CoroutineProvider::Get(), host);
    EXPECT_EQ(engine::Engine::Get().FindObjectsOfType<CoroutineProvider>().size(), 1u);
    // Both counters already stand at 1. Three frames bring each to 4, and after b is stopped three
    // more take only a on to 7.
    Frames(3);
    CoroutineProvider::Stop(handle);
    Frames(3);
    EXPECT_EQ(a, 7);
    EXPECT_EQ(b, 4);
}

TEST_F(CoroutineProviderTest, HostGoesWithItsSceneButGlobalHostStays) {
    engine::SceneManager::RegisterScene("Other", [](engine::Scene&) {});
    int a = 0, g = 0;
    CoroutineProvider::DoCoroutine(Ticks(a));
    GlobalCoroutineProvider::DoCoroutine(Ticks(g));
    engine::SceneManager::LoadScene("Other");
    Frames(1);
    EXPECT_EQ(CoroutineProvider::Get(), nullptr);
    ASSERT_NE(GlobalCoroutineProvider::Get(), nullptr);
    // The scene's host is gone, so a must stay at whatever it reached. The global routine runs on
    // through the load: 1 at its start, 1 for the load frame and 2 here make 4.
    int before = a;
    Frames(2);
    EXPECT_EQ(a, before);
    EXPECT_EQ(g, 4);
}

TEST(WaitTest, SecondCompleteIsAnErrorAndKeepsFirstResult) {
    testing_support::LogCapture log;
    int calls = 0;
    Wait<int> wait(0, false, [&](const int&) { ++calls; });
    wait.Complete(5);
    wait.Complete(6);
    EXPECT_EQ(wait.WaitingResult(), 5);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "operation already completed: type = int/value = 6");
}

TEST(CollectionUtilsTest, ShuffleKeepsElementsAndSingleElementDrawsNothing) {
    CollectionUtils::Seed(7);
    // A copy taken by auto, so the later comparison shows whether shuffling one element moved the
    // generator on.
    auto before = CollectionUtils::Rng();
    std::vector<int> one{1};
    CollectionUtils::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{1});
    EXPECT_EQ(before, CollectionUtils::Rng());
    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    CollectionUtils::Shuffle(many);
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(PlatformHelperTest, BundlePlatformNames) {
    using engine::RuntimePlatform;
    EXPECT_EQ(PlatformHelper::GetPlatformForAssetBundles(RuntimePlatform::Android), "Android");
    EXPECT_EQ(PlatformHelper::GetPlatformForAssetBundles(RuntimePlatform::OSXPlayer), "OSX");
    EXPECT_EQ(PlatformHelper::GetPlatformForAssetBundles(RuntimePlatform::LinuxEditor), std::nullopt);
    EXPECT_EQ(PlatformHelper::GetPlatformName(), "Android");
}

}  // namespace
