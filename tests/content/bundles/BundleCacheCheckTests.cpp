// A downloaded bundle kept in the cache is opened at each start only while it is still the
// build its name says: its check file vouches for bytes unchanged since they last hashed to the
// name; without one, or when the bytes differ from it, the archive is hashed again.
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "ZipArchive.h"
#include "content/bundles/AssetBundleCache.h"
#include "content/bundles/BundleTypes.h"
#include "content/bundles/LoadedBundle.h"
#include "platform/engine/Files.h"

namespace bundle_cache_check_tests {

using namespace Common::AssetBundles;

class BundleCacheCheckTest : public testing_support::EngineTest {};

TEST_F(BundleCacheCheckTest, ACachedArchiveIsHashedAgainUnlessItsCheckFileVouchesForItsBytes) {
    const std::string path = "common/balance";
    const std::string table = "level;price\n1;10\n2;20\n";
    const std::string archive = testing_support::ZipArchive({{"Table.csv", table}}, true);
    enum class Check { Kept, Removed, Stale };
    const struct {
        const char* what;
        bool rightName;  // the archive is kept under its own hash
        Check check;
        bool opens;
    } cases[] = {
        {"kept with its check", true, Check::Kept, true},
        {"check file lost", true, Check::Removed, true},
        {"check file of other bytes", true, Check::Stale, true},
        {"under another name, no check file", false, Check::Removed, false},
        {"under another name, check file of other bytes", false, Check::Stale, false},
        // The check file is what a start trusts: kept when the download was found to hash to it.
        {"under another name with a check file for these bytes", false, Check::Kept, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DownloadCache::DropAll();
        const Hash128 hash = c.rightName ? Hash128::Md5Of(archive) : Hash128::Md5Of("another build");
        ASSERT_TRUE(DownloadCache::Store(path, hash, archive));
        const auto checkFile = DownloadCache::CheckFileOf(path, hash);
        ASSERT_TRUE(std::filesystem::is_regular_file(checkFile));
        if (c.check == Check::Removed) std::filesystem::remove(checkFile);
        if (c.check == Check::Stale) {
            ASSERT_TRUE(engine::WriteFileAtomically(checkFile, "24 0badf00d\n"));
        }
        m_Log.Clear();
        AssetBundleCollectionBeta collection;
        auto bundle = AssetBundleCache().LoadFastBundle(nullptr, collection, path);
        EXPECT_EQ(bundle != nullptr, c.opens);
        EXPECT_EQ(m_Log.Contains("its bytes hash to"), !c.opens);
        if (c.opens) {
            ASSERT_TRUE(bundle);
            EXPECT_EQ(bundle->LoadText("Table").value_or("<none>"), table);
            // Hashed and found right, the archive gets its check file back for the next start.
            EXPECT_TRUE(DownloadCache::IsUnchanged(path, hash, archive));
        } else {
            EXPECT_FALSE(DownloadCache::Has(path, hash)) << "a wrong archive does not stay";
            EXPECT_FALSE(std::filesystem::exists(checkFile)) << "nor its check file";
        }
    }
}

TEST_F(BundleCacheCheckTest, TheCheckFileTellsAnyChangeOfTheBytes) {
    const std::string path = "common/localization";
    const std::string archive = testing_support::ZipArchive({{"Localization.csv", "key;en\nhello;Hello\n"}}, true);
    const Hash128 hash = Hash128::Md5Of(archive);
    ASSERT_TRUE(DownloadCache::Store(path, hash, archive));
    EXPECT_TRUE(DownloadCache::IsUnchanged(path, hash, archive));
    std::string flipped = archive;
    flipped[flipped.size() / 2] ^= 0x01;
    for (const std::string& changed : {flipped, archive.substr(0, archive.size() - 1), archive + "x", std::string()})
        EXPECT_FALSE(DownloadCache::IsUnchanged(path, hash, changed)) << changed.size() << " bytes";
    EXPECT_FALSE(DownloadCache::IsUnchanged(path, Hash128::Md5Of("other"), archive)) << "another version has no check file";
}

}  // namespace bundle_cache_check_tests
