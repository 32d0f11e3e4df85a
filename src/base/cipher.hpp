#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/result.hpp"

/// Encodings, digests and secrets. Every string here may hold any bytes.
namespace tarkon::cipher {

/// Two lower-case digits a byte.
std::string toHex(std::string_view bytes);

/// The standard alphabet, padded, on one line.
std::string toBase64(std::string_view bytes);
Result<std::string> fromBase64(std::string_view text);

/// 32 lower-case hexadecimal digits. Only for formats that demand it: MD5 protects nothing.
std::string md5(std::string_view bytes);

/// 64 lower-case hexadecimal digits.
std::string sha256(std::string_view bytes);

/// AES-256-CBC with PKCS #7 padding. Key and initialisation vector are the first 48 bytes of the passphrase's SHA-512.
std::string encrypt(std::string_view plain, std::string_view passphrase);

/// Fails when the length or the padding is wrong. Nothing authenticates the bytes, so the caller checks what it gets.
Result<std::string> decrypt(std::string_view encrypted, std::string_view passphrase);

/// Bytes from the system's secure source.
std::string randomBytes(std::size_t count);

/// An id that cannot be guessed: five groups of four hexadecimal digits, joined by "-".
std::string uuid();

}  // namespace tarkon::cipher
