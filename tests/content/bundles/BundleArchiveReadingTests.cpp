// Reading the entries of a bundle archive, stored or deflated: what comes out is what was
// packed, byte for byte, and an entry whose bytes or checksum are damaged is refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ZipArchive.h"
#include "content/bundles/LoadedBundle.h"

namespace bundle_archive_reading_tests {

using Common::AssetBundles::LoadedBundle;

std::string Noise(std::size_t size) {
    std::mt19937 random(7);
    std::string text(size, '\0');
    for (char& c : text) c = static_cast<char>(random());
    return text;
}

std::string Table(int rows) {
    std::string text = "level;price;speed\n";
    for (int i = 0; i < rows; ++i) text += std::to_string(i) + ";" + std::to_string(i * 1234567LL) + ";" + std::to_string(i % 17) + ".5\n";
    return text;
}

TEST(BundleArchiveReading, EveryEntryComesOutAsItWasPacked) {
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"empty.txt", ""},
        {"one.csv", "1"},
        {"zeros.bytes", std::string(4096, '\0')},
        {"same.csv", std::string(100000, 'x')},
        {"noise.bytes", Noise(300000)},  // does not shrink: packed as it is
        {"table.csv", Table(40000)},
        {"sub/last.json", "{\"a\": [1, 2, 3]}"},
    };
    for (const bool stored : {false, true}) {
        std::string error;
        auto bundle = LoadedBundle::Open(testing_support::ZipArchive(entries, stored), "packed", &error);
        ASSERT_TRUE(bundle) << (stored ? "stored: " : "deflated: ") << error;
        EXPECT_EQ(bundle->EntryCount(), entries.size());
        for (const auto& [name, text] : entries) {
            const auto read = bundle->LoadText(name);
            ASSERT_TRUE(read) << name << (stored ? " stored" : " deflated");
            EXPECT_EQ(read->size(), text.size()) << name << (stored ? " stored" : " deflated");
            EXPECT_TRUE(*read == text) << name << (stored ? " stored" : " deflated");
        }
    }
}

// The bundle packer's own archives, read from a file: the bundle keeps what it read, so the
// texts stay whole after the file is gone and are gone once the bundle is unloaded.
TEST(BundleArchiveReading, AStoredArchiveReadFromAFileKeepsItsTextsUntilUnloaded) {
    const std::string table = Table(5000);
    const auto file = std::filesystem::temp_directory_path() / ("bundle_archive_reading_" + std::to_string(::getpid()) + ".bundle");
    {
        std::ofstream out(file, std::ios::binary);
        out << testing_support::ZipArchive({{"a.csv", table}, {"b.json", "{}"}}, true);
    }
    std::string error;
    auto bundle = LoadedBundle::OpenFile(file, &error);
    std::filesystem::remove(file);
    ASSERT_TRUE(bundle) << error;
    EXPECT_EQ(bundle->LoadText("a").value_or("<none>"), table);
    EXPECT_EQ(bundle->LoadText("b").value_or("<none>"), "{}");
    bundle->Unload();
    EXPECT_FALSE(bundle->LoadText("a"));
}

// Offsets in the first entry's local header.
std::size_t DataStart(const std::string& zip) {
    std::uint16_t nameLength = 0, extraLength = 0;
    std::memcpy(&nameLength, zip.data() + 26, 2);
    std::memcpy(&extraLength, zip.data() + 28, 2);
    return 30u + nameLength + extraLength;
}

std::uint32_t PackedSize(const std::string& zip) {
    std::uint32_t size = 0;
    std::memcpy(&size, zip.data() + 18, 4);
    return size;
}

// The first entry's checksum changed in its local and central headers alike.
void ChangeChecksum(std::string& zip) {
    bool local = false, central = false;
    for (std::size_t at = 0; at + 20 <= zip.size(); ++at) {
        std::uint32_t signature = 0;
        std::memcpy(&signature, zip.data() + at, 4);
        if (signature == 0x04034b50u && !std::exchange(local, true)) zip[at + 14] = static_cast<char>(zip[at + 14] ^ 0x5a);
        if (signature == 0x02014b50u && !std::exchange(central, true)) zip[at + 16] = static_cast<char>(zip[at + 16] ^ 0x5a);
    }
}

TEST(BundleArchiveReading, AnEntryWhoseStreamOrChecksumIsDamagedIsRefused) {
    struct Case {
        const char* what;
        void (*damage)(std::string& zip);
    };
    const Case cases[] = {
        {"a byte of the stream", [](std::string& zip) { zip[DataStart(zip) + PackedSize(zip) / 2] ^= 0x10; }},
        {"the last byte of the stream", [](std::string& zip) { zip[DataStart(zip) + PackedSize(zip) - 1] ^= 0x01; }},
        {"the checksum", ChangeChecksum},
    };
    const std::string table = Table(20000);
    for (const bool stored : {false, true})
        for (const Case& c : cases) {
            const char* how = stored ? "stored, " : "deflated, ";
            std::string zip = testing_support::ZipArchive({{"table.csv", table}, {"b.csv", "tail"}}, stored);
            if (stored) ASSERT_EQ(PackedSize(zip), table.size()) << "the table is expected to be stored as it is";
            else ASSERT_LT(PackedSize(zip), table.size() / 2) << "the table is expected to be packed small";
            c.damage(zip);
            std::string error;
            auto bundle = LoadedBundle::Open(zip, "damaged", &error);
            if (bundle) {
                ADD_FAILURE() << how << c.what << ": opened, and the table reads " << (bundle->LoadText("table") == table ? "as packed" : "differently");
                continue;
            }
            EXPECT_NE(error.find("'table.csv'"), std::string::npos) << how << c.what << ": " << error;
        }
}

// Two entries of one name: the second must not quietly stand in for the first, stored or not
// (the archive library already refuses such an archive; the bundle's own check stays behind it).
TEST(BundleArchiveReading, TwoEntriesOfOneNameAreRefused) {
    for (const bool stored : {false, true}) {
        std::string zip = testing_support::ZipArchive({{"a.csv", "first"}, {"b.csv", "second"}}, stored);
        // Renamed in the local and the central headers alike; the checksums cover only the bytes.
        for (std::size_t at = zip.find("b.csv"); at != std::string::npos; at = zip.find("b.csv", at)) zip[at] = 'a';
        std::string error;
        EXPECT_EQ(LoadedBundle::Open(zip, "twice", &error), nullptr) << (stored ? "stored" : "deflated");
        EXPECT_NE(error.find("twice: "), std::string::npos) << "refused without saying so: " << error;
    }
}

}  // namespace bundle_archive_reading_tests
