/*
 * Covers the choices that need no network: from a language code to a region, from a region to a
 * server, and from a geo-IP reply to its country code. Together they are steps by which a player's
 * location or language ends in a server address. The settings are static, so the server test
 * leaves them empty.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "content/liveops/AssetBundleUrlProvider.h"
#include "content/liveops/SystemLanguageToRegionConverter.h"
#include "content/liveops/UserCountryDto.h"
#include "content/liveops/ZedoLiveOpsUrlProvider.h"
#include "content/settings/ServerSettings.h"
#include "data/Common/Serialization/Encoder/StubEncoder.h"
#include "data/Common/Serialization/Json/Fennick/JsonFennickMemorySerializer.h"

using Common::Analytics::SystemLanguageToRegionConverter;
using Common::Analytics::UserCountryDto;
using Content::Settings::ServerSettings;
using services::SystemLanguage;

TEST(SystemLanguageToRegionConverter, MapsLanguagesToTheirCountriesAndTheRestToXX) {
    struct Case {
        const char* code;
        SystemLanguage language;
        const char* region;
    };
    // Each row runs both steps, code to language and language to region. The country part of a
    // code does not simply carry over: "en-GB" gives US. For Chinese it picks the language, TW or
    // CN, and plain "zh" falls to CN. Faroese and Hindi are recognised and still map to XX.
    const Case cases[] = {
        {"ru-RU", SystemLanguage::Russian, "RU"},      {"be", SystemLanguage::Belarusian, "BY"},
        {"en-GB", SystemLanguage::English, "US"},      {"ca", SystemLanguage::Catalan, "ES"},
        {"zh-TW", SystemLanguage::ChineseTraditional, "TW"}, {"zh-CN", SystemLanguage::ChineseSimplified, "CN"},
        {"zh", SystemLanguage::Chinese, "CN"},         {"fo", SystemLanguage::Faroese, "XX"},
        {"hi", SystemLanguage::Hindi, "XX"},           {"sr", SystemLanguage::SerboCroatian, "XX"},
        {"hu", SystemLanguage::Hungarian, "HU"},       {"nb", SystemLanguage::Norwegian, "NO"},
        {"sw", SystemLanguage::Unknown, "XX"},         {"", SystemLanguage::Unknown, "XX"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(services::SystemLanguageFromCode(c.code), c.language) << c.code;
        EXPECT_EQ(SystemLanguageToRegionConverter::ConvertToRegionCode(c.language), c.region) << c.code;
    }
}

TEST(ServerChoice, RussiaTakesTheRegionalServersEveryOtherRegionTheDefaultOnes) {
    testing_support::LogCapture log;
    Content::Settings::ServerBases bases;
    bases.bundles = "http://b.test";
    bases.bundlesRegional = "http://b-ru.test";
    bases.liveOps = "http://l.test";
    bases.liveOpsRegional = "http://l-ru.test";
    ServerSettings::Set(bases);
    for (const char* region : {"", "XX", "DE", "ru", "BY"}) {
        EXPECT_EQ(Common::AssetBundles::AssetBundleUrlProvider(region).GetServerUrl(), "http://b.test") << region;
        EXPECT_EQ(Common::LiveOps::ZedoLiveOpsUrlProvider(region).GetServerUrl(), "http://l.test/api") << region;
    }
    EXPECT_EQ(Common::AssetBundles::AssetBundleUrlProvider("RU").GetServerUrl(), "http://b-ru.test");
    EXPECT_EQ(Common::LiveOps::ZedoLiveOpsUrlProvider("RU").GetServerUrl(), "http://l-ru.test/api");
    EXPECT_TRUE(log.Contains("AssetBundleUrlProvider >>> region: RU"));
    // Offline there is no server to choose.
    ServerSettings::Set({});
    EXPECT_EQ(Common::AssetBundles::AssetBundleUrlProvider("RU").GetServerUrl(), "");
    // The live-ops provider appends "/api" to its base, but with an empty base it has to return an
    // empty string, not a bare "/api".
    EXPECT_EQ(Common::LiveOps::ZedoLiveOpsUrlProvider("RU").GetServerUrl(), "");
}

TEST(UserCountryDto, OnlyTheCountryCodeMattersAndABadMemberDoesNotSpoilTheReply) {
    testing_support::LogCapture log;
    Common::Serialization::Json::Fennick::JsonFennickMemorySerializer serializer(std::make_shared<Common::Serialization::Encoder::StubEncoder>());
    // IsExist tells that a document was loaded, in spite of the variable's name. The text in
    // ipVersion does not fit the member, which is left unset while the country code survives.
    auto error = serializer.Load<UserCountryDto>(R"({"status": "geo lookup degraded", "data": {"countryCode": "FR", "ipVersion": "four"}})");
    ASSERT_TRUE(error.IsExist);
    EXPECT_EQ(error.Object.Data()->CountryCode(), "FR");
    EXPECT_EQ(error.Object.Data()->IpVersion(), std::nullopt);
    auto noData = serializer.Load<UserCountryDto>(R"({"status": "0"})");
    ASSERT_TRUE(noData.IsExist);
    // A reply without data still loads, so Data() has to be tested before use.
    EXPECT_FALSE(noData.Object.Data());
    // Null and an array hold no object to read, and count as no document.
    EXPECT_FALSE(serializer.Load<UserCountryDto>("null").IsExist);
    EXPECT_FALSE(serializer.Load<UserCountryDto>("[1, 2]").IsExist);
}
