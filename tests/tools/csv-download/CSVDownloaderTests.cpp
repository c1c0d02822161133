/*
 * Runs table downloads end to end against a real HTTP server that listens on its own thread. A
 * test starts downloads, then keeps running engine frames until its callbacks report that they
 * ended, so nothing is judged by a fixed delay. The fixture points the asset writer at a folder
 * below the test's data directory, and stored tables are read back from there. Errors are checked
 * both through the result objects and through the exact log texts, so rewording a log message also
 * means changing it here.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <functional>
#include <thread>

#include "CSVConfig.h"
#include "CSVDownloader.h"
#include "CsvDownloadProcess.h"
#include "EngineFixture.h"
#include "WebGetRequest.h"
#include "platform/engine/Files.h"
#include "СsvAssetWriter.h"

namespace c_s_v_downloader_tests_file {

using namespace Common::MdCsvConfig;

// A table server on 127.0.0.1 with an ephemeral port.
class TableServer {
public:
    TableServer() {
        m_Server.Get("/constants.csv", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("Name,Value\nEnableJackpot,TRUE\n", "text/csv");
        });
        // The body is 3 << 20 = 3,145,728 bytes, and the progress test expects exactly that size
        // back.
        m_Server.Get("/big.csv", [](const httplib::Request&, httplib::Response& res) { res.set_content(std::string(3u << 20, 'x'), "text/csv"); });
        m_Server.Get("/gone.csv", [](const httplib::Request&, httplib::Response& res) {
            // This reply arrives complete and with a body, so a downloader that looks only at
            // whether text came back would take it for a table.
            res.status = 404;
            res.set_content("<html>not here</html>", "text/html");
        });
        m_Server.set_keep_alive_max_count(1);  // so stopping never waits on an idle connection
        // Binding comes before the thread starts, so the port is known by the time Url can be
        // called.
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        // The listening call blocks until the server is stopped, hence the thread. The constructor
        // then waits for the server to run, so that no test sends a request before it can be
        // answered.
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running()) std::this_thread::yield();
    }
    ~TableServer() {
        // Stopping has to come before the join: it makes the listening call return, and without
        // that the join would wait forever.
        m_Server.stop();
        m_Thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_Port) + path; }

private:
    httplib::Server m_Server;
    int m_Port = 0;
    std::thread m_Thread;
};

class CSVDownloaderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The storage root is set through a static call and so outlives a single test; each test
        // sets it again for its own data directory.
        СsvAssetWriter::SetStorageRoot(m_DataDir / "assets");
    }
    // Runs frames until `done`; between frames waits for network activity, never a fixed time.
    void RunUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        // The frame limit turns a download that never ends into a failed assertion instead of a
        // hang.
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Frames(1);
            // The condition is tested again after the frame, so a download that ended in it costs
            // no further wait.
            if (!done()) WebGetRequest::WaitForActivity(10);
        }
        // A fatal assertion returns only from this helper; the calling test continues with its
        // next line even when the wait has failed.
        ASSERT_TRUE(done()) << "downloads did not finish";
    }
    // Gives an empty optional when the file is not there, which the test of failed downloads
    // relies on.
    std::optional<std::string> Stored(const std::string& relative) { return engine::ReadWholeFile(m_DataDir / "assets" / relative); }

    // As a member of the fixture it is already listening when SetUp runs and stays up until after
    // TearDown.
    TableServer server;
};

TEST_F(CSVDownloaderTest, EmptyListOnlyLogsStartAndEnd) {
    int calls = 0;
    CSVDownloader::UpdateAllAssets({}, [&](const CSVDownloadInfo&) { ++calls; });
    Frames(3);
    EXPECT_EQ(calls, 0);
    // The whole list is compared, so any additional message for an empty list fails the test.
    EXPECT_EQ(m_Log.Texts(), (std::vector<std::string>{"CSVDownloader >>> Начата загрузка", "CSVDownloader >>> Загрузка завершена"}));
}

TEST_F(CSVDownloaderTest, EntryWithoutAddressIsReportedAndSkipped) {
    std::vector<std::string> done;
    // The faulty entry stands between two good ones, so the callback for big.csv shows that the
    // loop goes on past it.
    CSVDownloader::UpdateAllAssets(
        {{"constants.csv", server.Url("/constants.csv"), "Bundles/common/constants"}, {"broken", "", "x"}, {"big.csv", server.Url("/big.csv"), ""}},
        [&](const CSVDownloadInfo& info) { done.push_back(info.Key()); });
    EXPECT_EQ(m_Log.Errors(), (std::vector<std::string>{"CsvDownloadProcess >>> Не указана ссылка в [broken]"}));
    EXPECT_EQ(m_Log.Texts().back(), "CSVDownloader >>> Загрузка завершена");  // logged before any download ends
    RunUntil([&] { return done.size() == 2; });
    // A few more frames give a late or repeated callback the chance to arrive; the count must
    // still be 2.
    Frames(5);
    EXPECT_EQ(done.size(), 2u);

    // The reverse case: an address without a key. CheckSource is called directly, so no request is
    // started.
    CsvDownloadProcess noKey(CSVDownloadInfo{"", "http://x", ""});
    EXPECT_FALSE(noKey.CheckSource());
    EXPECT_TRUE(m_Log.Contains("CsvDownloadProcess >>> Пустой ключ"));
}

TEST_F(CSVDownloaderTest, ProgressRisesToHundredBeforeCompletion) {
    auto process = std::make_shared<CsvDownloadProcess>(CSVDownloadInfo{"big.csv", server.Url("/big.csv"), ""});
    std::vector<int> progress;
    std::optional<CSVDownloadResult> result;
    process->SetLogs(true).Download([&](const CSVDownloadResult& r) { result = r; }, [&](int p) {
        EXPECT_FALSE(result) << "progress after completion";
        progress.push_back(p);
    });
    RunUntil([&] { return result.has_value(); });
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 100);
    // Equal neighbours pass this check: 40, 40, 100 is accepted, while 60, 40, 100 is not.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_TRUE(process->DownloadComplete);
    EXPECT_FALSE(result->DownloadError);
    EXPECT_EQ(result->Text.size(), 3u << 20);
    EXPECT_EQ(m_Log.Count("CsvDownloadProcess >>> Начата загрузка [big.csv]"), 1);
    EXPECT_EQ(m_Log.Count("CsvDownloadProcess >>> Загрузка завершена [big.csv]"), 1);
}

TEST_F(CSVDownloaderTest, StorageKeepsGoodTablesAndIgnoresFailures) {
    // An earlier copy of the table is put in place first, so that a failed update has something it
    // could wrongly overwrite.
    ASSERT_TRUE(engine::WriteFileAtomically(m_DataDir / "assets/Bundles/common/constants/gone.csv", "old table"));
    int finished = 0;
    auto count = [&](const CSVDownloadInfo&) { ++finished; };
    CSVDownloader::UpdateStorage({"constants.csv", server.Url("/constants.csv"), "Bundles/common/constants"}, nullptr, count);
    CSVDownloader::UpdateStorage({"gone.csv", server.Url("/gone.csv"), "Bundles/common/constants"}, nullptr, count);
    // Nothing is expected to listen on port 1, so this one fails at the connection, unlike the 404
    // above, which does get a reply.
    CSVDownloader::UpdateStorage({"down.csv", "http://127.0.0.1:1/down.csv", "Bundles"}, nullptr, count);
    // Taken from the assets folder, this path would lead to m_DataDir/outside, the place checked
    // below.
    CSVDownloader::UpdateStorage({"escape.csv", server.Url("/constants.csv"), "../outside"}, nullptr, count);
    // The count reaches 4 only if the failed and the refused updates call back as well as the good
    // one.
    RunUntil([&] { return finished == 4; });
    EXPECT_EQ(Stored("Bundles/common/constants/constants.csv"), "Name,Value\nEnableJackpot,TRUE\n");
    EXPECT_EQ(Stored("Bundles/common/constants/gone.csv"), "old table");  // an error page is not a table
    EXPECT_FALSE(Stored("Bundles/down.csv"));
    EXPECT_FALSE(std::filesystem::exists(m_DataDir / "outside"));
    EXPECT_TRUE(m_Log.Contains("СsvAssetWriter >>> refused storage path [../outside]"));
}

TEST_F(CSVDownloaderTest, SettingsListTheTablesAndOnlyWebAddressesAreFetched) {
    auto config = CSVConfig::FromJson(R"({"items": [{"key": "a.csv", "download_url": "https://example.invalid/a", "storage_path": "Bundles/x"},
                                                   {"key": "b.csv", "download_url": "file:///etc/hostname"}]})");
    ASSERT_TRUE(config);
    ASSERT_EQ(config->Items().size(), 2u);
    ASSERT_NE(config->GetItem("b.csv"), nullptr);
    // The settings give b.csv no storage_path; that reads as an empty string and does not reject
    // the entry.
    EXPECT_EQ(config->GetItem("b.csv")->StoragePath(), "");
    EXPECT_EQ(config->GetItem("a.csv")->StoragePath(), "Bundles/x");
    EXPECT_EQ(config->GetItem("c.csv"), nullptr);
    // A root that is not an object and a key that is not a string both make the parse as a whole
    // fail.
    EXPECT_FALSE(CSVConfig::FromJson("[1, 2]"));
    EXPECT_FALSE(CSVConfig::FromJson(R"({"items": [{"key": 5}]})"));

    std::optional<CSVDownloadResult> result;
    auto process = std::make_shared<CsvDownloadProcess>(*config->GetItem("b.csv"));
    // An address of another scheme must still end in a callback that carries an error, or the wait
    // below would run out.
    process->Download([&](const CSVDownloadResult& r) { result = r; });
    RunUntil([&] { return result.has_value(); });
    EXPECT_TRUE(result->DownloadError);
}

}  // namespace
