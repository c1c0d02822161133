/*
 * Checks that big integers survive the trip through JSON, where they are written as strings of
 * digits because a JSON number could not hold them exactly, and that malformed text is refused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/BigIntegerWrapperJson.h"

using Utility::Datas::BigIntegerWrapper;

TEST(BigIntegerWrapperJsonTest, WrittenAsDigitsAndReadBackExactly) {
    auto value = BigIntegerWrapper::Parse("-98765432109876543210987654321");
    nlohmann::json j = value;
    EXPECT_EQ(j, "-98765432109876543210987654321");
    EXPECT_EQ(j.get<BigIntegerWrapper>(), value);
    // Plain integers are read too.
    EXPECT_EQ(nlohmann::json(18446744073709551615ULL).get<BigIntegerWrapper>().ToString(), "18446744073709551615");
    EXPECT_EQ(nlohmann::json(-7).get<BigIntegerWrapper>().ToString(), "-7");
}

TEST(BigIntegerWrapperJsonTest, MissingBalanceIsNull) {
    std::shared_ptr<BigIntegerWrapper> none;
    nlohmann::json j = none;
    EXPECT_TRUE(j.is_null());
    auto back = std::make_shared<BigIntegerWrapper>(5);
    // JSON null clears a pointer that already held 5, and reading digits into the now empty
    // pointer creates a new object.
    j.get_to(back);
    EXPECT_EQ(back, nullptr);
    nlohmann::json("42").get_to(back);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->ToString(), "42");
}

TEST(BigIntegerWrapperJsonTest, AnythingButDigitsThrows) {
    // The last entry is one digit over the parser's limit; the check after the loop shows that the
    // limit itself is still accepted.
    const nlohmann::json bad[] = {"", "-", "12x", " 12", "1e5", "+3", 3.5, true, nlohmann::json::array(),
                                  std::string(BigIntegerWrapper::m_MaxParsedDigits + 1, '9')};
    // Cuts the printed value so a failure does not dump the whole digit string.
    for (const auto& j : bad) EXPECT_THROW(j.get<BigIntegerWrapper>(), nlohmann::json::exception) << j.dump().substr(0, 20);
    EXPECT_NO_THROW(nlohmann::json(std::string(BigIntegerWrapper::m_MaxParsedDigits, '9')).get<BigIntegerWrapper>());
}
