#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/Controllers/DataLoading/SavePassWriter.h"

namespace fs = std::filesystem;

namespace save_pass_writer_tests_file {

using Controllers::DataLoading::SavePassWriter;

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

// A pass of the very bytes of the one before it leaves the folder as it is; it still counts,
// so an older pass after it is dropped, and the next change goes in whole.
TEST_F(SavePassWriterTest, APassOfTheSameBytesLeavesTheFolderAsItIs) {
    SavePassWriter writer(Folder());
    Write(writer, 1, {{"A.data", "a-first"}, {"B.data", "b-first"}});
    const std::string firstMarker = Read(SavePassWriter::kMarker);
    const ino_t markerInode = Inode(SavePassWriter::kMarker);
    const ino_t folderInode = Inode(".");
    Write(writer, 2, {{"A.data", "a-first"}, {"B.data", "b-first"}});
    EXPECT_EQ(writer.LastSerial(), 2u);
    EXPECT_EQ(Read(SavePassWriter::kMarker), firstMarker);
    EXPECT_EQ(Inode(SavePassWriter::kMarker), markerInode);
    EXPECT_EQ(Inode("."), folderInode);
    EXPECT_FALSE(fs::exists(m_Root / "Data.new"));

    std::string error;
    bool dropped = false;
    EXPECT_TRUE(writer.Write(2, {{"A.data", "a-older"}, {"B.data", "b-first"}}, &error, &dropped));
    EXPECT_TRUE(dropped);
    EXPECT_EQ(Read("A.data"), "a-first");

    // One record fewer is a different pass, and so is one more.
    Write(writer, 3, {{"A.data", "a-first"}});
    EXPECT_EQ(Read(SavePassWriter::kMarker), "3\nA.data " + SavePassWriter::Fingerprint("a-first") + "\n");
    Write(writer, 4, {{"A.data", "a-first"}, {"B.data", "b-first"}});
    EXPECT_EQ(Read(SavePassWriter::kMarker), "4\n" + firstMarker.substr(firstMarker.find('\n') + 1));
    Write(writer, 5, {{"A.data", "a-fifth"}, {"B.data", "b-first"}});
    EXPECT_EQ(Read("A.data"), "a-fifth");
    EXPECT_EQ(Read(SavePassWriter::kMarker).substr(0, 2), "5\n");
    SavePassWriter next(Folder());
    EXPECT_EQ(next.Recover(), 5u);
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

TEST_F(SavePassWriterTest, AFreshWriterKeepsOnlyTheFilesThatHoldTheRecordsVeryBytes) {
    // Enough records for the flushes to be shared out, as a whole game's pass is.
    std::vector<SavePassWriter::Record> records;
    for (int i = 0; i < 20; ++i) records.push_back({"R" + std::to_string(i) + ".data", "record " + std::to_string(i)});
    {
        SavePassWriter first(Folder());
        Write(first, 1, records);
    }
    // Same size, other bytes: written again.
    { std::ofstream(Folder() / "R1.data", std::ios::binary | std::ios::trunc) << "record X"; }
    const ino_t kept = Inode("R0.data");
    const ino_t replaced = Inode("R2.data");
    records[2].bytes = "record two";  // changed by the next run

    // The next run's writer, which wrote none of them.
    SavePassWriter second(Folder());
    EXPECT_EQ(second.Recover(), 1u);
    Write(second, 2, records);
    EXPECT_EQ(Inode("R0.data"), kept);
    EXPECT_NE(Inode("R2.data"), replaced);
    std::string marker = "2\n";
    for (const auto& record : records) {
        EXPECT_EQ(Read(record.fileName), record.bytes);
        marker += record.fileName + " " + SavePassWriter::Fingerprint(record.bytes) + "\n";
    }
    EXPECT_EQ(Read(SavePassWriter::kMarker), marker);
}

TEST_F(SavePassWriterTest, APassThatFailsHalfWayLeavesThePreviousPassWhole) {
    SavePassWriter writer(Folder());
    Write(writer, 1, {{"A.data", "a-first"}, {"B.data", "b-first"}});
    const std::string firstMarker = Read(SavePassWriter::kMarker);
    // The third record cannot be created (its folder does not exist) after two were written.
    std::string error;
    EXPECT_FALSE(writer.Write(2, {{"A.data", "a-second"}, {"B.data", "b-first"}, {"missing/C.data", "c"}}, &error));
    EXPECT_NE(error.find("missing/C.data"), std::string::npos) << error;
    EXPECT_EQ(Read("A.data"), "a-first");
    EXPECT_EQ(Read("B.data"), "b-first");
    EXPECT_EQ(Read(SavePassWriter::kMarker), firstMarker);
    EXPECT_FALSE(fs::exists(m_Root / "Data.new"));
    EXPECT_EQ(writer.LastSerial(), 1u);
    // A start after it finds the first pass; the next pass goes in whole.
    SavePassWriter next(Folder());
    EXPECT_EQ(next.Recover(), 1u);
    Write(next, 3, {{"A.data", "a-third"}, {"B.data", "b-first"}});
    EXPECT_EQ(Read("A.data"), "a-third");
    EXPECT_EQ(Read("B.data"), "b-first");
}

}  // namespace
