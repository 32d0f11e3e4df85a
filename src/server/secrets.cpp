#include "server/secrets.hpp"

#include <cstdint>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "base/cipher.hpp"

namespace tarkon::server {
namespace {

constexpr std::size_t kRandomBytes = 16;
constexpr std::size_t kHashBytes = 32;

// A modest cost, 4 MiB: no person chooses these passwords, which are 128 random bits, and every start of the game waits
// for one hash. Stored hashes depend on these numbers.
constexpr std::uint64_t kScryptCost = 1 << 12;
constexpr std::uint64_t kScryptBlockSize = 8;
constexpr std::uint64_t kScryptLanes = 1;

char randomDigit() {
    // The bytes from 250 on would favour the low digits.
    constexpr unsigned kFairBytes = 250;
    while (true) {
        const unsigned byte = static_cast<unsigned char>(cipher::randomBytes(1).front());
        if (byte < kFairBytes) return static_cast<char>('0' + byte % 10);
    }
}

}  // namespace

std::string newPassword() {
    return cipher::toHex(cipher::randomBytes(kRandomBytes));
}

std::string newSalt() {
    return cipher::toBase64(cipher::randomBytes(kRandomBytes));
}

std::string hashPassword(std::string_view password, std::string_view salt) {
    std::string hash(kHashBytes, '\0');
    const int done = EVP_PBE_scrypt(
        password.data(), password.size(), reinterpret_cast<const unsigned char*>(salt.data()), salt.size(), kScryptCost,
        kScryptBlockSize, kScryptLanes, 0, reinterpret_cast<unsigned char*>(hash.data()), hash.size());
    if (done != 1) throw std::runtime_error("cannot hash a password");
    return cipher::toHex(hash);
}

std::string newVerificationCode() {
    return {randomDigit(), randomDigit(), randomDigit(), ' ', randomDigit(), randomDigit(), randomDigit()};
}

bool isSameSecret(std::string_view one, std::string_view other) {
    return one.size() == other.size() && CRYPTO_memcmp(one.data(), other.data(), one.size()) == 0;
}

}  // namespace tarkon::server
