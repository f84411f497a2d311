/*
 * Checks the cipher against a known result and tells apart its kinds of failure, with a fixed key
 * and vector so that the output repeats.
 */
#include "framework/Common/Crypt.h"

#include <gtest/gtest.h>

namespace Corvane {
namespace {

const std::string Key(32, 'k');
const std::string Iv(16, 'v');

TEST(Crypt, MatchesTheOpensslCommandAndReadsOnlyTheFirstLine) {
    const Crypt crypt(Key, Iv);
    EXPECT_EQ(crypt.Encrypt("駄菓子"), "Gx03DhHuKuPF5Z5n8MfqxQ==");
    EXPECT_EQ(crypt.Decrypt(crypt.Encrypt("駄菓子\r\nmore") + "\n"), "駄菓子");
    EXPECT_EQ(crypt.Decrypt(crypt.Encrypt("")), std::nullopt);
}

TEST(Crypt, TellsBadBase64FromABadCipherText) {
    const Crypt crypt(Key, Iv);
    for (const char* text : {"abc", "ab!d", "a===", "ab=d", "----"})
        EXPECT_THROW(crypt.Decrypt(text), Base64Error) << text;
    // "abcd" is well-formed Base64, but its three bytes are no cipher text, so the error comes
    // from the later step.
    for (const char* text : {"", "abcd"}) EXPECT_THROW(crypt.Decrypt(text), CryptError) << text;
    EXPECT_THROW(Crypt("short", Iv), std::invalid_argument);
}

} // namespace
} // namespace Corvane
