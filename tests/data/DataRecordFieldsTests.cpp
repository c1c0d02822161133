/*
 * Checks how records declared with DATA_RECORD turn their fields into JSON and back. Line sits
 * inside Holder, and Extended adds a field on top of Holder, so together they cover plain,
 * optional, shared and list fields as well as a base record. Fields() writes a record into a JSON
 * object, which the tests compare with literal text or feed to ReadFields on a fresh record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/BigIntegerWrapperJson.h"
#include "data/Data.h"

namespace data_record_fields_tests_file {

using Utility::Datas::BigIntegerWrapper;

struct Line final : Data {
    int level = 0;
    Line() { SetDefault(); }
    explicit Line(int l) : level(l) {}
    Data& SetDefault() override {
        level = 0;
        return *this;
    }
    DATA_RECORD(Line, "FieldTests.Line", level)
};

// The amount is 7 in a new record, but BeforeReadFields clears it, so after a read it holds what
// the file gave or null, never the default.
struct Holder : Data {
    std::optional<int> timer;
    std::shared_ptr<BigIntegerWrapper> amount;
    std::shared_ptr<Line> line;
    std::vector<std::shared_ptr<Line>> lines;
    std::vector<Line> records;
    // Left out of the DATA_RECORD list, so it is not written, and comparing the JSON of two
    // records ignores it.
    int reads = 0;  // AfterReadFields ran
    Holder() { SetDefault(); }
    Data& SetDefault() override {
        timer.reset();
        amount = std::make_shared<BigIntegerWrapper>(7);
        line = std::make_shared<Line>();
        lines.clear();
        records.clear();
        return *this;
    }
    DATA_RECORD(Holder, "FieldTests.Holder", timer, amount, line, lines, records)

protected:
    // As a record that tells an older file by a missing balance does.
    void BeforeReadFields() override { amount.reset(); }
    void AfterReadFields() override { ++reads; }
};

struct Extended final : Holder {
    std::string name = "none";
    DATA_RECORD_EXTENDS(Extended, Holder, "FieldTests.Extended", name)
};

nlohmann::json Fields(const Data& record) {
    nlohmann::json out = nlohmann::json::object();
    record.WriteFields(out);
    return out;
}

TEST(DataRecordFieldsTest, OptionalSharedAndNestedFieldsKeepTheirFormatBothWays) {
    Holder h;
    h.timer = 5;
    // Thirty digits do not fit a 64-bit integer, which is why the amount stands in the JSON as a
    // string.
    h.amount = std::make_shared<BigIntegerWrapper>(BigIntegerWrapper::Parse("123456789012345678901234567890"));
    // The null entry keeps its place: it is written as null and read back as a null pointer, so
    // the list still has two entries.
    h.lines = {std::make_shared<Line>(3), nullptr};
    h.records = {Line(4)};
    const nlohmann::json written = Fields(h);
    EXPECT_EQ(written, nlohmann::json::parse(R"({"timer":5,"amount":"123456789012345678901234567890","line":{"level":0},
                                                 "lines":[{"level":3},null],"records":[{"level":4}]})"));

    Holder back;
    back.ReadFields(written);
    EXPECT_EQ(Fields(back), written);
    EXPECT_EQ(back.reads, 1);
    ASSERT_EQ(back.lines.size(), 2u);
    EXPECT_EQ(back.lines[1], nullptr);

    // Empty ones are null, and null reads back as empty.
    Holder empty;
    empty.amount = nullptr;
    empty.line = nullptr;
    const nlohmann::json nulls = Fields(empty);
    EXPECT_TRUE(nulls["timer"].is_null());
    EXPECT_TRUE(nulls["amount"].is_null());
    EXPECT_TRUE(nulls["line"].is_null());
    Holder fromNulls;
    // Set before the read to show that a null in the file clears a value already there.
    fromNulls.timer = 9;
    fromNulls.ReadFields(nulls);
    EXPECT_FALSE(fromNulls.timer.has_value());
    EXPECT_EQ(fromNulls.line, nullptr);
}

TEST(DataRecordFieldsTest, AnOlderFileKeepsDefaultsButTheHookSeesWhatIsMissing) {
    Holder h;
    // With only the timer in the file, the amount goes from 7 to null in the hook and no key fills
    // it again, while the line keeps the object its constructor made.
    h.ReadFields(nlohmann::json::parse(R"({"timer":2})"));
    EXPECT_EQ(h.timer, 2);
    EXPECT_EQ(h.amount, nullptr);  // the hook's doing: a file from before the balance
    ASSERT_NE(h.line, nullptr);    // a default that is not touched stays
    EXPECT_EQ(h.line->level, 0);

    // A field of the wrong kind still makes the record unreadable.
    EXPECT_THROW(h.ReadFields(nlohmann::json::parse(R"({"records":{"level":1}})")), nlohmann::json::exception);
}

TEST(DataRecordFieldsTest, AnExtendingRecordWritesAndReadsItsBaseFieldsToo) {
    Extended e;
    e.name = "deep";
    e.timer = 1;
    const nlohmann::json written = Fields(e);
    EXPECT_EQ(written["name"], "deep");
    EXPECT_EQ(written["timer"], 1);
    Extended back;
    back.ReadFields(written);
    EXPECT_EQ(back.name, "deep");
    EXPECT_EQ(back.timer, 1);
    // One ReadFields call runs the hook once, even though the fields of two classes are read.
    EXPECT_EQ(back.reads, 1);
    EXPECT_STREQ(back.RecordTypeName(), "FieldTests.Extended");
    EXPECT_EQ(Fields(*back.Clone()), written);
}

}  // namespace
