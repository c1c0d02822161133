/*
 * Round-trips objects through the binary file and memory serializers and feeds them damaged input.
 * A saved object is tagged with its class name, and loading checks that tag before filling the
 * object. Load reports its outcome in IsExist and explains bad input in the log instead of
 * throwing, so the tests look at both.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "EngineFixture.h"
#include "SaveTestRecords.h"
#include "data/Common/Serialization/Binary/BinaryFileSerializer.h"
#include "data/Common/Serialization/Binary/BinaryMemorySerializer.h"
#include "data/Common/Serialization/Binary/BinaryObjectFormat.h"
#include "data/Controllers/DataLoading/DataLoaderFromFile.h"
#include "platform/engine/Files.h"


namespace BinaryTests {
struct Crate {
    int ore = 0;
    std::map<std::string, double> prices;
};
// Has to stand in the namespace of Crate, where nlohmann's argument-dependent lookup finds the
// functions it defines. Keys absent from the data keep their default values instead of throwing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Crate, ore, prices)
}  // namespace BinaryTests

namespace binary_serializers_tests_file {

using namespace Common::Serialization;
using namespace Common::Serialization::Binary;
using BinaryTests::Crate;
class BinaryFormatSerializerTest : public testing_support::EngineTest {
protected:
    std::string path() { return (m_DataDir / "crate.bin").string(); }
    Crate crate{12, {{"gold", 2.5}}};
};

TEST_F(BinaryFormatSerializerTest, FileAndMemoryRoundTrip) {
    BinaryFileSerializer file;
    file.Save(crate, path());
    auto back = file.Load<Crate>(path());
    ASSERT_TRUE(back.IsExist);
    EXPECT_EQ(back.Object.ore, 12);
    EXPECT_DOUBLE_EQ(back.Object.prices["gold"], 2.5);

    BinaryMemorySerializer memory;
    auto text = memory.Save(crate);
    auto fromText = memory.Load<Crate>(text);
    ASSERT_TRUE(fromText.IsExist);
    EXPECT_EQ(fromText.Object.ore, 12);
    EXPECT_TRUE(m_Log.Lines().empty());
}

TEST_F(BinaryFormatSerializerTest, SaveRecordsShareTheRecordFileFormat) {
    SaveTests::SampleData data;
    data.level = 9;
    data.history = {4, 5};
    BinaryFileSerializer file;
    file.Save(data, path());
    // Reads the file with the game's record loader instead of the serializer that wrote it, so a
    // format change in only one of them fails here.
    auto record = Controllers::DataLoading::DataLoaderFromFile().Load<SaveTests::SampleData>(path());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->level, 9);
    auto back = file.Load<SaveTests::SampleData>(path());
    ASSERT_TRUE(back.IsExist);
    EXPECT_EQ(back.Object.history, (std::vector<int>{4, 5}));
}

TEST_F(BinaryFormatSerializerTest, MissingFileFailsSilentlyAndBadInputIsLogged) {
    BinaryFileSerializer file;
    EXPECT_FALSE(file.Load<Crate>(path()).IsExist);
    EXPECT_TRUE(m_Log.Lines().empty());

    file.Save(crate, path());
    EXPECT_FALSE(file.Load<SaveTests::SampleData>(path()).IsExist);  // another class
    // The \x02 escape ends at "g", which is no hex digit, so the file starts with the bytes 1 and
    // 2.
    ASSERT_TRUE(engine::WriteFileAtomically(path(), "\x01\x02garbage"));
    EXPECT_FALSE(file.Load<Crate>(path()).IsExist);

    BinaryMemorySerializer memory;
    EXPECT_FALSE(memory.Load<Crate>("%%%").IsExist);
    // Valid Base64, unlike "%%%", but its three zero bytes are no encoded object.
    EXPECT_FALSE(memory.Load<Crate>("AAAA").IsExist);
    // One error each for the wrong class, the garbage file and the two bad texts; the missing file
    // adds none.
    EXPECT_EQ(m_Log.Errors().size(), 4u);
    for (const auto& line : m_Log.Errors()) EXPECT_EQ(line.rfind("Serialization >>> ", 0), 0u) << line;
}

TEST_F(BinaryFormatSerializerTest, ReaderStopsAtTheObjectsEnd) {
    // The class name is written with a dot, not "::", and must match what Load<Crate> expects.
    // Only ore is encoded, so prices stays empty.
    std::string bytes = BinaryObjectFormat::Encode(nlohmann::json{{"ore", 3}}, "BinaryTests.Crate") + "trailing bytes of a longer old file";
    ASSERT_TRUE(engine::WriteFileAtomically(path(), bytes));
    auto back = BinaryFileSerializer().Load<Crate>(path());
    ASSERT_TRUE(back.IsExist);
    EXPECT_EQ(back.Object.ore, 3);
}

}  // namespace
