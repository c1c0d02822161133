#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/Controllers/DataLoading/SavePassWriter.h"

using Controllers::DataLoading::SavePassWriter;
namespace fs = std::filesystem;

namespace {

class SavePassWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Root = fs::temp_directory_path() / ("pass_writer_" + std::to_string(::getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_Root);
        fs::create_directories(Folder());
    }
    void TearDown() override { fs::remove_all(m_Root); }

    fs::path Folder() const { return m_Root / "Data"; }
    std::string Read(const std::string& name) const {
        std::ifstream in(Folder() / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return in ? text.str() : std::string("<missing>");
    }
    ino_t Inode(const std::string& name) const {
        struct stat st {};
        return ::stat((Folder() / name).c_str(), &st) == 0 ? st.st_ino : 0;
    }
    void Write(SavePassWriter& writer, std::uint64_t serial, std::vector<SavePassWriter::Record> records) {
        std::string error;
        ASSERT_TRUE(writer.Write(serial, records, &error)) << error;
    }

    fs::path m_Root;
};

}  // namespace

TEST_F(SavePassWriterTest, UnchangedRecordsOutliveEveryLaterPassAndChangedOnesAreNew) {
    SavePassWriter writer(Folder());
    Write(writer, 1, {{"A.data", "a-first"}, {"B.data", "b-first"}});
    const ino_t firstA = Inode("A.data");
    Write(writer, 2, {{"A.data", "a-first"}, {"B.data", "b-second"}});
    Write(writer, 3, {{"A.data", "a-first"}, {"B.data", "b-third!"}});

    EXPECT_EQ(Read("A.data"), "a-first");
    EXPECT_EQ(Read("B.data"), "b-third!");
    // The unchanged record is the file of the first pass, not a copy flushed again.
    EXPECT_EQ(Inode("A.data"), firstA);
    // The marker still names every record of the pass, the shared one included.
    const std::string marker = Read(SavePassWriter::kMarker);
    EXPECT_EQ(marker, "3\nA.data " + SavePassWriter::Fingerprint("a-first") + "\nB.data " + SavePassWriter::Fingerprint("b-third!") + "\n");
    EXPECT_FALSE(fs::exists(m_Root / "Data.new"));
    EXPECT_FALSE(fs::exists(m_Root / "Data.old"));
}

TEST_F(SavePassWriterTest, AFileChangedOrRemovedBehindTheWriterIsWrittenAgain) {
    SavePassWriter writer(Folder());
    Write(writer, 1, {{"A.data", "a-first"}, {"B.data", "b-first"}});
    // A record that failed to load is moved aside; another hand may put a different file there.
    fs::rename(Folder() / "A.data", Folder() / "A.data.broken");
    { std::ofstream(Folder() / "B.data", std::ios::binary | std::ios::trunc) << "someone else's"; }
    Write(writer, 2, {{"A.data", "a-first"}, {"B.data", "b-first"}});
    EXPECT_EQ(Read("A.data"), "a-first");
    EXPECT_EQ(Read("B.data"), "b-first");
    EXPECT_EQ(Read("A.data.broken"), "a-first");
}

TEST_F(SavePassWriterTest, AFreshWriterTrustsNothingItDidNotWrite) {
    {
        SavePassWriter first(Folder());
        Write(first, 1, {{"A.data", "a-first"}});
    }
    // Same size, other bytes: only a writer that wrote the file may keep it.
    { std::ofstream(Folder() / "A.data", std::ios::binary | std::ios::trunc) << "a-other"; }
    SavePassWriter second(Folder());
    second.Recover();
    Write(second, 2, {{"A.data", "a-first"}});
    EXPECT_EQ(Read("A.data"), "a-first");
}
