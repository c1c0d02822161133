/*
 * Checks FastCrypt against a stored ciphertext, so that existing data stays readable, and then by
 * encrypting and decrypting again. Input that can't be processed gives an empty optional and
 * leaves the log untouched.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "data/Zulvan/Additionals/FastCrypt.h"

namespace fast_crypt_tests_file {

using Zulvan::Additionals::FastCrypt;
class FastCryptTest : public testing_support::EngineTest {};

TEST_F(FastCryptTest, MatchesTheKnownCiphertextAndRoundTrips) {
    // The form earlier builds wrote: MD5 key, two-key Triple-DES, ECB, PKCS #7, Base64.
    EXPECT_EQ(FastCrypt::Encrypt("Gold ore: 12 tons", "mine-key"), "T1nt5eHWj0Udee6PsgUDmKzWn6RPiy/p");
    EXPECT_EQ(FastCrypt::Decrypt("T1nt5eHWj0Udee6PsgUDmKzWn6RPiy/p", "mine-key"), "Gold ore: 12 tons");
    // "12345678" fills one 8-byte block exactly, where PKCS #7 must add a whole block of padding;
    // the last text has multi-byte UTF-8 characters.
    for (const std::string& text : {std::string(""), std::string("12345678"), std::string("Шахта ⛏ 7")}) {
        auto cipher = FastCrypt::Encrypt(text, "k");
        ASSERT_TRUE(cipher);
        EXPECT_EQ(FastCrypt::Decrypt(*cipher, "k"), text);
    }
    EXPECT_TRUE(m_Log.Lines().empty());
}

TEST_F(FastCryptTest, EmptyKeysAndForeignTextGiveNothing) {
    EXPECT_FALSE(FastCrypt::Encrypt("value", ""));
    EXPECT_FALSE(FastCrypt::Decrypt("T1nt5eHWj0Udee6PsgUDmKzWn6RPiy/p", ""));
    EXPECT_FALSE(FastCrypt::Decrypt("", "mine-key"));
    EXPECT_FALSE(FastCrypt::Decrypt("not base64!", "mine-key"));
    EXPECT_FALSE(FastCrypt::Decrypt("AAAA", "mine-key"));  // not a whole block
    auto other = FastCrypt::Decrypt("T1nt5eHWj0Udee6PsgUDmKzWn6RPiy/p", "other-key");
    // A wrong key may fail the padding check or happen to pass it and give garbage, so the test
    // asks only that the plain text doesn't come back.
    EXPECT_NE(other, std::optional<std::string>("Gold ore: 12 tons"));
    EXPECT_TRUE(m_Log.Lines().empty());
}

}  // namespace
