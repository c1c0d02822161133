/*
 * Covers loading text from built-in resources and from bundle folders on disk, including what is
 * logged when a load fails. FolderDataLoadRequester answers through callbacks, and those run only
 * when the fixture advances a frame, so each check of a result comes after Frames(1).
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "data/Common/Version/VersionConfig.h"
#include "FolderDataLoadRequester.h"
#include "data/Utility/DataLoaderFromResources.h"
#include "data/Utility/FileLouderResources.h"
#include "platform/engine/Files.h"

namespace resource_loaders_tests_file {
class ResourceLoadersTest : public testing_support::EngineTest {};

TEST_F(ResourceLoadersTest, BuiltInResourcesByPath) {
    Utility::DataLoaderFromResources loader;
    auto table = loader.LoadText("Configs/common/constants/constants");
    ASSERT_TRUE(table);
    EXPECT_NE(table->find("EnableJackpot"), std::string::npos);
    EXPECT_FALSE(loader.LoadText("Configs/none"));
    EXPECT_EQ(m_Log.Count("DataLoaderFromResources >> couldn't load file of type TextAsset from resources, by path [Configs/none]"), 1);

    EXPECT_TRUE(Utility::FileLouderResources::LoadeFile("Version"));
    EXPECT_FALSE(Utility::FileLouderResources::LoadeFile("Icons/none"));
    // Errors holds this one line only, so the failed LoadText above was logged at some other
    // level, although Count found its message.
    EXPECT_EQ(m_Log.Errors(), (std::vector<std::string>{"Rewards >> couldn't load file by path Icons/none"}));

    auto version = Common::Version::VersionConfig::Load();
    ASSERT_TRUE(version);
    EXPECT_GT(std::stoi(version->Version), 0);
}

TEST_F(ResourceLoadersTest, StandinServesBundleFoldersAndRefusesOthers) {
    auto root = m_DataDir / "bundles";
    // The folder path under root is the name later given to RequestDataLoader, and the file is
    // asked for without its extension.
    ASSERT_TRUE(engine::WriteFileAtomically(root / "common/balance/Table.json", "{}"));
    FolderDataLoadRequester requester(root);

    std::shared_ptr<Utility::IDataLoader> loaded;
    int failures = 0;
    requester.RequestDataLoader("common/balance", [&](std::shared_ptr<Utility::IDataLoader> l) { loaded = std::move(l); }, [&] { ++failures; });
    EXPECT_FALSE(loaded);  // answered on the next frame, as a download would be
    Frames(1);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->LoadText("Table"), "{}");
    // This path leads back to the Table.json written above, so the refusal is about leaving the
    // folder and not about a file that doesn't exist.
    EXPECT_FALSE(loaded->LoadText("../balance/Table.json"));
    EXPECT_FALSE(loaded->LoadText(""));
    EXPECT_TRUE(m_Log.Contains("DataLoaderFromBundle >>> path is null"));

    requester.RequestDataLoader("windows/windows", nullptr, [&] { ++failures; });
    // Likewise, this climbs out of root and back to an existing folder, and still counts as a
    // failure.
    requester.RequestDataLoader("../bundles/common/balance", nullptr, [&] { ++failures; });
    Frames(1);
    EXPECT_EQ(failures, 2);
    requester.RequestDataLoader("", nullptr, [&] { ++failures; });
    Frames(1);
    // A request with no path calls neither callback, so the count stays at 2 and the log line is
    // the only sign; a caller waiting for an answer would get none.
    EXPECT_EQ(failures, 2);
    EXPECT_TRUE(m_Log.Contains("BundlesDataLoadRequester >>> main path is null"));
    EXPECT_TRUE(requester.GetLoadedData("common/balance"));
    EXPECT_FALSE(requester.GetLoadedData("windows/windows"));
}

}  // namespace
