// Thirty starts of the game against a backend that fails at random: every request meets a
// fault drawn from a seeded sequence (dropped connections, server errors, cut or garbled
// replies, archives of the wrong build, short delays). Before each start a few of the start
// bundles get a new build on the server, so every start downloads amid the faults. Every
// start must reach the game scene within a minute of game time, and the download cache, kept
// from start to start, must only ever hold whole files of the build their name says.
#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ZipArchive.h"
#include "BackendFixture.h"
#include "Scenes.h"
#include "content/bundles/AssetBundleCache.h"
#include "content/bundles/BundleTypes.h"
#include "content/settings/ServerSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Scene.h"

namespace fs = std::filesystem;

namespace start_reliability_tests_file {

using Common::AssetBundles::DownloadCache;
using Common::AssetBundles::Hash128;
using Content::Settings::ServerSettings;

constexpr int kStarts = 30;
constexpr int kMinuteOfFrames = 60 * 60;
const char* const kRebuilt[] = {"common/constants", "windows/windows", "view_common/view_common"};

std::string Archive(const std::vector<std::pair<std::string, std::string>>& entries) { return testing_support::ZipArchive(entries); }

// The entries of an archive, in its order.
std::vector<std::pair<std::string, std::string>> Entries(const std::string& bytes) {
    std::vector<std::pair<std::string, std::string>> out;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        if (source) zip_source_free(source);
        return out;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_file_t* file = zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) == 0 ? zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0) : nullptr;
        if (!file) continue;
        std::string text(stat.size, '\0');
        zip_fread(file, text.data(), stat.size);
        zip_fclose(file);
        out.emplace_back(stat.name, std::move(text));
    }
    zip_close(archive);
    return out;
}

// The same bundle as a new build: one more entry names the build, so its bytes and hash differ.
std::string Rebuilt(const std::string& bytes, int build) {
    auto entries = Entries(bytes);
    std::erase_if(entries, [](const auto& entry) { return entry.first == "build.txt"; });
    entries.emplace_back("build.txt", std::to_string(build));
    return Archive(entries);
}

class StartReliabilityTest : public testing_support::BackendTest {
protected:
    void TearDown() override {
        ServerSettings::Set({});
        BackendTest::TearDown();
    }

    // A fresh process, as far as the game can tell: a new engine on a new clock, on the same
    // data folder.
    void Relaunch() {
        engine::Application::ResetState();
        engine::PlayerPrefs::Reload();
        m_Clock = std::make_shared<engine::ManualClock>();
        engine::Engine::Get().Reset(m_Clock);
        ServerSettings::Set(ServerSettings::ForServer(m_Backend.Url()));
    }

    // Every file of the download cache is "<hash>.bundle" in its bundle's folder, its bytes
    // hash to that name and are what the backend serves for that bundle.
    void ExpectSoundCache(int start) {
        std::error_code ec;
        if (!fs::exists(DownloadCache::Root(), ec)) return;
        for (const auto& entry : fs::recursive_directory_iterator(DownloadCache::Root(), ec)) {
            if (!entry.is_regular_file()) continue;
            const fs::path file = entry.path();
            SCOPED_TRACE("start " + std::to_string(start) + ": " + file.string());
            // An archive's check file sits beside it and vouches only for the bytes it holds.
            if (file.extension() == ".checked") {
                fs::path archive = file;
                const auto bytes = engine::ReadWholeFile(archive.replace_extension(".bundle"));
                ASSERT_TRUE(bytes) << "a check file without its archive";
                const std::string line = engine::ReadWholeFile(file).value_or("");
                EXPECT_EQ(line.substr(0, line.find(' ')), std::to_string(bytes->size())) << "a check file of other bytes";
                continue;
            }
            ASSERT_EQ(file.extension(), ".bundle");
            ++m_CachedFiles;
            // A file already found sound is read again only once it has changed.
            const auto stamp = std::make_pair(fs::file_size(file, ec), fs::last_write_time(file, ec));
            auto& seen = m_Checked[file.string()];
            if (seen == stamp) continue;
            seen = stamp;
            auto bytes = engine::ReadWholeFile(file);
            ASSERT_TRUE(bytes);
            EXPECT_EQ(Hash128::Md5Of(*bytes).ToString(), file.stem().string()) << "torn or wrong build";
            const std::string bundlePath = fs::relative(file.parent_path(), DownloadCache::Root()).generic_string();
            // A build the backend served for that bundle: the one it serves now or an earlier one
            // (kept until a download of the new one succeeds).
            const auto& served = m_Served[bundlePath];
            EXPECT_TRUE(*bytes == m_Backend.BundleBytes(bundlePath) || served.count(*bytes)) << "not a build of " << bundlePath;
            if (::testing::Test::HasFailure()) return;
        }
    }

    int m_CachedFiles = 0;
    std::map<std::string, std::set<std::string>> m_Served;  // every build each rebuilt bundle had
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> m_Checked;
};

TEST_F(StartReliabilityTest, ThirtyStartsAgainstARandomlyFailingBackendAllReachTheGameWithASoundCache) {
    int startsWithFaults = 0;
    for (int start = 0; start < kStarts; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        for (const char* path : kRebuilt) {
            m_Served[path].insert(m_Backend.BundleBytes(path));
            const std::string next = Rebuilt(m_Backend.BundleBytes(path), start);
            ASSERT_NE(next, m_Backend.BundleBytes(path)) << path;
            m_Backend.SetBundle(path, next);
        }
        Relaunch();
        ASSERT_TRUE(m_Backend.SetFault("all", backend::Fault{backend::FaultMode::Random, 0, static_cast<unsigned>(1000 + start)}));
        m_Log.Clear();
        game::RegisterScenes();
        engine::SceneManager::LoadScene(game::kStartScene);
        int frames = 0;
        // The cache is looked at every few frames: a file that is wrong for a moment is what
        // a crash at that moment would leave.
        const bool reached = RunUntil(
            [this, &frames, start] {
                ++frames;
                if (frames % 3 == 0 && !::testing::Test::HasFailure()) ExpectSoundCache(start);
                return engine::SceneManager::GetActiveScene().GetName() == game::kGameScene;
            },
            kMinuteOfFrames);
        ASSERT_TRUE(reached) << "no game scene after " << frames << " frames";
        EXPECT_LE(m_Clock->Seconds(), 60.0);
        if (!m_Log.Errors().empty()) ++startsWithFaults;
        ExpectSoundCache(start);
    }
    // The faults did come, and the cache was used.
    EXPECT_GT(startsWithFaults, kStarts / 2);
    EXPECT_GT(m_CachedFiles, 0);
}

}  // namespace
