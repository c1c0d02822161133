/*
 * Checks how server bases are made, from one address or from a settings file, and that a bad entry
 * costs that entry alone. With no bases set there are no geo-IP addresses to ask.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "content/settings/ServerSettings.h"
#include "platform/engine/Files.h"

using Content::Settings::ServerSettings;

using ServerSettingsTest = testing_support::EngineTest;

TEST_F(ServerSettingsTest, OneServerServesEveryBaseWithTheTwoGeoIpEndpointsApart) {
    // The trailing slash is cut here, since the paths appended later begin with one: keeping it
    // would give "//geoip".
    auto bases = ServerSettings::ForServer("http://127.0.0.1:8080/");
    EXPECT_EQ(bases.bundles, "http://127.0.0.1:8080");
    EXPECT_EQ(bases.liveOps, "http://127.0.0.1:8080");
    EXPECT_EQ(bases.game, "http://127.0.0.1:8080");
    ServerSettings::Set(bases);
    EXPECT_EQ(ServerSettings::GeoIpUrls(), (std::vector<std::string>{"http://127.0.0.1:8080/geoip", "http://127.0.0.1:8080/regional/geoip"}));
    ServerSettings::Set({});
    EXPECT_TRUE(ServerSettings::GeoIpUrls().empty());
}

TEST_F(ServerSettingsTest, TheSettingsFileNamesEachBaseAndABadEntryIsLoggedAndLeftOut) {
    const auto file = m_DataDir / ServerSettings::FileName;
    EXPECT_TRUE(ServerSettings::Load(file).bundles.empty());  // no file: offline, silently
    EXPECT_TRUE(m_Log.Errors().empty());

    ASSERT_TRUE(engine::WriteFileAtomically(file, R"({"geoip": "https://geo.test/", "bundles": "ftp://b.test", "liveops": 7, "game": "http://g.test"})"));
    auto bases = ServerSettings::Load(file);
    EXPECT_EQ(bases.geoIp, "https://geo.test");
    EXPECT_EQ(bases.bundles, "");
    EXPECT_EQ(bases.liveOps, "");
    EXPECT_EQ(bases.game, "http://g.test");
    // Two errors for two bad entries: the ftp scheme, and a number where text is needed. The size
    // is asserted because the lines below index the list.
    ASSERT_EQ(m_Log.Errors().size(), 2u);
    EXPECT_NE(m_Log.Errors()[0].find("key \"bundles\""), std::string::npos);
    EXPECT_NE(m_Log.Errors()[0].find(file.string()), std::string::npos);

    m_Log.Clear();
    ASSERT_TRUE(engine::WriteFileAtomically(file, "{not json"));
    // Text that does not parse gives one error and empty bases, not a partial result.
    EXPECT_TRUE(ServerSettings::Load(file).geoIp.empty());
    EXPECT_EQ(m_Log.Errors().size(), 1u);
}
