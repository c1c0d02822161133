/*
 * Writes small JSON assets into a folder belonging to the test and checks how ViewAssets::Load
 * treats them: broken input gives null and one logged error that names the file and the entry. The
 * fixture points the engine's static resource root at that folder and puts the old root back
 * afterwards. The last test returns to the old root early, to read the real assets through the
 * same calls.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ProductionTestSupport.h"
#include "platform/engine/Resources.h"
#include "production/Characters/CharactersConfig.h"
#include "production/Characters/FaceContainer.h"
#include "production/Characters/FigureTemplate.h"
#include "production/Scenery/BackWallBigConfig.h"
#include "production/Scenery/ParalaxConfig.h"
#include "production/Scenery/PersController.h"
#include "production/Views/ViewAssets.h"

namespace view_assets_tests_file {

using namespace production_tests;

// An assets folder of the test's own, so broken assets can be tried.
class ViewAssetsTest : public ProductionTest {
protected:
    void SetUp() override {
        ProductionTest::SetUp();
        // Kept for TearDown, because the root is static and a later test would otherwise look in
        // this test's folder. The last test also uses it to reach the real assets.
        m_OldRoot = engine::Resources::Root();
        engine::Resources::SetRoot(m_DataDir / "assets");
    }
    void TearDown() override {
        engine::Resources::SetRoot(m_OldRoot);
        ProductionTest::TearDown();
    }
    // Takes the path as Load takes it, without the "Data" folder or the ".json" ending: "Walls/X"
    // is written to assets/Data/Walls/X.json. Missing folders are created first, as opening the
    // stream does not create them.
    void Write(const std::string& path, const std::string& text) {
        auto file = m_DataDir / "assets" / "Data" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    std::filesystem::path m_OldRoot;
};

TEST_F(ViewAssetsTest, ABrokenAssetIsReportedOnceByFileAndEntry) {
    struct Case {
        std::string text;
        std::string error;
    };
    // Each text is sound up to the entry named in its error. In the first, the body colour passes
    // and the third channel of hair_colors[0] is 2, above the limit of 1; in the second, "a"
    // passes and the 3 at index 1 does not.
    const Case cases[] = {
        {R"({"body_colors": [[1, 1, 1]], "hair_colors": [[1, 1, 2]], "male_hair_sprites": [], "female_hair_sprites": [], "beard_sprites": []})",
         "Data/Characters/CharactersConfig: hair_colors[0]: a colour channel lies outside 0..1"},
        {R"({"body_colors": [], "hair_colors": [], "male_hair_sprites": ["a", 3], "female_hair_sprites": [], "beard_sprites": []})",
         "Data/Characters/CharactersConfig: male_hair_sprites[1]: not a string"},
        {R"({"body_colors": []})", "Data/Characters/CharactersConfig: \"hair_colors\" missing"},
        {"{nope", "Data/Characters/CharactersConfig: not valid JSON"},
    };
    for (const auto& c : cases) {
        // All cases share one path, and a failed load is remembered. Without clearing, the second
        // case would get the first one's failure and log nothing of its own.
        ViewAssets::ClearCache();
        m_Log.Clear();
        Write("Characters/CharactersConfig", c.text);
        EXPECT_EQ(ViewAssets::Load<CharactersConfig>(CharactersConfig::DefaultPath), nullptr);
        // The repeated load must fail again without a second log line; the exact comparison below
        // would catch a duplicate.
        EXPECT_EQ(ViewAssets::Load<CharactersConfig>(CharactersConfig::DefaultPath), nullptr);
        EXPECT_EQ(m_Log.Errors(), std::vector<std::string>{"ViewAssets >>> " + c.error});
    }
    // A path that climbs out of the assets folder is refused with a message of its own, not
    // reported as a missing file.
    EXPECT_EQ(ViewAssets::Load<FaceContainer>("../../etc/passwd"), nullptr);
    EXPECT_TRUE(m_Log.Contains("not a path inside the assets folder"));
}

// Four ways a figure can disagree with its own tree: a named node without a sprite renderer, a
// node that does not exist, an unknown enum word, and a face asked for where no "face1" node
// exists. Card4's "Head" has a sprite, so its skin and clothes entries pass and the face is the
// part that fails.
TEST_F(ViewAssetsTest, FigurePartsMustNameNodesOfTheTree) {
    Write("Characters/Miners/Card1", R"({"root": {"name": "Miner", "children": [{"name": "Head", "children": [{"name": "Hair"}]}]},
                                         "character": {"sex": "Male", "hair": "Head/Hair"}})");
    Write("Characters/Miners/Card2", R"({"root": {"name": "Miner"}, "character": {"sex": "Male", "beard": "Head/Beard"}})");
    Write("Characters/Miners/Card3", R"({"root": {"name": "Miner"}, "character": {"sex": "Robot"}})");
    Write("Characters/Miners/Card4", R"({"root": {"name": "Miner", "children": [{"name": "Head", "sprite": {}}]},
                                         "character": {"sex": "Female", "skin": ["Head"], "extra_clothes": [{"renderer": "Head", "type": "Hat"}]},
                                         "face": true})");
    // The cards load in ascending order because the errors are compared as an ordered list.
    for (int card : {1, 2, 3, 4}) EXPECT_EQ(ViewAssets::Load<FigureTemplate>("Characters/Miners/Card" + std::to_string(card)), nullptr);
    EXPECT_EQ(m_Log.Errors(), (std::vector<std::string>{
                                  "ViewAssets >>> Data/Characters/Miners/Card1: character.hair: node \"Head/Hair\" has no sprite renderer",
                                  "ViewAssets >>> Data/Characters/Miners/Card2: character.beard: no node \"Head/Beard\" in the tree",
                                  "ViewAssets >>> Data/Characters/Miners/Card3: character.sex: unknown value \"Robot\"",
                                  "ViewAssets >>> Data/Characters/Miners/Card4: face: the tree has no \"face1\" node with a sprite renderer",
                              }));
}

// An error travels upwards: the missing wall is logged under its own path, then the config that
// names it is logged with the position of the reference, and that config fails to load as well.
TEST_F(ViewAssetsTest, AnAssetNamingABrokenOneFailsWithIt) {
    Write("Walls/BackWallBigConfig", R"({"configs": [{"island": "Island1", "configs": [{"key": {"island": "Island1", "location": "Location1"},
                                                     "walls": ["Walls/Missing"]}]}]})");
    // The back layer "Paralaxes/B" is not written either, yet the unknown island is the one error
    // logged for this asset.
    Write("Paralaxes/A", R"({"locationKey": {"island": "Island9", "location": "Location1"}, "locationBack": "Paralaxes/B"})");
    EXPECT_EQ(ViewAssets::Load<BackWallBigConfig>(BackWallBigConfig::DefaultPath), nullptr);
    EXPECT_EQ(ViewAssets::Load<ParalaxConfig>("Paralaxes/A"), nullptr);
    auto errors = m_Log.Errors();
    // Stops the test on a wrong count, since the indexes below would run past the end.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "ViewAssets >>> Data/Walls/Missing: missing wall template");
    EXPECT_EQ(errors[1], "ViewAssets >>> Data/Walls/BackWallBigConfig: configs[0].configs[0].walls[0]: wall template \"Walls/Missing\" could not be read");
    EXPECT_EQ(errors[2], "ViewAssets >>> Data/Paralaxes/A: locationKey.island: unknown island \"Island9\"");
}

TEST_F(ViewAssetsTest, EveryBuiltInViewAssetReadsCleanly) {
    // Leaves the test's folder for the root in force before SetUp, where the real assets lie.
    engine::Resources::SetRoot(m_OldRoot);
    EXPECT_TRUE(ViewAssets::Load<CharactersConfig>(CharactersConfig::DefaultPath));
    EXPECT_TRUE(ViewAssets::Load<FaceContainer>(FaceContainer::MalePath));
    EXPECT_TRUE(ViewAssets::Load<FaceContainer>(FaceContainer::FemalePath));
    EXPECT_TRUE(ViewAssets::Load<PersLooks>(PersLooks::DefaultPath));
    auto walls = ViewAssets::Load<BackWallBigConfig>(BackWallBigConfig::DefaultPath);
    ASSERT_TRUE(walls);
    auto home = walls->GetWalls({Island::Island1, Location::Location1});
    ASSERT_EQ(home.size(), 6u);
    // Of the six walls, indexes 0 to 4 must not carry the mark and index 5 must.
    for (std::size_t i = 0; i < home.size(); ++i) EXPECT_EQ(home[i]->is_last, i == 5);
    auto backdrop = ViewAssets::Load<ParalaxConfig>("Paralaxes/Island1_Location1");
    ASSERT_TRUE(backdrop);
    EXPECT_EQ(backdrop->Key(), (LocationKey{Island::Island1, Location::Location1}));
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(m_Log.Errors().empty()) << m_Log.Errors().front();
}

}  // namespace
