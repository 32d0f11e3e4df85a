#pragma once

#include <string>
#include <string_view>

#include "base/result.hpp"
#include "server/data_folder.hpp"

namespace tarkon::server {

/// Passes only an address that the game accepts and that can neither end a mail header nor name a second recipient.
Result<> checkRecipient(std::string_view address);

/// Mails a verification code to an address that has passed `checkRecipient`, or leaves the mail in the outbox. Blocks
/// until that is done.
Result<> sendVerificationMail(const DataFolder& folder, const std::string& recipient, std::string_view code);

}  // namespace tarkon::server
