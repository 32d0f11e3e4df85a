/*
 * Pins the exact output of digests, Base64 and encryption to known values, and checks that
 * malformed or wrongly keyed input is refused.
 */
#include "base/cipher.hpp"

#include <set>

#include <gmock/gmock.h>

namespace tarkon::cipher {
namespace {

TEST(Cipher, DigestsMatchThePublishedVectors) {
    EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Cipher, Base64KeepsEveryByteAndRefusesOtherText) {
    // The last case gives its length, as a plain literal would end at the first zero byte; its
    // text also covers both `+` and `/`.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string("\0\xff\xfe\0", 4), "AP/+AA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(toBase64(bytes), text);
        EXPECT_EQ(fromBase64(text), bytes);
    }
    // In turn: padding cut short, too much padding, padding alone, two texts joined, a line break
    // and a leading space.
    for (const char* text : {"Zg=", "Z===", "====", "Zg==Zg==", "Zm9\n", " Zm9"})
        EXPECT_FALSE(fromBase64(text)) << text;
}

// Saved games must stay readable from version to version, so the derivation of the key is pinned. The figure comes
// from the `openssl enc` command.
TEST(Cipher, EncryptsAsEarlierVersionsDid) {
    const std::string encrypted = encrypt("Hold the line.", "secret");
    EXPECT_EQ(toBase64(encrypted), "ndu1GKEEHAwIevfG811NvQ==");
    EXPECT_EQ(decrypt(encrypted, "secret"), "Hold the line.");
    EXPECT_FALSE(decrypt(encrypted, "other"));
    // Without its first byte the input is one short of its full length.
    EXPECT_FALSE(decrypt(encrypted.substr(1), "secret"));
    EXPECT_FALSE(decrypt("", "secret"));
}

TEST(Cipher, IdsMadeInOneMomentDiffer) {
    std::set<std::string> ids;
    for (int i = 0; i < 100; ++i) ids.insert(uuid());
    // The set drops duplicates, so its size reaches 100 only if no two ids are equal.
    EXPECT_EQ(ids.size(), 100);
    EXPECT_THAT(ids, testing::Each(testing::MatchesRegex("[0-9a-f]{4}(-[0-9a-f]{4}){4}")));
}

}  // namespace
}  // namespace tarkon::cipher
