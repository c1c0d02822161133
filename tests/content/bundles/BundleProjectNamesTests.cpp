// The bundle project's shared names: path joining, the platforms' folder names, the remote
// settings kept in the preferences, the reserved names of the project and the load queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "content/bundles/BundleTypes.h"
#include "content/bundles/PathHelper.h"
#include "content/bundles/PlatformsUtility.h"
#include "content/bundles/ProjectRemoteSettings.h"
#include "content/bundles/QueueHolder.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"

namespace bundle_project_names_tests_file {

using namespace Common::AssetBundles;

// Only the tests that read stored preferences or the log need the engine around them; the path,
// platform and queue tests run without it.
class BundleProjectNamesTest : public testing_support::EngineTest {};

// The cases cover the edges of joining: a backslash inside a part is turned as well, a part that
// already ends in a slash gets no second one, and no parts at all give an empty string.
TEST(BundlePathHelper, JoinsThePartsAndWritesEverySeparatorForward) {
    const struct {
        std::vector<std::string> parts;
        std::string joined;
    } cases[] = {
        {{"AssetBundles", "android", "common"}, "AssetBundles/android/common"},
        {{"base\\win", "lifts"}, "base/win/lifts"},
        {{"one"}, "one"},
        {{"a/", "b"}, "a/b"},
        {{}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PathHelper::Combine(c.parts), c.joined) << c.joined;
}

TEST(BundlePlatforms, TheGameAsksForAndroidAndNamesTheFoldersOfFourPlatforms) {
    using engine::RuntimePlatform;
    // A platform without a folder name answers with an empty string and no error, so a caller that
    // builds a path has to expect an empty part.
    const struct {
        RuntimePlatform platform;
        const char* folder;
    } cases[] = {{RuntimePlatform::WindowsPlayer, "Windows"}, {RuntimePlatform::Android, "Android"}, {RuntimePlatform::OSXPlayer, "OSX"},
                 {RuntimePlatform::IPhonePlayer, "iOS"},      {RuntimePlatform::LinuxPlayer, ""},        {RuntimePlatform::tvOS, ""},
                 {RuntimePlatform::WebGLPlayer, ""}};
    for (const auto& c : cases) EXPECT_EQ(PlatformsUtility::GetPlatfromFolderName(c.platform), c.folder) << c.folder;
    // There is no condition on the host here: the answer must be Android on whatever machine the
    // tests are run.
    EXPECT_EQ(PlatformsUtility::GetCurrentPlatfrom(), RuntimePlatform::Android);
    EXPECT_EQ(PlatformsUtility::GetCurrentPlatformFolderName(), "Android");
    EXPECT_EQ(PlatformNameLower(), "android") << "the addresses carry it in lower case";
}

// The names are spelled out so that a rename fails here. A changed preference key, for instance,
// would leave the value an installed game has stored under the old key unread.
TEST_F(BundleProjectNamesTest, TheReservedNamesAreTheProjectsOwn) {
    EXPECT_STREQ(AssetBundlesConstants::CachedBundlesDirectoryKey, "cachedBundlesDirectory");
    EXPECT_STREQ(AssetBundlesConstants::SettingsFolderName, "SettingsFiles");
    EXPECT_STREQ(AssetBundlesConstants::BundlesFolderName, "Bundles");
    EXPECT_STREQ(AssetBundlesConstants::EPLoadPlaceKey, "EPLoadPlaceKey");
    // The version is part of the file name, so two game versions never share a settings file:
    // version 1.0 gives settings-1.0.json.
    EXPECT_EQ(AssetBundlesConstants::SettingsFileName(), "settings-" + engine::Application::Version() + ".json");
    EXPECT_STREQ(ProjectRemoteSettings::testFolderName, "Testing");
}

TEST_F(BundleProjectNamesTest, TheBundleVersionIsKeptFromTheSettingsAndMissedWithAnError) {
    EXPECT_FALSE(ProjectRemoteSettings::GetCachedBundlesDirectory());
    EXPECT_FALSE(ProjectRemoteSettings::GetBundleVersion());
    // The two reads of a missing value leave one error line between them. The same count is taken
    // again after the value is set, to show that a successful read adds none.
    EXPECT_EQ(m_Log.Count("Can't get cached bundles directory!"), 1);

    ProjectRemoteSettings::SetCachedBundlesDirectoryFrom(nullptr);
    // The key is looked up, not its value, because a stored empty string would also count as a
    // change.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("cachedBundlesDirectory")) << "no settings change nothing";

    const auto reply = ProjectRemoteSettings::Parse(
        nlohmann::json{{"status", "ok"}, {"error", ""}, {"data", {{"bundle_version", "v42"}, {"force_update", true}, {"password", "x"}}}});
    ASSERT_TRUE(reply && reply->data);
    EXPECT_EQ(reply->status, "ok");
    EXPECT_TRUE(reply->data->force_update);
    // The version travels from the reply's data into the preference, and both getters then read
    // v42 back from there.
    ProjectRemoteSettings::SetCachedBundlesDirectoryFrom(&*reply->data);
    EXPECT_EQ(ProjectRemoteSettings::GetCachedBundlesDirectory(), "v42");
    EXPECT_EQ(ProjectRemoteSettings::GetBundleVersion(), "v42");
    EXPECT_EQ(m_Log.Count("Can't get cached bundles directory!"), 1);

    ProjectRemoteSettings settings;
    settings.SetServerBase("https://bundles.example");
    // The remote directory takes the folder name with its capital letter, unlike the bundle
    // addresses.
    EXPECT_EQ(settings.platformDirectory(), "https://bundles.example/Android");
}

TEST_F(BundleProjectNamesTest, ARemoteSettingsReplyOfTheWrongShapeIsRefused) {
    EXPECT_FALSE(ProjectRemoteSettings::Parse(nlohmann::json::array()));
    // Data that is present but neither an object nor null refuses the whole reply, not just the
    // settings in it.
    EXPECT_FALSE(ProjectRemoteSettings::Parse(nlohmann::json{{"data", "v1"}}));
    const auto empty = ProjectRemoteSettings::Parse(nlohmann::json{{"status", "error"}, {"data", nullptr}});
    ASSERT_TRUE(empty);
    // Null data is a valid reply without settings, so the outer result is set and the inner one is
    // empty. Callers have to test both before they read a field.
    EXPECT_FALSE(empty->data);
    // A field of the wrong kind reads as its default rather than breaking the reply.
    const auto odd = ProjectRemoteSettings::Parse(nlohmann::json{{"data", {{"bundle_version", 5}, {"force_update", "yes"}}}});
    ASSERT_TRUE(odd && odd->data);
    // Nothing is converted: the number 5 does not become the text "5", and "yes" does not become
    // true.
    EXPECT_EQ(odd->data->bundle_version, "");
    EXPECT_FALSE(odd->data->force_update);
}

}  // namespace bundle_project_names_tests_file

namespace bundle_queue_tests_file {

using namespace Common::AssetBundles;

// Dequeue answers in two layers: an empty outer value means the queue was empty, an empty inner
// one means that an absent entry had been queued and has now been taken out.
TEST(BundleQueueHolder, KeepsTheBundlesOldestFirstAndDropsTheirCallbacks) {
    QueueHolder queue;
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_FALSE(queue.Dequeue()) << "nothing queued";
    bool called = false;
    // Both callbacks set the same flag, so the check at the end shows that neither queuing nor
    // taking out runs either of them.
    queue.Enqueue(BundleLoadingInfo("https://b.example/lifts/a", "lifts/a"), [&] { called = true; }, {}, [&](auto&, bool) { called = true; });
    // An absent entry still takes a place, which is why the count below is 3 and not 2.
    queue.Enqueue(std::nullopt, {});
    queue.Enqueue(BundleLoadingInfo("https://b.example/common/c", "common/c"), {});
    EXPECT_EQ(queue.Count(), 3);
    auto first = queue.Dequeue();
    ASSERT_TRUE(first && *first);
    EXPECT_EQ((*first)->Name, "lifts/a");
    auto second = queue.Dequeue();
    ASSERT_TRUE(second);
    EXPECT_FALSE(*second) << "an absent entry comes out as such, for the pump to drop";
    EXPECT_EQ((*queue.Dequeue())->Url, "https://b.example/common/c");
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_FALSE(called);
}

// The units are decimal and 500'000 bytes already belongs to the megabytes: 499'999 reads as
// 499.999 KB, one byte more as 0.5 MB.
TEST(BundleQueueHolder, SizesReadInKilobytesBelowHalfAMegabyte) {
    const struct {
        std::int64_t bytes;
        double size;
        const char* unit;
    } cases[] = {{0, 0, "KB"}, {250'000, 250, "KB"}, {499'999, 499.999, "KB"}, {500'000, 0.5, "MB"}, {3'200'000, 3.2, "MB"}};
    for (const auto& c : cases) {
        BundleLoadingInfo info("u", "n");
        info.SetSize(c.bytes);
        EXPECT_DOUBLE_EQ(info.NormalizedSize(), c.size) << c.bytes;
        EXPECT_EQ(info.NormalizedUnit(), c.unit) << c.bytes;
    }
    // An entry made from an address and a name alone is an asynchronous server download; the queue
    // tests rely on these defaults.
    const BundleLoadingInfo made("u", "n");
    EXPECT_TRUE(made.Async);
    EXPECT_EQ(made.LoadingType, BundleLoadingType::Server);
}

}  // namespace bundle_queue_tests_file
