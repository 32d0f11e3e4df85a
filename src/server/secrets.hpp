#pragma once

#include <string>
#include <string_view>

namespace tarkon::server {

/// 32 random hexadecimal digits.
std::string newPassword();
std::string newSalt();

/// scrypt, which is slow on purpose.
std::string hashPassword(std::string_view password, std::string_view salt);

/// Six secure random digits in two groups: "123 456".
std::string newVerificationCode();

/// Takes equally long wherever the two differ.
bool isSameSecret(std::string_view one, std::string_view other);

}  // namespace tarkon::server
