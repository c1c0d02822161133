/*
 * Checks saving and loading in two styles: typed binary files that carry the name of the stored
 * type, and JSON text files mirrored in PlayerPrefs. Binary reads do not fail outwards: a missing,
 * damaged or wrongly typed file gives a default-built value, and the log tells which case it was.
 * JSON writes go through a "_new" file and keep the previous content as ".bac". The fixture
 * supplies a data folder and a log, which the tests inspect directly.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "EngineFixture.h"
#include "data/BinarySerializer.h"
#include "platform/engine/Files.h"
#include "platform/engine/PlayerPrefs.h"

namespace Plugins {
// The namespace and struct name are part of the test data: they appear as
// "Plugins.VexAnalyticsParameter" in stored files and log lines, so renaming either breaks the
// expectations below.
struct VexAnalyticsParameter {
    std::string name;
    int value = 0;
};
// Has to stand in the type's own namespace, where the JSON library finds the conversions by
// argument-dependent lookup. Keys missing from the input take the default member values.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(VexAnalyticsParameter, name, value)
}  // namespace Plugins

namespace LegacyTests {
struct Profile {
    // The default "none" lets a test tell a fresh value from one that was read.
    std::string nick = "none";
    std::vector<int> levels;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Profile, nick, levels)
}  // namespace LegacyTests

namespace binary_serializer_tests_file {

using LegacyTests::Profile;
class BinarySerializerTest : public testing_support::EngineTest {
protected:
    // Turns an unreadable file into a marker text, so a comparison fails with a clear message.
    std::string Read(const std::string& name) { return engine::ReadWholeFile(m_DataDir.string() + "//" + name).value_or("<missing>"); }
};

TEST_F(BinarySerializerTest, FullPathJoinsTheDataFolderWithDoubleSlash) {
    EXPECT_EQ(BinarySerializer::GetFullPath("a.txt"), m_DataDir.string() + "//a.txt");
    EXPECT_EQ(BinarySerializer::GetFullPath("vexassetbundlemanifest", "json"), m_DataDir.string() + "//vexassetbundlemanifest.json");
}

TEST_F(BinarySerializerTest, PreferencesRoundTripAndMissingFileGivesFreshValueQuietly) {
    // Reading a missing file neither creates it nor logs, since a first start is a normal case.
    EXPECT_EQ(BinarySerializer::BinaryDeserialize<Profile>("profile").nick, "none");
    EXPECT_FALSE(BinarySerializer::FileExists("profile"));
    EXPECT_TRUE(m_Log.Lines().empty());

    ASSERT_TRUE(BinarySerializer::SavePreferences("profile", Profile{"Ada", {1, 2}}));
    EXPECT_TRUE(BinarySerializer::FileExists("profile"));
    auto back = BinarySerializer::LoadPreferences<Profile>("profile");
    EXPECT_EQ(back.nick, "Ada");
    EXPECT_EQ(back.levels, (std::vector<int>{1, 2}));

    BinarySerializer::Delete("profile");
    EXPECT_FALSE(BinarySerializer::FileExists("profile"));
    EXPECT_TRUE(m_Log.Lines().empty());
}

TEST_F(BinarySerializerTest, UnreadableFilesGiveFreshValues) {
    // The hex escape ends before the "g", which is no hex digit, so the file starts with the
    // single byte 0xA1.
    ASSERT_TRUE(engine::WriteFileAtomically(BinarySerializer::GetFullPath("profile"), "\xa1garbage"));
    EXPECT_EQ(BinarySerializer::LoadPreferences<Profile>("profile").nick, "none");
    EXPECT_TRUE(m_Log.Contains("BinaryDeserialize failed: "));

    m_Log.Clear();
    // The file is well formed but holds another type, so it is turned down by its stored name and
    // Profile's defaults are returned.
    BinarySerializer::SavePreferences("profile", Plugins::VexAnalyticsParameter{"x", 1});
    EXPECT_EQ(BinarySerializer::LoadPreferences<Profile>("profile").nick, "none");
    EXPECT_TRUE(m_Log.Contains("Type for typeName [Plugins.VexAnalyticsParameter] and assamblyName [] wasn't found!"));
}

TEST_F(BinarySerializerTest, RenamedClassIsRepairedWhenRead) {
    // Encoded by hand with the misspelt "Plagins" prefix, as a file written under that name would
    // be; reading it must map the name to the current one and still deliver the fields.
    auto bytes = Common::Serialization::Binary::BinaryObjectFormat::Encode(nlohmann::json{{"name", "level"}, {"value", 3}},
                                                                          "Plagins.VexAnalyticsParameter");
    ASSERT_TRUE(engine::WriteFileAtomically(BinarySerializer::GetFullPath("param"), bytes));
    auto param = BinarySerializer::BinaryDeserialize<Plugins::VexAnalyticsParameter>("param");
    EXPECT_EQ(param.name, "level");
    EXPECT_EQ(param.value, 3);
    EXPECT_EQ(m_Log.Count("BinaryDeserialize fix: Fix Type name from [Plagins.VexAnalyticsParameter] to [Plugins.VexAnalyticsParameter]"), 1);
}

TEST_F(BinarySerializerTest, StringsAndDeepCopies) {
    Profile original{"Ada", {7}};
    Profile copy = BinarySerializer::DeepClone(original);
    EXPECT_EQ(copy.nick, "Ada");
    EXPECT_EQ(copy.levels, original.levels);

    Profile fromText;
    ASSERT_TRUE(BinarySerializer::DeserializeFromString(BinarySerializer::SerializeToString(original), fromText));
    EXPECT_EQ(fromText.nick, "Ada");

    Profile other;
    // On a type mismatch the call returns false and leaves the target untouched, so nick is still
    // "none".
    EXPECT_FALSE(BinarySerializer::DeserializeFromString(BinarySerializer::SerializeToString(Plugins::VexAnalyticsParameter{"a", 1}), other));
    EXPECT_EQ(m_Log.Count("Can't deserialize server data of type [Profile]!"), 1);
    EXPECT_EQ(other.nick, "none");
    // Neither text holds a serialized object, and both must come back as false rather than as an
    // exception.
    EXPECT_FALSE(BinarySerializer::DeserializeFromString("###", other));
    EXPECT_FALSE(BinarySerializer::DeserializeFromString("AAAA", other));
}

TEST_F(BinarySerializerTest, JsonWritesReplaceTheFileAndKeepTheOldOneAsBackup) {
    BinarySerializer::JsonWrite("manifest", "{\"v\":1}");
    EXPECT_EQ(Read("manifest.json"), "{\"v\":1}");
    // The first write has no earlier content to save, so no backup appears.
    EXPECT_FALSE(std::filesystem::exists(m_DataDir / "manifest.bac"));
    EXPECT_EQ(engine::PlayerPrefs::GetString("manifest.json"), "{\"v\":1}");

    // Writes the file alone: version 1 moves to the backup, the "_new" file is gone afterwards,
    // and PlayerPrefs still holds version 1.
    BinarySerializer::OnlyJsonWrite("manifest", "{\"v\":2}");
    EXPECT_EQ(Read("manifest.json"), "{\"v\":2}");
    EXPECT_EQ(Read("manifest.bac"), "{\"v\":1}");
    EXPECT_FALSE(std::filesystem::exists(m_DataDir / "manifest_new.json"));
    EXPECT_EQ(engine::PlayerPrefs::GetString("manifest.json"), "{\"v\":1}");

    // Empty text is ignored by both calls, so neither the file nor the PlayerPrefs entry is wiped,
    // and nothing is logged as an error.
    BinarySerializer::JsonWrite("manifest", "");
    EXPECT_EQ(Read("manifest.json"), "{\"v\":2}");
    BinarySerializer::JsonServerWrite("manifest", "");
    EXPECT_EQ(engine::PlayerPrefs::GetString("manifest.json"), "{\"v\":1}");
    EXPECT_TRUE(m_Log.Errors().empty());
}

TEST_F(BinarySerializerTest, FailedJsonWriteLeavesTheCurrentFileInPlace) {
    BinarySerializer::OnlyJsonWrite("manifest", "{\"v\":1}");
    // A leftover "_new" file from an earlier attempt, and a new write that cannot be made.
    ASSERT_TRUE(engine::WriteFileAtomically(m_DataDir / "manifest_new.json", "{\"v\":0}"));
    // A directory occupies the temporary name, so no file can be opened there and writing version
    // 2 fails. The old "_new" file with version 0 must not be moved into place instead: the
    // current file has to stay at version 1.
    std::filesystem::create_directories(m_DataDir / "manifest_new.json.tmp");
    EXPECT_FALSE(BinarySerializer::JsonWriteTask(BinarySerializer::GetFullPath("manifest"), "", "{\"v\":2}"));
    EXPECT_EQ(Read("manifest.json"), "{\"v\":1}");
    EXPECT_TRUE(m_Log.Contains("Ex: "));
}

}  // namespace
