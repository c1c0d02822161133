/*
 * Checks how a single save record travels to disk and back: a type name becomes a file path, the
 * record becomes CBOR bytes, the bytes are written, and a load turns them into an object or null.
 * The fixture gives the tests a Data folder and one path in it, and failures are read from the
 * returned value, the error text or the engine log. Tests of bad input skip the normal save and
 * put chosen bytes at that path before loading it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

#include "EngineFixture.h"
#include "SaveTestRecords.h"
#include "data/Controllers/DataLoading/DataLoaderFromFile.h"
#include "data/Controllers/DataLoading/DataPathBuilder.h"
#include "data/MISC/IO/Serializer.h"
#include "platform/engine/Files.h"

namespace data_loader_from_file_tests_file {

using namespace Controllers::DataLoading;
using SaveTests::SampleData;
class DataLoaderFromFileTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // This override replaces the base SetUp, so the base has to be called by hand, and before
        // m_DataDir is used.
        EngineTest::SetUp();
        // Saving does not create the folder (WriteIntoDeletedFolderFails relies on that), so it
        // must exist before a test writes.
        std::filesystem::create_directories(m_DataDir / "Data");
        path = DataPathBuilder().Build("CoreGameplay.Sample.SampleController");
    }
    std::string path;
    DataLoaderFromFile loader;
};

TEST_F(DataLoaderFromFileTest, PathNamesTheControllerAndKeepsCyrillicLetters) {
    EXPECT_EQ(path, m_DataDir.string() + "/Data/CoreGameplay.Sample.SampleController.data");
    // D0 A1 is the UTF-8 form of the Cyrillic capital Es, which looks like a Latin C. The escape
    // ends at "o" because that is not a hex digit; a following letter from a to f would be
    // swallowed by it. A prefix passed in is used as it stands, with no "Data/" added.
    EXPECT_EQ(DataPathBuilder("/s/").Build("\xD0\xA1ohort.CohortController"), "/s/\xD0\xA1ohort.CohortController.data");
    EXPECT_EQ(DataPathBuilder().Build(""), "");
    EXPECT_TRUE(m_Log.Contains("DataPathBuilder >>> type is null"));
}

TEST_F(DataLoaderFromFileTest, RoundTripKeepsEveryField) {
    SampleData data;
    data.level = 42;
    data.name = "Ada";
    data.history = {1, 2, 3};
    data.bonuses = {{"x2", 2.0}};
    std::string error;
    ASSERT_TRUE(loader.SaveData(data, path, &error)) << error;
    auto back = loader.Load<SampleData>(path);
    // ASSERT leaves the test here on null, before the pointer is dereferenced below.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->level, 42);
    EXPECT_EQ(back->name, "Ada");
    EXPECT_EQ(back->history, (std::vector<int>{1, 2, 3}));
    EXPECT_DOUBLE_EQ(back->bonuses["x2"], 2.0);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

// A record's bytes are the envelope {"type", "fields"} in CBOR, whatever the fields hold and
// however long the type's name (CBOR writes a longer length in more bytes).
TEST_F(DataLoaderFromFileTest, EncodedRecordIsTheCborOfItsEnvelope) {
    // A CBOR text of up to 23 bytes keeps its length in the head byte, 24 needs one more byte and
    // 256 needs two, hence type names of 23, 24 and 256 letters.
    const std::vector<std::pair<nlohmann::json, std::string>> cases = {
        {nlohmann::json::object(), "S"},
        {nlohmann::json::object(), ""},
        {{{"level", 42}, {"name", "Ada"}, {"history", {1, 2, 3}}}, "SampleData"},
        {{{"nested", {{"a", {{"b", nullptr}}}}}, {"big", 1e300}, {"neg", -7}, {"flag", true}}, std::string(23, 't')},
        {{{"x", "y"}}, std::string(24, 't')},
        {{{"x", std::string(300, 'v')}}, std::string(256, 'u')},
    };
    for (const auto& [fields, type] : cases) {
        // The library's objects keep their keys sorted, so "fields" is written before "type"
        // whatever the order here. Encode has to follow that order to match byte for byte.
        const auto expected = nlohmann::json::to_cbor(nlohmann::json{{"type", type}, {"fields", fields}});
        const std::string bytes = DataLoaderFromFile::Encode(fields, type);
        EXPECT_EQ(bytes, std::string(expected.begin(), expected.end())) << type.size() << " " << fields.dump();
        // from_cbor is strict by default: bytes left over after the envelope throw, just as
        // missing ones do.
        const auto back = nlohmann::json::from_cbor(bytes);
        EXPECT_EQ(back.at("type"), type);
        EXPECT_EQ(back.at("fields"), fields);
    }
}

// Every kind of value at each length where CBOR's head grows a byte, and the floats the
// library writes in four bytes, eight bytes or half precision: the same bytes as its writer.
TEST_F(DataLoaderFromFileTest, EveryKindOfFieldAtEveryHeadLengthIsEncodedAsTheLibraryDoes) {
    using json = nlohmann::json;
    auto array = [](std::size_t n) { return json(std::vector<int>(n, 1)); };
    auto object = [](std::size_t n) {
        // Starting from an empty object matters for n = 0, where a default json would stay null
        // and be encoded as such.
        json members = json::object();
        for (std::size_t i = 0; i < n; ++i) members["k" + std::to_string(i)] = i;
        return members;
    };
    // Heads grow after 23, 255, 65535 and 4294967295. A negative n is stored as -1 - n, so -24
    // becomes 23 and fits the head, while -25 becomes 24 and takes another byte. 0.5 survives a
    // trip through float and takes four bytes; 0.1 does not and takes eight. A binary's second
    // argument is a subtype, written as a tag before the bytes, and subtype 0 differs from having
    // none.
    const std::vector<std::pair<const char*, json>> cases = {
        {"unsigned at the head's steps",
         {0u, 23u, 24u, 255u, 256u, 65535u, 65536u, 4294967295u, 4294967296u, std::numeric_limits<std::uint64_t>::max()}},
        {"signed, positive", {std::int64_t{0}, std::int64_t{23}, std::int64_t{24}, std::int64_t{255}, std::int64_t{256},
                              std::int64_t{65536}, std::int64_t{4294967296}, std::numeric_limits<std::int64_t>::max()}},
        {"signed, negative", {-1, -24, -25, -256, -257, -65536, -65537, std::int64_t{-4294967296}, std::int64_t{-4294967297},
                              std::numeric_limits<std::int64_t>::min()}},
        {"floats", {0.0, -0.0, 0.5, 0.1, 1e300, -1e300, 3.4028234663852886e38, 3.4028235677973366e38,
                    std::numeric_limits<double>::denorm_min(), std::numeric_limits<float>::denorm_min()}},
        {"NaN and infinities",
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}},
        {"null and booleans", {nullptr, true, false}},
        {"texts", {"", std::string(23, 'a'), std::string(24, 'b'), std::string(255, 'c'), std::string(256, 'd'),
                   std::string(65536, 'e'), "\xD0\xA1ohort", std::string("a\0b", 3)}},
        {"arrays", {array(0), array(23), array(24), array(256), array(65536)}},
        {"objects", {object(0), object(23), object(24), object(256)}},
        {"binaries", {json::binary({}), json::binary({1, 2, 3}), json::binary(std::vector<std::uint8_t>(300, 7), 0),
                      json::binary({1}, 23), json::binary({1}, 255), json::binary({1}, 256), json::binary({1}, 65536),
                      json::binary({1}, 4294967296)}},
        {"nested", {{{"a", {{"b", {1, {{"c", json::array()}}, "d"}}}}}, {{"", nullptr}, {std::string(30, 'k'), -0.25}}}},
    };
    for (const auto& [name, values] : cases) {
        json fields = json::object();
        fields["values"] = values;
        // The first value is also stored directly as a member, so it is encoded both inside an
        // array and outside one.
        fields["first"] = values.front();
        const auto expected = json::to_cbor(json{{"type", name}, {"fields", fields}});
        // Comparing bytes also works for NaN, which would be unequal to itself once decoded.
        EXPECT_EQ(DataLoaderFromFile::Encode(fields, name), std::string(expected.begin(), expected.end())) << name;
    }
}

TEST_F(DataLoaderFromFileTest, MissingFileIsNullWithoutLogging) {
    EXPECT_EQ(loader.LoadData(path), nullptr);
    EXPECT_TRUE(m_Log.Lines().empty());
}

TEST_F(DataLoaderFromFileTest, CorruptFileIsLoggedAndMovedAside) {
    // A2 opens a map of two pairs, as a real envelope does. Then "g" (0x67) announces a text of
    // seven bytes, but only six follow, so the data ends inside the first key.
    ASSERT_TRUE(engine::WriteFileAtomically(path, "\xa2garbage"));
    EXPECT_EQ(loader.LoadData(path), nullptr);
    ASSERT_EQ(m_Log.Errors().size(), 1u);
    EXPECT_NE(m_Log.Errors()[0].find(" [path: " + path + "]"), std::string::npos);
    // With the path free again, a later load sees a missing file and returns null without logging.
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(std::filesystem::exists(path + ".bad"));
}

TEST_F(DataLoaderFromFileTest, FieldOfTheWrongKindMakesTheRecordUnreadable) {
    nlohmann::json fields = {{"level", "not a number"}};
    // Encode does not check fields against the record, so these bytes are well-formed CBOR and the
    // load fails only when the text meets the numeric level.
    ASSERT_TRUE(DataLoaderFromFile::WriteEncoded(DataLoaderFromFile::Encode(fields, "SaveTests.SampleData"), path, nullptr));
    EXPECT_EQ(loader.LoadData(path), nullptr);
    EXPECT_EQ(m_Log.Errors().size(), 1u);
}

TEST_F(DataLoaderFromFileTest, OlderFileWithFewerFieldsLoadsWithDefaults) {
    // fixtures/SampleDataV1.data was written by the first version of the record: level 7, name "old".
    std::filesystem::copy_file(std::filesystem::path(SAVE_FIXTURES) / "SampleDataV1.data", path);
    auto record = loader.Load<SaveTests::SampleDataV2>(path);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->level, 7);
    EXPECT_EQ(record->name, "old");
    // The file has no such field, so 3 comes from the record's own default.
    EXPECT_EQ(record->prestige_level, 3);
}

TEST_F(DataLoaderFromFileTest, WriteIntoDeletedFolderFails) {
    std::filesystem::remove_all(m_DataDir / "Data");
    std::string error;
    EXPECT_FALSE(loader.SaveData(SampleData{}, path, &error));
    EXPECT_NE(error.find("does not exist"), std::string::npos);
    // A failed save must not bring the folder back as a side effect.
    EXPECT_FALSE(std::filesystem::exists(m_DataDir / "Data"));
}

TEST_F(DataLoaderFromFileTest, SerializerLoadsByTypeAndRemoves) {
    MISC::IO::Serializer<SampleData> serializer;
    EXPECT_EQ(serializer.Load(path), nullptr);
    SampleData data;
    data.level = 5;
    // ASSERT again, since the next line dereferences the loaded record without a null check.
    ASSERT_TRUE(serializer.Save(data, path));
    EXPECT_EQ(serializer.Load(path)->level, 5);
    serializer.Remove(path);
    EXPECT_TRUE(m_Log.Contains("Deleted: " + path));
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
