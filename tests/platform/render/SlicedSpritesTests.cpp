// Plates drawn in nine pieces: their slice files read, and where the pieces fall on an element
// and in the image.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <string>

#include "EngineFixture.h"
#include "platform/engine/Resources.h"
#include "platform/render/Sprites.h"

namespace sliced_sprites_tests_file {

using render::Sprites;

TEST(SliceFileTest, FourBordersNoneNegativeAndNothingElse) {
    struct Case {
        const char* text;
        bool ok;
    };
    const Case cases[] = {
        {"76 76 76 76\n", true}, {"1 2 3 4", true},     {"0 0 0 0", true},      {" 1.5\t2\n3 4 \n", true},
        {"", false},             {"76 76 76", false},   {"1 2 3 4 5", false},   {"1 2 3 -4", false},
        {"1 2 3 x", false},      {"1 2 3 4 x", false},  {"nan 1 1 1", false},   {"inf 1 1 1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(Sprites::ParseBorder(c.text).has_value(), c.ok);
    }
    const auto b = Sprites::ParseBorder("1 2 3 4");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->left, 1);
    EXPECT_EQ(b->bottom, 2);
    EXPECT_EQ(b->right, 3);
    EXPECT_EQ(b->top, 4);
}

class SliceFilesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_OldRoot = engine::Resources::Root();
        std::filesystem::create_directories(m_DataDir / "assets" / "Sprites");
        engine::Resources::SetRoot(m_DataDir / "assets");
    }
    void TearDown() override {
        engine::Resources::SetRoot(m_OldRoot);
        EngineTest::TearDown();
    }
    void Write(const std::string& name, const std::string& text) { std::ofstream(m_DataDir / "assets" / "Sprites" / name) << text; }
    std::filesystem::path m_OldRoot;
};

TEST_F(SliceFilesTest, ASpriteHasTheBordersOfItsFileAndABrokenFileIsLoggedAndDrawsItWhole) {
    Write("plate.slice", "10 20 30 40\n");
    Write("broken.slice", "10 20 thirty 40\n");
    render::Sprites sprites;
    const Sprites::Border* plate = sprites.BorderOf("plate");
    ASSERT_TRUE(plate);
    EXPECT_EQ(plate->left, 10);
    EXPECT_EQ(plate->top, 40);
    EXPECT_EQ(sprites.BorderOf("plate"), plate) << "read once";
    EXPECT_EQ(sprites.BorderOf("broken"), nullptr);
    EXPECT_EQ(m_Log.Errors().size(), 1u);
    EXPECT_TRUE(m_Log.Contains("broken.slice")) << "the log names the file";
    // No file, an empty name and a name leaving the folder: drawn whole, without a word.
    EXPECT_EQ(sprites.BorderOf("plain"), nullptr);
    EXPECT_EQ(sprites.BorderOf(""), nullptr);
    EXPECT_EQ(sprites.BorderOf("../Sprites/plate"), nullptr);
    EXPECT_EQ(m_Log.Errors().size(), 1u);
}

TEST(SliceGridTest, BordersKeepTheirUnitsOnALargeElementAndTheirPixelsInTheImage) {
    // A 160-pixel plate with borders of 10, 20, 30 and 40 on an element of 800 x 400 units.
    const Sprites::Grid g = Sprites::GridOf({10, 20, 30, 40}, 800, 400, 160, 160);
    const float x[4] = {0, 10.f / 800, 1 - 30.f / 800, 1}, y[4] = {0, 20.f / 400, 1 - 40.f / 400, 1};
    const float u[4] = {0, 10.f / 160, 1 - 30.f / 160, 1};
    // Image rows run top down: the bottom border is the image's last rows.
    const float v[4] = {1, 1 - 20.f / 160, 40.f / 160, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(g.x[i], x[i]) << i;
        EXPECT_FLOAT_EQ(g.y[i], y[i]) << i;
        EXPECT_FLOAT_EQ(g.u[i], u[i]) << i;
        EXPECT_FLOAT_EQ(g.v[i], v[i]) << i;
    }
}

TEST(SliceGridTest, BordersWiderThanTheElementShrinkInProportionSoTheCornersMeet) {
    // 76 + 76 across 80 units: each border takes half; 20 + 60 across 40 units: a quarter and
    // three quarters. The image's pieces stay as its file says.
    const Sprites::Grid g = Sprites::GridOf({76, 20, 76, 60}, 80, 40, 160, 160);
    EXPECT_FLOAT_EQ(g.x[1], 0.5f);
    EXPECT_FLOAT_EQ(g.x[2], 0.5f);
    EXPECT_FLOAT_EQ(g.y[1], 0.25f);
    EXPECT_FLOAT_EQ(g.y[2], 0.25f);
    EXPECT_FLOAT_EQ(g.u[1], 76.f / 160);
    EXPECT_FLOAT_EQ(g.u[2], 1 - 76.f / 160);
    // An empty element draws nothing wider than itself.
    const Sprites::Grid none = Sprites::GridOf({76, 76, 76, 76}, 0, 0, 160, 160);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(std::isfinite(none.x[i]) && none.x[i] >= 0 && none.x[i] <= 1) << i;
        EXPECT_TRUE(std::isfinite(none.y[i]) && none.y[i] >= 0 && none.y[i] <= 1) << i;
    }
    // Borders larger than the image itself never cross over in it.
    const Sprites::Grid small = Sprites::GridOf({100, 100, 100, 100}, 800, 800, 64, 64);
    EXPECT_LE(small.u[1], small.u[2]);
    EXPECT_GE(small.v[1], small.v[2]);
}

}  // namespace sliced_sprites_tests_file
