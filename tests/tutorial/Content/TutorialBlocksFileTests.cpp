/*
 * Feeds JSON text to TutorialBlocksFile::Read and checks both halves of the result: the blocks
 * that were built and the messages for what was refused. Two helpers wrap a small fragment into a
 * complete file, so a case spells out little more than the part under test. The reader is held to
 * two sizes of failure: a fault inside one block costs that block alone, while a fault in the
 * outer shape of the file leaves no block and a single message. The last test goes through Load
 * instead, so it depends on the real content file and not on text given here.
 */
#include <gtest/gtest.h>

#include <string>

#include "tutorial/Content/TutorialBlocksFile.h"

namespace tutorial_blocks_file_tests_file {

using Tutorial::Content::TutorialBlocksFile;

// A file of the given blocks, with a sound block "After" behind them that must survive.
std::string FileOf(const std::string& blocks) {
    // The text is pasted straight before a comma, so it has to be at least one complete JSON
    // object. An empty string would leave a list that starts with a comma, which is not JSON, and
    // "After" would be lost with it.
    return R"({"blocks": [)" + blocks +
           R"(, {"name": "After", "activators": [{"type": "FirstRun"}], "steps": [{"name": "S", "plugins": [{"type": "AutoNextListener"}]}]}]})";
}

// A block with one step whose parts are `block` (block fields), `step` (step fields) and
// `plugin` (the plug-in's own fields).
std::string Block(const std::string& block, const std::string& step = "", const std::string& plugin = R"("type": "AutoNextListener")") {
    // `block` and `step` are spliced in behind an existing field, so when not empty they must
    // bring their own leading comma, as in `, "kind": "soft"`. `plugin` fills its object from the
    // start: it takes no leading comma and replaces the default "type" as well, so passing just
    // `"then": "next"` yields a plug-in without a type.
    return R"({"name": "Lesson", "activators": [{"type": "FirstRun"}])" + block + R"(, "steps": [{"name": "Step")" + step +
           R"(, "plugins": [{)" + plugin + "}]}]}";
}

// The first block sets its fields to values other than the defaults, and the defaults are then
// read where a field is left out: "checkpoint" is false in step "First" and absent in "Second",
// which must read as true.
TEST(TutorialBlocksFileTest, ASoundBlockIsReadWithEveryFieldAndTheDefaultsOfTheOnesLeftOut) {
    const auto file = TutorialBlocksFile::Read(FileOf(R"({"name": "Lesson", "kind": "soft", "per_location": true, "max_shows": 2,
        "sub_blocks": ["After"], "can_be_blocked": true,
        "activators": [{"type": "AfterBlocks", "blocks": ["X"]}, {"type": "WindowShown", "window": "ShopWindow"}],
        "starters": [{"on": "WindowShown", "window": "ShopWindow"}], "restarters": [{"on": "BlockCompleted", "block": "X"}],
        "steps": [{"name": "First", "delay": 1.5, "checkpoint": false,
                   "plugins": [{"type": "CheckTimerListener", "child": "Timer", "SecondsToTimer": 2, "then": "finish"}]},
                  {"name": "Second", "expect_one_frame": true, "plugins": [{"type": "AutoNextListener"}]}]})"),
                                               "Lessons");
    // The streamed front() is evaluated only when the assertion fails, and then the list has at
    // least one entry.
    ASSERT_TRUE(file.errors.empty()) << file.errors.front();
    ASSERT_EQ(file.blocks.size(), 2u);
    const auto& block = file.blocks[0];
    EXPECT_EQ(block.name, "Lesson");
    EXPECT_TRUE(block.soft);
    EXPECT_TRUE(block.perLocation);
    EXPECT_EQ(block.maxShows, 2);
    EXPECT_TRUE(block.canBeBlocked);
    EXPECT_EQ(block.subBlocks, std::vector<std::string>{"After"});
    ASSERT_EQ(block.activators.size(), 2u);
    EXPECT_EQ(block.activators[1].type, "WindowShown");
    // The whole object is compared, so this also proves that "type" was taken out of the fields
    // and not just copied.
    EXPECT_EQ(block.activators[1].fields, nlohmann::json({{"window", "ShopWindow"}}));
    ASSERT_EQ(block.starters.size(), 1u);
    // A starter names its event under "on" and an activator under "type", yet both end up in the
    // same `type` member. The fields of the restarter below must therefore be free of "on".
    EXPECT_EQ(block.starters[0].type, "WindowShown");
    ASSERT_EQ(block.restarters.size(), 1u);
    EXPECT_EQ(block.restarters[0].fields, nlohmann::json({{"block", "X"}}));
    ASSERT_EQ(block.steps.size(), 2u);
    EXPECT_FLOAT_EQ(block.steps[0].delay, 1.5f);
    EXPECT_FALSE(block.steps[0].checkpoint);
    EXPECT_FALSE(block.steps[0].expectOneFrame);
    EXPECT_TRUE(block.steps[1].checkpoint);
    EXPECT_TRUE(block.steps[1].expectOneFrame);
    const auto& plugin = block.steps[0].plugins[0];
    EXPECT_EQ(plugin.type, "CheckTimerListener");
    EXPECT_EQ(plugin.child, "Timer");
    // The plug-in's own fields go to the builder as written, without the reader's.
    EXPECT_EQ(plugin.fields, nlohmann::json({{"SecondsToTimer", 2}, {"then", "finish"}}));
    // The place starts with the name passed to Read and adds an index for each level, followed by
    // the quoted name where the element has one. A plug-in has none, so the path ends at its
    // index.
    EXPECT_EQ(plugin.where, "Lessons.blocks[0] \"Lesson\".steps[0] \"First\".plugins[0]");

    // "After" gives none of these fields, so a missing kind reads as not soft and a missing
    // max_shows as -1, which is also the lowest value accepted: the next test has -2 refused.
    const auto& after = file.blocks[1];
    EXPECT_FALSE(after.soft);
    EXPECT_FALSE(after.perLocation);
    EXPECT_EQ(after.maxShows, -1);
    EXPECT_TRUE(after.steps[0].checkpoint);
}

// Each wrong block is left out with one message naming the file and the place; the sound
// block behind it is still read.
TEST(TutorialBlocksFileTest, AWrongBlockIsLeftOutWithTheFileAndThePlaceInTheMessage) {
    // `what` labels the trace, `block` goes through FileOf, and `error` is just a part of the
    // expected message, which is why many entries leave out the leading "Lessons.".
    struct Case {
        const char* what;
        std::string block;
        const char* error;
    };
    // Several entries have more than one fault and still expect one message: the block with an
    // empty name also lacks activators and steps, so reading a block has to stop at its first
    // fault. The name is part of the place only once it is known; before that the block goes by
    // its index alone.
    const Case cases[] = {
        {"no name", R"({"activators": [{"type": "FirstRun"}], "steps": []})", "Lessons.blocks[0]: \"name\" missing"},
        {"an empty name", R"({"name": ""})", "Lessons.blocks[0].name: empty"},
        {"a misspelt block field", Block(R"(, "stpes": [])"), "Lessons.blocks[0] \"Lesson\".stpes: unknown field"},
        {"an unknown kind", Block(R"(, "kind": "hard")"), "blocks[0] \"Lesson\".kind: \"hard\" is neither \"forced\" nor \"soft\""},
        {"no activators", R"({"name": "Lesson", "steps": [{"name": "S", "plugins": [{"type": "AutoNextListener"}]}]})",
         "blocks[0] \"Lesson\": \"activators\" missing"},
        {"an empty activator list", R"({"name": "Lesson", "activators": [], "steps": [{"name": "S", "plugins": [{"type": "AutoNextListener"}]}]})",
         "blocks[0] \"Lesson\".activators: empty"},
        {"an activator without its type", R"({"name": "Lesson", "activators": [{}], "steps": [{"name": "S", "plugins": [{"type": "A"}]}]})",
         "blocks[0] \"Lesson\".activators[0]: \"type\" missing"},
        {"a starter without its event", Block(R"(, "starters": [{"window": "ShopWindow"}])"), "blocks[0] \"Lesson\".starters[0]: \"on\" missing"},
        {"no steps", R"({"name": "Lesson", "activators": [{"type": "FirstRun"}]})", "blocks[0] \"Lesson\": \"steps\" missing"},
        {"no steps in the list", R"({"name": "Lesson", "activators": [{"type": "FirstRun"}], "steps": []})", "blocks[0] \"Lesson\".steps: empty"},
        {"max_shows below -1", Block(R"(, "max_shows": -2)"), "blocks[0] \"Lesson\".max_shows: below -1"},
        {"max_shows not whole", Block(R"(, "max_shows": 1.5)"), "blocks[0] \"Lesson\".max_shows: not a whole number"},
        {"sub_blocks not a list", Block(R"(, "sub_blocks": "After")"), "blocks[0] \"Lesson\".sub_blocks: not a list"},
        {"a misspelt step field", Block("", R"(, "checkpiont": false)"), "blocks[0] \"Lesson\".steps[0].checkpiont: unknown field"},
        {"a checkpoint that is no bool", Block("", R"(, "checkpoint": "no")"), "steps[0] \"Step\".checkpoint: not true or false"},
        {"a negative delay", Block("", R"(, "delay": -1)"), "steps[0] \"Step\".delay: below 0"},
        {"a delay that is no number", Block("", R"(, "delay": "soon")"), "steps[0] \"Step\".delay: not a number"},
        {"no plug-ins", R"({"name": "Lesson", "activators": [{"type": "FirstRun"}], "steps": [{"name": "S", "plugins": []}]})",
         "steps[0] \"S\".plugins: empty: nothing could finish the step"},
        {"a plug-in without its type", Block("", "", R"("then": "next")"), "steps[0] \"Step\".plugins[0]: \"type\" missing"},
        {"a plug-in with an empty child", Block("", "", R"("type": "AutoNextListener", "child": "")"),
         "steps[0] \"Step\".plugins[0].child: empty"},
        {"two steps of one name",
         R"({"name": "Lesson", "activators": [{"type": "FirstRun"}], "steps": [{"name": "S", "plugins": [{"type": "A"}]}, {"name": "S", "plugins": [{"type": "A"}]}]})",
         "blocks[0] \"Lesson\".steps[1] \"S\": a second step of that name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // FileOf puts the wrong block first, so the expected places say blocks[0], while "After"
        // moves from index 1 in the file to index 0 of the result.
        const auto file = TutorialBlocksFile::Read(FileOf(c.block), "Lessons");
        // Both sizes are asserted, not merely expected, because the lines below index into the
        // lists.
        ASSERT_EQ(file.errors.size(), 1u);
        ASSERT_EQ(file.blocks.size(), 1u);
        EXPECT_EQ(file.blocks[0].name, "After");
        EXPECT_NE(file.errors[0].find(c.error), std::string::npos) << file.errors[0];
        EXPECT_NE(file.errors[0].find("the block is left out"), std::string::npos) << file.errors[0];
    }
}

// The saved records go by the name: the first block of a name keeps it.
TEST(TutorialBlocksFileTest, ASecondBlockOfANameIsLeftOut) {
    // Both blocks are sound by themselves and differ just in their kind, so `soft` being false
    // tells which of the two was kept.
    const auto twice = TutorialBlocksFile::Read(R"({"blocks": [)" + Block("") + ", " + Block(R"(, "kind": "soft")") + "]}", "Lessons");
    ASSERT_EQ(twice.blocks.size(), 1u);
    EXPECT_FALSE(twice.blocks[0].soft);
    ASSERT_EQ(twice.errors.size(), 1u);
    // The index counts the position in the file, not among the blocks that were built.
    EXPECT_NE(twice.errors[0].find("Lessons.blocks[1] \"Lesson\": a second block of that name"), std::string::npos) << twice.errors[0];
}

TEST(TutorialBlocksFileTest, AFileThatIsNoListOfBlocksBuildsNoBlockWithOneMessage) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The last entry has a valid, empty list of blocks, so the unknown field beside it is by
    // itself enough to refuse the file.
    const Case cases[] = {
        {"{ blocks: ", "Lessons: not JSON"},
        {"[]", "Lessons: not an object"},
        {"{}", "Lessons: \"blocks\" missing"},
        {R"({"blocks": {}})", "Lessons.blocks: not a list"},
        {R"({"blocks": [], "lessons": []})", "Lessons.lessons: unknown field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto file = TutorialBlocksFile::Read(c.text, "Lessons");
        EXPECT_TRUE(file.blocks.empty());
        ASSERT_EQ(file.errors.size(), 1u);
        // Here the full message is compared, so these texts have to match to the letter, unlike
        // the fragments used for a single wrong block.
        EXPECT_EQ(file.errors[0], std::string(c.error) + ": no tutorial block is built");
    }
}

// The file the game ships reads whole.
TEST(TutorialBlocksFileTest, TheShippedFileReadsWithoutErrors) {
    const auto file = TutorialBlocksFile::Load();
    // Each message becomes a failure of its own, so one run shows every fault in the shipped file.
    for (const auto& error : file.errors) ADD_FAILURE() << error;
    EXPECT_FALSE(file.blocks.empty());
    EXPECT_EQ(file.blocks.front().name, "FirstShaft");
}

}  // namespace tutorial_blocks_file_tests_file
