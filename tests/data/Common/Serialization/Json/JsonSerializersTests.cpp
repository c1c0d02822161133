/*
 * Sends one sample shipment, holding a plain and a derived reward, through the JSON converter and
 * the memory and file serializers, and pins the text written, the values read back and the way
 * failures are reported. The derived reward is registered under a type name during static
 * initialisation, before a test body runs. Tests build the sample, save and load it, then compare
 * the result with a freshly built one. The comparison of dynamic types is switched off for the
 * Quenor serializers, because the derived class is expected back from the Fennick ones.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "EngineFixture.h"
#include "data/Common/Serialization/Encoder/Base64SaveDataEncoder.h"
#include "data/Common/Serialization/Encoder/CompressedDataEncoder.h"
#include "data/Common/Serialization/Encoder/StubEncoder.h"
#include "data/Common/Serialization/Json/Fennick/JsonFennickFileSerializer.h"
#include "data/Common/Serialization/Json/Fennick/JsonFennickMemorySerializer.h"
#include "data/Common/Serialization/Json/Fennick/JsonSettingsFennick.h"
#include "data/Common/Serialization/Json/JsonQuenorFileSerializer.h"
#include "data/Common/Serialization/Json/JsonQuenorMemorySerializer.h"
#include "data/Common/Serialization/Json/JsonTypeNames.h"
#include "data/JsonDataManager/JsonSettingsFennick.h"
#include "platform/engine/Files.h"

using namespace Common::Serialization;
using namespace Common::Serialization::Json;
using Common::Serialization::Json::Fennick::JsonFennickFileSerializer;
using Common::Serialization::Json::Fennick::JsonFennickMemorySerializer;

namespace SerializationTests {

// The virtual destructor makes the struct polymorphic. Without a virtual function, typeid on a
// dereferenced pointer would give Reward even for a GemReward, and the type checks below would
// prove nothing.
struct Reward {
    virtual ~Reward() = default;
    int amount = 0;
};
struct GemReward final : Reward {
    std::string colour;
};
inline void to_json(nlohmann::json& j, const Reward& r) { j = {{"amount", r.amount}}; }
// A missing amount reads as 0 instead of throwing.
inline void from_json(const nlohmann::json& j, Reward& r) { r.amount = j.value("amount", 0); }
inline void to_json(nlohmann::json& j, const GemReward& r) {
    // The base overload assigns a whole new object to j, so it has to run before colour is added,
    // or colour would be lost. The cast selects that overload; without it the function would call
    // itself without end.
    to_json(j, static_cast<const Reward&>(r));
    j["colour"] = r.colour;
}
inline void from_json(const nlohmann::json& j, GemReward& r) {
    // As in to_json, the cast picks the base overload and prevents endless recursion.
    from_json(j, static_cast<Reward&>(r));
    r.colour = j.value("colour", "");
}

}  // namespace SerializationTests

// The specialisation stands outside SerializationTests because a template can be specialised only
// in a namespace that encloses it. It also has to precede the first use of the trait for Reward,
// so it comes before Shipment's conversions are defined.
template <>
struct Common::Serialization::Json::JsonPolymorphic<SerializationTests::Reward> : std::true_type {};

namespace SerializationTests {

// Initialising this constant runs the lambda, so the registration needs no call from a test. The
// name given here is the one the tests expect to find under "$type".
const bool kRegistered = [] {
    JsonTypeNames<Reward>::Register<GemReward>("SerializationTests.GemReward");
    return true;
}();

struct Shipment {
    std::string name;
    engine::Vector3 position;
    engine::Quaternion rotation;
    engine::WallTime arrival{};
    std::vector<std::shared_ptr<Reward>> rewards;
    std::shared_ptr<Reward> bonus;
};
// Members absent from the text take their value from a default-built Shipment. This matters for
// bonus: a null bonus is left out when saving, and its absence must read back as null, not throw.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Shipment, name, position, rotation, arrival, rewards, bonus)

Shipment MakeShipment() {
    Shipment s;
    s.name = "Lift ☀";
    // The numbers are exact in binary, so the exact comparisons after a trip through text hold.
    s.position = {1.5f, -2, 3};
    s.rotation = {0, 0.5f, 0, 0.75f};
    // Day, month, minute and second are single digits, which shows where the format pads and where
    // it does not: the text becomes 5.4.2023 09:07:03.
    s.arrival = std::chrono::sys_days(std::chrono::year(2023) / 4 / 5) + std::chrono::hours(9) + std::chrono::minutes(7) + std::chrono::seconds(3);
    auto plain = std::make_shared<Reward>();
    plain->amount = 5;
    auto gem = std::make_shared<GemReward>();
    gem->amount = 7;
    gem->colour = "blue";
    // One element has the declared type and one a derived type, so both outcomes of automatic type
    // names are covered. The bonus stays null.
    s.rewards = {plain, gem};
    return s;
}

// `typesKept`: whether derived rewards come back as their own classes (only with type names).
void ExpectSame(const Shipment& a, const Shipment& b, bool typesKept = true) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.position, b.position);
    EXPECT_EQ(a.rotation, b.rotation);
    EXPECT_EQ(a.arrival, b.arrival);
    // The loop indexes both lists, so a size mismatch has to end this function first. It ends the
    // helper alone; the calling test goes on.
    ASSERT_EQ(a.rewards.size(), b.rewards.size());
    for (std::size_t i = 0; i < a.rewards.size(); ++i) {
        if (typesKept) {
            EXPECT_EQ(typeid(*a.rewards[i]), typeid(*b.rewards[i]));
        }
        EXPECT_EQ(a.rewards[i]->amount, b.rewards[i]->amount);
    }
    // Whether the pointer is null is compared, not what it points to.
    EXPECT_EQ(a.bonus == nullptr, b.bonus == nullptr);
}

}  // namespace SerializationTests

using SerializationTests::Shipment;

namespace {
class JsonSerializerTest : public testing_support::EngineTest {
protected:
    std::string PathOf(const std::string& name) { return (m_DataDir / name).string(); }
};
}  // namespace

TEST_F(JsonSerializerTest, BothHoldersGiveTheStandardSettings) {
    Fennick::JsonSettingsFennick holder;
    for (const JsonSerializerSettings& s : {holder.GetStandardSettings(), JsonDataManager::JsonSettingsFennick::GetStandartSettings()}) {
        EXPECT_EQ(s.TypeNames, TypeNameHandling::Auto);
        EXPECT_EQ(s.NullValues, NullValueHandling::Ignore);
        EXPECT_EQ(s.DateFormatString, "d.M.yyyy HH:mm:ss");
        EXPECT_EQ(s.Layout, Formatting::Indented);
    }
}

TEST_F(JsonSerializerTest, StandardSettingsWriteTypeNamesOnlyWhereTheTypeDiffers) {
    auto settings = JsonDataManager::JsonSettingsFennick::GetStandartSettings();
    std::string text = JsonConvert::SerializeObject(SerializationTests::MakeShipment(), settings);
    auto tree = nlohmann::json::parse(text);
    EXPECT_EQ(tree["arrival"], "5.4.2023 09:07:03");
    EXPECT_EQ(tree["position"], (nlohmann::json{{"x", 1.5}, {"y", -2.0}, {"z", 3.0}}));
    EXPECT_EQ(tree["rotation"], (nlohmann::json{{"w", 0.75}, {"x", 0.0}, {"y", 0.5}, {"z", 0.0}}));
    EXPECT_FALSE(tree["rewards"][0].contains("$type"));
    EXPECT_EQ(tree["rewards"][1]["$type"], "SerializationTests.GemReward");
    EXPECT_FALSE(tree.contains("bonus"));  // null members are left out
    EXPECT_NE(text.find("\n  \""), std::string::npos);  // indented

    auto back = JsonConvert::DeserializeObject<Shipment>(text, settings);
    SerializationTests::ExpectSame(back, SerializationTests::MakeShipment());
    // ExpectSame compares class and amount, so the derived class's own field is checked here.
    EXPECT_EQ(std::static_pointer_cast<SerializationTests::GemReward>(back.rewards[1])->colour, "blue");

    // Without type names the derived object reads back as its declared type.
    auto plain = JsonConvert::DeserializeObject<Shipment>(JsonConvert::SerializeObject(SerializationTests::MakeShipment(), {}), {});
    EXPECT_EQ(typeid(*plain.rewards[1]), typeid(SerializationTests::Reward));
    // A type name that was never registered makes the read throw; it does not fall back to Reward.
    EXPECT_THROW(JsonConvert::DeserializeObject<Shipment>(R"({"rewards":[{"$type":"Nope"}]})", settings), std::exception);
}

TEST_F(JsonSerializerTest, DatesFollowTheFormatAndRefuseImpossibleDays) {
    // Parsing accepts the padded month 04 although the format has a single M, while formatting
    // writes it back as 4.
    auto t = JsonDateFormat::Parse("25.04.2023 12:00:00", "d.M.yyyy HH:mm:ss");
    ASSERT_TRUE(t);
    EXPECT_EQ(JsonDateFormat::Format(*t, "d.M.yyyy HH:mm:ss"), "25.4.2023 12:00:00");
    EXPECT_EQ(JsonDateFormat::Format(*t, ""), "2023-04-25T12:00:00Z");
    EXPECT_EQ(JsonDateFormat::Parse("2023-04-25T12:00:00Z", ""), t);
    // Each string breaks one rule: a day February lacks, hour 24, no time part, a trailing
    // character, a letter for the day.
    for (const char* bad : {"31.2.2023 10:00:00", "1.1.2023 24:00:00", "1.1.2023", "1.1.2023 10:00:00x", "a.1.2023 10:00:00"})
        EXPECT_FALSE(JsonDateFormat::Parse(bad, "d.M.yyyy HH:mm:ss")) << bad;
}

TEST_F(JsonSerializerTest, MemorySerializersRoundTripThroughEveryEncoder) {
    std::vector<std::shared_ptr<Encoder::ISaveDataEncoder>> encoders = {
        std::make_shared<Encoder::StubEncoder>(), std::make_shared<Encoder::Base64SaveDataEncoder>(),
        std::make_shared<Encoder::CompressedDataEncoder>()};
    for (const auto& encoder : encoders) {
        JsonFennickMemorySerializer fennick(encoder);
        JsonQuenorMemorySerializer quenor(encoder);
        // The casts give both pointers one type, which a braced list in a range loop needs.
        for (ISerializer* serializer : {static_cast<ISerializer*>(&fennick), static_cast<ISerializer*>(&quenor)}) {
            std::string text = serializer->Save(SerializationTests::MakeShipment());
            ASSERT_FALSE(text.empty());
            auto back = serializer->Load<Shipment>(text);
            ASSERT_TRUE(back.IsExist);
            SerializationTests::ExpectSame(back.Object, SerializationTests::MakeShipment(), serializer == &fennick);
        }
    }
    JsonFennickMemorySerializer stub(std::make_shared<Encoder::StubEncoder>());
    // The stub encoder leaves the JSON readable, so the saved text can be parsed directly.
    EXPECT_EQ(nlohmann::json::parse(stub.Save(SerializationTests::MakeShipment()))["rewards"][1]["$type"], "SerializationTests.GemReward");
    JsonQuenorMemorySerializer engineJson(std::make_shared<Encoder::StubEncoder>());
    EXPECT_EQ(engineJson.Save(std::vector<int>{1, 2}), "[1,2]");
    EXPECT_TRUE(m_Log.Errors().empty());
}

TEST_F(JsonSerializerTest, NullTextFailsForTheGeneralReaderOnly) {
    JsonFennickMemorySerializer fennick(std::make_shared<Encoder::StubEncoder>());
    JsonQuenorMemorySerializer quenor(std::make_shared<Encoder::StubEncoder>());
    // The same text is a failed load for this serializer and a successful load of a null pointer
    // for the other.
    EXPECT_FALSE(fennick.Load<std::shared_ptr<SerializationTests::Reward>>("null").IsExist);
    auto none = quenor.Load<std::shared_ptr<SerializationTests::Reward>>("null");
    EXPECT_TRUE(none.IsExist);
    EXPECT_EQ(none.Object, nullptr);
}

TEST_F(JsonSerializerTest, MemoryFailuresAreLoggedAndNeverThrow) {
    JsonFennickMemorySerializer fennick(std::make_shared<Encoder::Base64SaveDataEncoder>());
    EXPECT_FALSE(fennick.Load<Shipment>("not base64!").IsExist);
    // The three loads fail at different stages: the first in decoding, this one in parsing text
    // that decoded well, the next in converting a string to int.
    EXPECT_FALSE(fennick.Load<Shipment>(*Encoder::Base64SaveDataEncoder().Encode("{broken")).IsExist);
    EXPECT_FALSE(fennick.Load<int>(*Encoder::Base64SaveDataEncoder().Encode("\"text\"")).IsExist);
    EXPECT_EQ(m_Log.Errors().size(), 3u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    for (const auto& line : m_Log.Errors()) EXPECT_EQ(line.rfind("Serialization >>> ", 0), 0u) << line;

    m_Log.Clear();
    // The byte 0xff cannot occur in UTF-8, so the JSON library refuses the string; Save reports
    // that through its result and the log.
    EXPECT_EQ(fennick.Save(std::string("\xff\xfe broken UTF-8")), "");
    EXPECT_TRUE(m_Log.Contains("has incorrect format"));
}

TEST_F(JsonSerializerTest, FileSerializersRoundTripAndReportMissingFiles) {
    JsonFennickFileSerializer fennick;
    JsonQuenorFileSerializer quenor;
    std::string path = PathOf("shipment.json");
    // The Fennick serializer comes second, so the file compared after the loop is the one it
    // wrote.
    for (IFileSerializer* serializer : {static_cast<IFileSerializer*>(&quenor), static_cast<IFileSerializer*>(&fennick)}) {
        serializer->Save(SerializationTests::MakeShipment(), path);
        auto back = serializer->Load<Shipment>(path);
        ASSERT_TRUE(back.IsExist);
        SerializationTests::ExpectSame(back.Object, SerializationTests::MakeShipment(), serializer == &fennick);
        EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    }
    EXPECT_EQ(fennick.GetJson(path), engine::ReadWholeFile(path));

    std::string missing = PathOf("missing.json");
    EXPECT_FALSE(fennick.Load<Shipment>(missing).IsExist);
    EXPECT_FALSE(quenor.GetJson(missing));
    EXPECT_EQ(m_Log.Count("Serialization >>> File " + missing + " not Existing in Load"), 1);
    EXPECT_EQ(m_Log.Count("Serialization >>> File " + missing + " not Existing in GetJson"), 1);
    // A missing file is logged, but not as an error, unlike the cut-off JSON below, which adds
    // one.
    EXPECT_TRUE(m_Log.Errors().empty());

    ASSERT_TRUE(engine::WriteFileAtomically(path, "{\"name\": 5"));
    EXPECT_FALSE(fennick.Load<Shipment>(path).IsExist);
    EXPECT_EQ(m_Log.Errors().size(), 1u);
}
