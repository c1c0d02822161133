// A bundle the game does not ship, asked for through the requester while the server sends it
// broken or not at all: broken content is a logged content error that fails the request at
// once; only a network failure shows the no-internet popup and counts the network as down.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "BackendFixture.h"
#include "ZipArchive.h"
#include "content/bundles/AssetBundleController.h"
#include "content/bundles/AssetBundleLoader.h"
#include "content/bundles/BundlesDataLoadRequester.h"
#include "content/bundles/ILoadBundleViewer.h"
#include "content/bundles/InternetChecker.h"
#include "content/settings/ServerSettings.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"

namespace bundle_content_error_tests_file {

using namespace Common::AssetBundles;
using backend::Backend;
using Content::Settings::ServerSettings;

// A bundle on the server only: nothing of it ships with the game.
constexpr const char* kOnlineOnly = "events/online_only";

class CountingViewer final : public ILoadBundleViewer {
public:
    int popups = 0;
    std::function<void()> dismiss;
    void LoadingBundleProgress(float, const std::string&, float, const std::string&) override {}
    void LoadingBundleProgress(float, const std::string&, float, const std::string&, int, int) override {}
    void DuplicateLoadRequest() override {}
    void NoInternetAtLoadingBundle(std::function<void()> callback, bool) override {
        ++popups;
        dismiss = std::move(callback);
    }
    void CompleteLoading(bool) override {}
    void AlreadyLoad() override {}
};

class BundleContentErrorTest : public testing_support::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        net::Http::SetReachabilityOverride(net::NetworkReachability::ReachableViaLocalAreaNetwork);
        engine::Application::SetVersion("1.0");
        ServerSettings::Set(ServerSettings::ForServer(m_Backend.Url()));
        m_Backend.SetBundle(kOnlineOnly, testing_support::ZipArchive({{"Event.csv", "Key,Value\nTheme,Burger\n"}}));
        engine::GameObject* object = engine::GameObject::Create("AssetBundles");
        m_Controller = object->AddComponent<AssetBundleController>();
        m_Requester = object->AddComponent<BundlesDataLoadRequester>();
        m_Requester->m_BundleController = m_Controller;
        m_Requester->m_LoadBundleViewer = &m_Viewer;
        m_Requester->m_InternetChecker = &m_Checker;
        m_Controller->m_InternetChecker = &m_Checker;
        m_Controller->PreInit();
        m_Controller->Initing();
        m_Requester->Initing();
        ASSERT_TRUE(RunUntil([&] { return m_Controller->IsInitialized() && m_Requester->IsLocalizeWasLoaded(); }, 3000));
        ASSERT_FALSE(m_Controller->GetAssetBundleLoader()->IsRequiredBundle(kOnlineOnly));
    }
    void TearDown() override {
        ServerSettings::Set({});
        BackendTest::TearDown();
    }

    Common::AssetBundles::InternetChecker m_Checker;
    CountingViewer m_Viewer;
    AssetBundleController* m_Controller = nullptr;
    BundlesDataLoadRequester* m_Requester = nullptr;
};

TEST_F(BundleContentErrorTest, BrokenContentFailsTheRequestWithoutTheNoInternetPopupAndALostConnectionShowsIt) {
    const struct {
        const char* fault;
        bool network;
        const char* logged;
    } cases[] = {
        {"wrong_hash", false, "its bytes hash to"},
        {"bad_entry", false, "Content error ["},
        {"500", true, "HTTP/1.1 500"},
        // Last: once loaded, the bundle is held for the run.
        {"none", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        const bool broken = std::string(c.fault) != "none" && !c.network;
        ASSERT_TRUE(m_Backend.SetFault(Backend::Bundle, *backend::Fault::Parse(c.fault)));
        // A "no connection" forced by the case before has lapsed.
        RunUntil([] { return false; }, 130, 0.25);
        ASSERT_TRUE(m_Checker.IsInternetReachable());
        m_Viewer = {};
        m_Log.Clear();
        std::optional<bool> loaded;
        m_Requester->RequestDataLoader(
            kOnlineOnly, [&](std::shared_ptr<Utility::IDataLoader>) { loaded = true; }, [&] { loaded = false; });
        ASSERT_TRUE(RunUntil([&] { return loaded.has_value() || m_Viewer.popups > 0; }, 60 * 60 * 5));
        if (*c.logged) {
            EXPECT_TRUE(m_Log.Contains(c.logged));
        }
        if (std::string(c.fault) == "none") {
            EXPECT_EQ(loaded, std::optional<bool>(true));
            EXPECT_EQ(m_Viewer.popups, 0);
            continue;
        }
        EXPECT_EQ(m_Viewer.popups, c.network ? 1 : 0);
        EXPECT_EQ(m_Log.Contains("is broken"), broken);
        EXPECT_EQ(m_Checker.IsInternetReachable(), broken) << "only a network failure counts the network as down";
        if (c.network) {
            // The player's answer to the popup is what fails the request then.
            EXPECT_FALSE(loaded);
            ASSERT_TRUE(m_Viewer.dismiss);
            m_Viewer.dismiss();
        }
        EXPECT_EQ(loaded, std::optional<bool>(false));
        EXPECT_EQ(m_Requester->LastFailedBundle(), kOnlineOnly);
    }
}

}  // namespace bundle_content_error_tests_file
