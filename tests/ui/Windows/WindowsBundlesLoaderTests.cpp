/*
 * Checks the path from a subscription on WindowsBundlesLoader, through a request served by
 * FolderDataLoadRequester, to the bundle that WindowPrefab reads window assets from. Requests are
 * answered in a later frame, so tests subscribe, run Frames(1) and then look at their counters. A
 * subscriber is known by the address it passes as its key. Both objects come from one container
 * context, and some tests point the resources root at a folder of their own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "WindowTestScene.h"
#include "core/Hollin/ApplicationContext.h"
#include "core/HollinControllers/HollinController.h"
#include "platform/engine/Resources.h"
#include "FolderDataLoadRequester.h"
#include "ui/Windows/NotificationWindow.h"
#include "ui/Windows/WindowsBundlesLoader.h"

namespace windows_bundles_loader_tests_file {

using namespace windows_test;

class WindowsBundlesLoaderTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        // The loader and the folder stand-in for the bundles, as the container makes them.
        Hollin::Register<WindowsBundlesLoader, FolderDataLoadRequester>();
        m_Context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
        m_Context->InitContext({});
        // The beans are asked for by interface and cast to their concrete classes, since the tests
        // need calls such as IsLoading and RequestsServed. A failed assertion here keeps the test
        // body from running with null pointers.
        m_Loader = dynamic_cast<WindowsBundlesLoader*>(m_Context->GetBean<IWindowsBundlesLoader>());
        m_Requester = dynamic_cast<FolderDataLoadRequester*>(m_Context->GetBean<IDataLoadRequester>());
        ASSERT_NE(m_Loader, nullptr);
        ASSERT_NE(m_Requester, nullptr);
    }
    void TearDown() override {
        m_Context.reset();
        // The resources root is static and outlives the test, so it is put back for the tests that
        // follow.
        engine::Resources::SetRoot(m_AssetsRoot);
        WindowsTest::TearDown();
    }
    // A bundle folder of our own under a fresh resources root.
    std::filesystem::path UseOwnAssets() {
        auto root = m_DataDir / "assets";
        std::filesystem::create_directories(root);
        engine::Resources::SetRoot(root);
        // The bundle folder is named but not created. Until Write puts a file there, a request for
        // the bundle fails.
        return root / "Bundles" / "windows" / "windows";
    }
    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // later frame reads it.
        std::ofstream(file) << text;
    }

    // Taken when the fixture is constructed, before a test can change the root.
    std::filesystem::path m_AssetsRoot = engine::Resources::Root();
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
    FolderDataLoadRequester* m_Requester = nullptr;
    WindowsBundlesLoader* m_Loader = nullptr;
    int m_Calls = 0;
};

TEST_F(WindowsBundlesLoaderTest, SubscribersGetTheBundleOnceItHasArrived) {
    int other = 0;
    m_Loader->Subscribe(this, [this] { ++m_Calls; });
    m_Loader->Subscribe(this, [&] { ++other; });  // the first callback stays
    // Still null although two subscriptions were made: the answer comes with the next frame.
    EXPECT_EQ(m_Loader->GetLoader(), nullptr);
    Frames(1);
    EXPECT_EQ(m_Calls, 1);
    EXPECT_EQ(other, 0);
    ASSERT_NE(m_Loader->GetLoader(), nullptr);

    // Later subscribers are called at once, without a new request.
    int late = 0;
    m_Loader->Subscribe(&late, [&] { ++late; });
    // Checked before another frame runs, which proves that the callback ran inside Subscribe.
    EXPECT_EQ(late, 1);
    Frames(1);
    EXPECT_EQ(m_Requester->RequestsServed(), 1);

    // The window asset names the builder the window is made with.
    StartUp();
    auto prefab = WindowPrefab::Load(*m_Loader->GetLoader(), "NotificationWindow");
    ASSERT_NE(prefab, nullptr);
    WindowPrefab::Builder wrong = [](engine::GameObject* parent) { return engine::GameObject::Create("x", parent); };
    // A name that already has a builder keeps it: Register refuses the second one, and the window
    // generated below is still a NotificationWindow rather than the plain object "x".
    EXPECT_FALSE(WindowPrefab::Register("NotificationWindow", wrong));
    Window* made = Manager().GenerateWindow(*prefab);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<NotificationWindow*>(made), nullptr);
    EXPECT_EQ(made->GetGameObject()->GetParent(), Root());
}

TEST_F(WindowsBundlesLoaderTest, AnUnsubscribedWaiterIsNotCalled) {
    int kept = 0;
    m_Loader->Subscribe(this, [this] { ++m_Calls; });
    m_Loader->Subscribe(&kept, [&] { ++kept; });
    // Dropped between request and answer. Only the waiter with this key is removed; the other one,
    // keyed by its own counter, still gets its call.
    m_Loader->Unsubscribe(this);
    Frames(1);
    EXPECT_EQ(m_Calls, 0);
    EXPECT_EQ(kept, 1);
}

TEST_F(WindowsBundlesLoaderTest, AFailedDownloadIsRequestedAgainOnTheNextSubscription) {
    auto folder = UseOwnAssets();
    m_Loader->Subscribe(this, [this] { ++m_Calls; });
    Frames(1);
    EXPECT_EQ(m_Calls, 0);
    // After the failure the loader is idle again, while its waiter stays on the list.
    EXPECT_FALSE(m_Loader->IsLoading());
    EXPECT_TRUE(m_Log.Contains("did not load"));

    Write(folder / "NotificationWindow.json", R"({"prefab": "NotificationWindow"})");
    int second = 0;
    m_Loader->Subscribe(&second, [&] { ++second; });
    Frames(1);
    // The first subscriber is served by the second request without having subscribed again. Two
    // requests are counted in all: the failed one and the repeated one.
    EXPECT_EQ(m_Calls, 1);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(m_Loader->IsBundlesLoaded());
    EXPECT_EQ(m_Requester->RequestsServed(), 2);
}

TEST_F(WindowsBundlesLoaderTest, BrokenOrForeignWindowAssetsGiveNothing) {
    auto folder = UseOwnAssets();
    Write(folder / "Broken.json", "{\"prefab\": ");
    Write(folder / "Unknown.json", R"({"prefab": "NoSuchWindow"})");
    // Lies one level above the bundle folder and holds a valid prefab name, so what refuses it is
    // the check of the path, not of the content.
    Write(m_DataDir / "assets" / "Bundles" / "windows" / "Secret.json", R"({"prefab": "NotificationWindow"})");
    m_Loader->Subscribe(this, [this] { ++m_Calls; });
    Frames(1);
    auto loader = m_Loader->GetLoader();
    ASSERT_NE(loader, nullptr);
    struct Case {
        const char* name;
        const char* error;
    };
    for (const Case& c : {Case{"Broken", "is not {\"prefab\""}, Case{"Unknown", "unknown prefab \"NoSuchWindow\""},
                          Case{"../Secret", "leaves its bundle"}, Case{"", "path is null"}, Case{"Missing", ""}}) {
        // Cleared for each case, so a message from an earlier case can't satisfy a later one.
        m_Log.Clear();
        EXPECT_EQ(WindowPrefab::Load(*loader, c.name), nullptr) << c.name;
        // An empty error text means that just the null result is checked, as for the missing
        // asset.
        if (*c.error) {
            EXPECT_TRUE(m_Log.Contains(c.error)) << c.name;
        }
    }
}

TEST_F(WindowsBundlesLoaderTest, WithoutARequesterNothingIsAsked) {
    // A loader no container has filled holds no requester.
    WindowsBundlesLoader loader;
    // Subscribing without a requester is accepted but starts nothing: the loader does not report
    // loading, and the container's own requester counts no request.
    loader.Subscribe(this, [this] { ++m_Calls; });
    EXPECT_FALSE(loader.IsLoading());
    Frames(2);
    EXPECT_EQ(m_Calls, 0);
    EXPECT_EQ(m_Requester->RequestsServed(), 0);
}

TEST_F(WindowsBundlesLoaderTest, TheContainerOffersTheLoaderAndTheStandIn) {
    // The fixture's context and the beans offered by WindowsTest are withdrawn first, so whatever
    // Find returns below comes from the HollinController made here. The fake analytics would
    // otherwise still be found.
    m_Context.reset();
    m_Subscriptions.clear();
    auto* hollin = engine::GameObject::Create("Hollin")->AddComponent<HollinControllers::HollinController>();
    hollin->Initing();
    auto* loader = Hollin::Beans::Find<IWindowsBundlesLoader>();
    ASSERT_NE(loader, nullptr);
    EXPECT_NE(dynamic_cast<FolderDataLoadRequester*>(Hollin::Beans::Find<IDataLoadRequester>()), nullptr);
    EXPECT_EQ(Hollin::Beans::Find<services::IAnalyticEvents>(), nullptr);  // nobody offers one yet
    loader->Subscribe(this, [this] { ++m_Calls; });
    Frames(1);
    EXPECT_EQ(m_Calls, 1);
}

TEST_F(WindowsBundlesLoaderTest, TheStandInMergesRequestsAndRefusesPathsThatLeaveItsFolder) {
    int done = 0, failed = 0;
    m_Requester->RequestDataLoader("windows/windows", [&](auto) { ++done; });
    m_Requester->RequestDataLoader("windows/windows", [&](auto) { ++done; });
    m_Requester->RequestDataLoader("../windows", [&](auto) { ++done; }, [&] { ++failed; });
    m_Requester->RequestDataLoader("", [&](auto) { ++done; });
    // Checked before a frame runs: the empty path is reported inside the call itself.
    EXPECT_TRUE(m_Log.Contains("main path is null"));
    Frames(1);
    // Both requests for the same path get their callback. The refused path reaches its failure
    // callback instead, and the empty path calls nothing.
    EXPECT_EQ(done, 2);
    EXPECT_EQ(failed, 1);
    EXPECT_NE(m_Requester->GetLoadedData("windows/windows"), nullptr);
    EXPECT_EQ(m_Requester->GetLoadedData("other"), nullptr);
}

}  // namespace
