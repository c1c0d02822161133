// Reading the entries of a bundle archive: what comes out is what was packed, byte for byte,
// and an entry whose stream or checksum is damaged is refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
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
    std::string error;
    auto bundle = LoadedBundle::Open(testing_support::ZipArchive(entries), "packed", &error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_EQ(bundle->EntryCount(), entries.size());
    for (const auto& [name, text] : entries) {
        const auto read = bundle->LoadText(name);
        ASSERT_TRUE(read) << name;
        EXPECT_EQ(read->size(), text.size()) << name;
        EXPECT_TRUE(*read == text) << name;
    }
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
    for (const Case& c : cases) {
        std::string zip = testing_support::ZipArchive({{"table.csv", table}, {"b.csv", "tail"}});
        ASSERT_LT(PackedSize(zip), table.size() / 2) << "the table is expected to be packed small";
        c.damage(zip);
        std::string error;
        auto bundle = LoadedBundle::Open(zip, "damaged", &error);
        if (bundle) {
            ADD_FAILURE() << c.what << ": opened, and the table reads " << (bundle->LoadText("table") == table ? "as packed" : "differently");
            continue;
        }
        EXPECT_NE(error.find("'table.csv'"), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace bundle_archive_reading_tests
