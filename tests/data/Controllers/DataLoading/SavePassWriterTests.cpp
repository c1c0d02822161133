#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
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

// Each pass is built on the folder of the pass before the current one. Whatever that folder
// still shares with the save folder, each pass's folder holds exactly its records and the files
// it carries over, and no file of an earlier pass is ever written over: every file the save
// folder held is kept by a link aside and must still read as it did.
TEST_F(SavePassWriterTest, EveryPassHoldsItsOwnRecordsAndLeavesTheFilesOfEarlierPassesAsTheyWere) {
    using Files = std::map<std::string, std::string>;
    struct Step {
        const char* what;
        Files records;
        Files byHand;  // put into the save folder before the pass
        Files expected;  // the save folder after it, the marker aside
    };
    const Step steps[] = {
        {"the first pass", {{"A.data", "a1"}, {"B.data", "b1"}, {"C.data", "c1"}}, {}, {{"A.data", "a1"}, {"B.data", "b1"}, {"C.data", "c1"}}},
        {"one record changes", {{"A.data", "a1"}, {"B.data", "b2"}, {"C.data", "c1"}}, {}, {{"A.data", "a1"}, {"B.data", "b2"}, {"C.data", "c1"}}},
        {"another changes, the first stays", {{"A.data", "a1"}, {"B.data", "b2"}, {"C.data", "c3"}}, {}, {{"A.data", "a1"}, {"B.data", "b2"}, {"C.data", "c3"}}},
        {"a file put there by hand is carried over", {{"A.data", "a4"}, {"B.data", "b2"}, {"C.data", "c3"}}, {{"Kept.data", "kept"}},
         {{"A.data", "a4"}, {"B.data", "b2"}, {"C.data", "c3"}, {"Kept.data", "kept"}}},
        {"a record left out keeps its file; one changes to the same size", {{"A.data", "a4"}, {"C.data", "c5"}}, {},
         {{"A.data", "a4"}, {"B.data", "b2"}, {"C.data", "c5"}, {"Kept.data", "kept"}}},
        {"the record comes back changed, a new one", {{"A.data", "a4"}, {"B.data", "b6"}, {"C.data", "c5"}, {"D.data", "d6"}}, {},
         {{"A.data", "a4"}, {"B.data", "b6"}, {"C.data", "c5"}, {"D.data", "d6"}, {"Kept.data", "kept"}}},
        {"a longer record", {{"A.data", "a4 and more"}, {"B.data", "b6"}, {"C.data", "c5"}, {"D.data", "d6"}}, {},
         {{"A.data", "a4 and more"}, {"B.data", "b6"}, {"C.data", "c5"}, {"D.data", "d6"}, {"Kept.data", "kept"}}},
        {"the file carried over replaced by hand", {{"A.data", "a4 and more"}, {"B.data", "b6"}, {"C.data", "c5"}, {"D.data", "d8"}},
         {{"Kept.data", "other"}}, {{"A.data", "a4 and more"}, {"B.data", "b6"}, {"C.data", "c5"}, {"D.data", "d8"}, {"Kept.data", "other"}}},
    };
    const fs::path aside = m_Root / "aside";
    SavePassWriter writer(Folder());
    std::uint64_t serial = 0;
    Files before;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        for (const auto& [name, bytes] : step.byHand) {
            fs::remove(Folder() / name);
            std::ofstream(Folder() / name, std::ios::binary) << bytes;
        }
        // Every file of the save folder as it stands, kept by a second link.
        fs::remove_all(aside);
        fs::create_directories(aside);
        Files held;
        for (const auto& entry : fs::directory_iterator(Folder())) {
            const std::string name = entry.path().filename().string();
            fs::create_hard_link(entry.path(), aside / name);
            held[name] = Read(name);
        }
        std::map<std::string, ino_t> inodes;
        for (const auto& [name, bytes] : before) inodes[name] = Inode(name);

        std::vector<SavePassWriter::Record> records;
        for (const auto& [name, bytes] : step.records) records.push_back({name, bytes});
        Write(writer, ++serial, records);

        Files found;
        for (const auto& entry : fs::directory_iterator(Folder()))
            if (entry.path().filename() != SavePassWriter::kMarker) found[entry.path().filename().string()] = Read(entry.path().filename().string());
        EXPECT_EQ(found, step.expected);
        std::string marker = std::to_string(serial) + "\n";
        for (const auto& [name, bytes] : step.records) marker += name + " " + SavePassWriter::Fingerprint(bytes) + "\n";
        EXPECT_EQ(Read(SavePassWriter::kMarker), marker);
        for (const auto& [name, bytes] : held) {
            std::ifstream in(aside / name, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            EXPECT_EQ(text.str(), bytes) << "the earlier file " << name << " was written over";
        }
        // What did not change is the very file of the pass before, not a copy flushed again.
        for (const auto& [name, inode] : inodes) {
            if (step.expected.count(name) && step.expected.at(name) == before.at(name) && !step.byHand.count(name)) {
                EXPECT_EQ(Inode(name), inode) << name;
            }
        }
        EXPECT_FALSE(fs::exists(m_Root / "Data.new"));
        EXPECT_FALSE(fs::exists(m_Root / "Data.old"));
        before = step.expected;
    }
    SavePassWriter next(Folder());
    EXPECT_EQ(next.Recover(), serial);
    EXPECT_EQ(Read("A.data"), "a4 and more");

    // Saves deleted on purpose stay deleted: nothing a pass kept beside them brings them back.
    fs::remove_all(Folder());
    SavePassWriter afterDeletion(Folder());
    EXPECT_EQ(afterDeletion.Recover(), 0u);
    EXPECT_FALSE(fs::exists(Folder()));
    for (const auto& entry : fs::directory_iterator(m_Root)) EXPECT_EQ(entry.path().filename(), "aside");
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
