/*
 * Wraps OpenSSL for digests, passphrase encryption and random bytes, and converts raw bytes to and
 * from text. Small helpers cast strings to the unsigned pointers that the library takes.
 * Encryption and decryption share one routine that reports failure as an empty optional:
 * encrypting turns that into an exception, decrypting into a failed Result, since a bad input can
 * cause it there.
 */
#include "base/cipher.hpp"

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace tarkon::cipher {
namespace {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kBlockSize = 16;
/// The library counts bytes in `int`, and base64 needs room to grow.
constexpr std::size_t kLargestInput = INT_MAX / 2;

const unsigned char* source(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* target(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// For steps that fail only when the machine does: going on would store or hand out a worthless secret.
void require(bool done, const char* step) {
    if (!done) throw std::runtime_error(fmt::format("the cipher library cannot {}", step));
}

std::string digest(const EVP_MD* method, std::string_view bytes) {
    std::string sum(static_cast<std::size_t>(EVP_MD_get_size(method)), '\0');
    require(EVP_Digest(bytes.data(), bytes.size(), target(sum), nullptr, method, nullptr) == 1, "digest");
    return sum;
}

// The numbers are those that EVP_CipherInit_ex takes as its last argument.
enum class Direction { decrypt = 0, encrypt = 1 };

// Of the 64 digest bytes, 0 to 31 are the key and 32 to 47 the initialisation vector. The smart
// pointer frees the context on every way out.
std::optional<std::string> aes(Direction direction, std::string_view input, std::string_view passphrase) {
    const std::string secret = digest(EVP_sha512(), passphrase);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    if (!context || input.size() > kLargestInput) return std::nullopt;
    // Padding adds 1 to 16 bytes, so the output can outgrow the input by a block: 20 bytes encrypt
    // to 32, body 16 and tail 16. Decrypting those gives body 16 and tail 4.
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, source(secret), source(secret) + kKeySize,
                          static_cast<int>(direction)) != 1 ||
        EVP_CipherUpdate(context.get(), target(output), &body, source(input), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), target(output) + body, &tail) != 1) {
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}

bool isBase64Digit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string toHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(2 * bytes.size());
    // Unsigned, because a negative char would index before the digits. Byte 167 gives 167 / 16 =
    // 10, "a", and 167 % 16 = 7, "7".
    for (const unsigned char byte : bytes) {
        text += kDigits[byte / 16];
        text += kDigits[byte % 16];
    }
    return text;
}

std::string toBase64(std::string_view bytes) {
    // The largest input, 1,073,741,823 bytes, becomes 1,431,655,764 digits, which still fits an
    // int.
    require(bytes.size() <= kLargestInput, "encode so much");
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');  // with room for the terminator that the library writes
    // For 5 bytes the call returns 8, the digits without the terminator, and the resize cuts the
    // ninth byte off.
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(target(text), source(bytes), static_cast<int>(bytes.size()))));
    return text;
}

Result<std::string> fromBase64(std::string_view text) {
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    const std::string_view digits = text.substr(0, text.size() - padding);
    // At most two "=" count as padding, so "====" leaves two among the digits and fails.
    if (text.size() % 4 != 0 || text.size() > kLargestInput || !std::ranges::all_of(digits, isBase64Digit)) {
        return failure("the text is not base64");
    }
    std::string bytes(text.size() / 4 * 3, '\0');
    if (text.empty()) return bytes;
    require(EVP_DecodeBlock(target(bytes), source(text), static_cast<int>(text.size())) >= 0, "decode");
    // The library decodes padding as zero bits and fills 3 bytes for every 4 characters: "TWE="
    // gives 3, and cutting 1 leaves "Ma".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string md5(std::string_view bytes) {
    return toHex(digest(EVP_md5(), bytes));
}

std::string sha256(std::string_view bytes) {
    return toHex(digest(EVP_sha256(), bytes));
}

std::string encrypt(std::string_view plain, std::string_view passphrase) {
    auto encrypted = aes(Direction::encrypt, plain, passphrase);
    require(encrypted.has_value(), "encrypt");
    return std::move(*encrypted);
}

Result<std::string> decrypt(std::string_view encrypted, std::string_view passphrase) {
    auto plain = aes(Direction::decrypt, encrypted, passphrase);
    if (!plain) return failure("the content is damaged or was written under another passphrase");
    return std::move(*plain);
}

std::string randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // The limit is tested first, so the cast to int stays in range.
    require(count <= kLargestInput && RAND_bytes(target(bytes), static_cast<int>(count)) == 1, "draw random bytes");
    return bytes;
}

std::string uuid() {
    // Five groups of 2 bytes make 80 random bits in 24 characters, unlike the 36 of a standard
    // UUID.
    constexpr int kGroups = 5;
    std::string id = toHex(randomBytes(2));
    for (int group = 1; group < kGroups; ++group) id += '-' + toHex(randomBytes(2));
    return id;
}

}  // namespace tarkon::cipher
