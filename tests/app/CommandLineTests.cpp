/*
 * Hands made-up argument lists to the game's command-line parser and checks what comes back: an
 * exit code or none, the text on the error stream and the options as filled in. The cases go
 * through one helper that gives the parser string streams, so its messages can be compared word
 * for word. Exit code 2 marks a refusal, 0 goes with the help request, and no code at all means
 * the options were accepted.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "CommandLine.h"

namespace command_line_tests_file {

struct Outcome {
    std::optional<int> exitCode;
    std::string err;
    game::Options options;
};

// The program name goes in front, as the parser gets its arguments the way main does. The pointers
// in argv lead into the strings of args, so args must be left alone once they are collected.
Outcome Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "mine");
    std::vector<const char*> argv;
    for (const auto& arg : args) argv.push_back(arg.c_str());
    Outcome outcome;
    std::ostringstream out, err;
    outcome.exitCode = game::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), outcome.options, out, err);
    outcome.err = err.str();
    return outcome;
}

TEST(CommandLineTest, NumbersThatMakeNoSenseAreRefusedWithOneLineNamingTheOption) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::string seconds = "mine: --seconds accepts a number of seconds from 0 to 10000000, not ";
    const std::string step = "mine: --step accepts a number of seconds above 0, at most 3600, not ";
    const std::string offset = "mine: --clock-offset accepts a number of seconds from -3150000000 to 3150000000, not ";
    const std::string speed = "mine: --speed accepts a number above 0, at most 1000000, not ";
    // The values fail in different ways: no number at all, not finite, a number with a tail (10s),
    // too large for a double (1e400) or out of range. 0x10 is refused as well, although read as
    // hexadecimal it would be 16 and within the range of --speed.
    const Case cases[] = {
        {{"--seconds", "abc"}, seconds + "'abc'"},
        {{"--seconds", "nan"}, seconds + "'nan'"},
        {{"--seconds", "inf"}, seconds + "'inf'"},
        {{"--seconds", "1e400"}, seconds + "'1e400'"},
        {{"--step", "0"}, step + "'0'"},
        {{"--step", "nan"}, step + "'nan'"},
        {{"--step", "7200"}, step + "'7200'"},
        {{"--seconds", "-5"}, seconds + "'-5'"},
        {{"--seconds", "10s"}, seconds + "'10s'"},
        {{"--seconds", ""}, seconds + "''"},
        {{"--seconds", "20000000"}, seconds + "'20000000'"},
        {{"--clock-offset", "nan"}, offset + "'nan'"},
        {{"--clock-offset", "-inf"}, offset + "'-inf'"},
        {{"--clock-offset", "4e9"}, offset + "'4e9'"},
        {{"--speed", "0"}, speed + "'0'"},
        {{"--speed", "0x10"}, speed + "'0x10'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const Outcome outcome = Parse(c.args);
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_EQ(outcome.err, c.message + "\n");
    }
}

TEST(CommandLineTest, SensibleNumbersAreTaken) {
    // A value may begin with a dash: -3600 is taken as the offset, not as another option. The
    // exponent form counts too, so 2e3 gives 2000.
    const Outcome outcome = Parse({"--headless", "--seconds", "0.5", "--clock-offset", "-3600", "--speed", "2e3"});
    ASSERT_FALSE(outcome.exitCode) << outcome.err;
    EXPECT_TRUE(outcome.options.headless);
    EXPECT_DOUBLE_EQ(outcome.options.seconds, 0.5);
    EXPECT_DOUBLE_EQ(outcome.options.clockOffset, -3600);
    EXPECT_DOUBLE_EQ(outcome.options.speed, 2000);
    const Outcome firstFrame = Parse({"--headless", "--seconds", "0", "--step", "1"});
    ASSERT_FALSE(firstFrame.exitCode) << firstFrame.err;
    EXPECT_DOUBLE_EQ(firstFrame.options.seconds, 0);
    EXPECT_DOUBLE_EQ(firstFrame.options.step, 1);
    // Options left out keep their defaults.
    const Outcome none = Parse({});
    ASSERT_FALSE(none.exitCode);
    EXPECT_DOUBLE_EQ(none.options.seconds, 10);
    EXPECT_DOUBLE_EQ(none.options.clockOffset, 0);
    EXPECT_DOUBLE_EQ(none.options.step, 1.0 / 60.0);
}

TEST(CommandLineTest, OtherMistakesAreOneLineToo) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--assets", "/no/such/folder"}, {"--no-such-option"},
                                                 {"--seconds"}, {"--language", "??"}, {"--store", "maybe"}}) {
        SCOPED_TRACE(args[0]);
        const Outcome outcome = Parse(args);
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_EQ(outcome.err.rfind("mine: ", 0), 0u) << outcome.err;
        // The first line break must be the last character, which leaves room for one line. With
        // empty text both sides would be npos and agree, so the prefix check above is what rules
        // silence out.
        EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
    }
    EXPECT_EQ(Parse({"--help"}).exitCode, 0);
}

TEST(CommandLineTest, TheStoreAnswersAsTold) {
    for (const char* answer : {"grant", "fail", "cancel"}) {
        const Outcome outcome = Parse({"--store", answer});
        EXPECT_FALSE(outcome.exitCode) << outcome.err;
        EXPECT_EQ(outcome.options.store, answer);
    }
    EXPECT_NE(Parse({"--store", "maybe"}).err.find("grant, fail or cancel"), std::string::npos);
}

}  // namespace
