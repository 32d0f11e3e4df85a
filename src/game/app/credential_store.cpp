/*
 * Keeps one account in memory and in a file whose leading digest covers the salt and the JSON text
 * after it. `open` loads it through `read`, and `save` writes the same layout, so the two must
 * change together.
 */
#include "game/app/credential_store.hpp"

#include <map>
#include <utility>

#include "base/cipher.hpp"
#include "base/json.hpp"
#include "base/log.hpp"

namespace tarkon {
namespace {

// An MD5 digest in hexadecimal has 32 characters.
constexpr std::size_t kDigestLength = 32;
// In hexadecimal, 16 random bytes become a password of 32 characters.
constexpr std::size_t kPasswordBytes = 16;

struct Entry {
    std::string value;
};

void describe(json::Node& node, Entry& entry) {
    node.required("value", entry.value);
}

using Entries = std::map<std::string, Entry>;

}  // namespace

Credentials Credentials::fresh(const std::string& deviceID) {
    return {.username = cipher::uuid() + '-' + deviceID,
            .password = cipher::toHex(cipher::randomBytes(kPasswordBytes))};
}

CredentialStore::CredentialStore(const files::Path& documents, std::string salt)
    : file_(documents / "multiplayerScore.txt"), salt_(std::move(salt)) {}

Result<> CredentialStore::open() {
    std::error_code ignored;
    // The flag is set before anything is read, so a later call returns success without a second
    // attempt, even after a failure. A file that does not exist is no failure either.
    if (std::exchange(opened_, true) || !std::filesystem::exists(file_, ignored)) return {};
    Result<> outcome = read();
    if (!outcome) {
        const auto aside = files::setAside(file_);
        log::error("File error: {}; {}", outcome.error(), aside ? "kept as " + aside->string() : aside.error());
    }
    return outcome;
}

Result<> CredentialStore::read() {
    const auto content = files::read(file_);
    if (!content) return failure(content);
    // The `min` keeps `substr` from throwing on a file shorter than the digest; the text is then
    // empty.
    const std::string text = content->substr(std::min(kDigestLength, content->size()));
    auto entries = json::parse<Entries>(text);
    if (!entries || !content->starts_with(cipher::md5(salt_ + text))) return failure("{} is damaged", file_.string());
    const Credentials stored{(*entries)["username"].value, (*entries)["password"].value};
    // An entry that is absent reads as an empty string, and the account is then left unset without
    // an error.
    if (!stored.username.empty() && !stored.password.empty()) account_ = stored;
    return {};
}

Result<> CredentialStore::save(const Credentials& account) {
    // Set before the write, so a failed write leaves the new account in use.
    account_ = account;
    const std::string text = json::dump(Entries{{"username", {account.username}}, {"password", {account.password}}});
    Result<> written = files::write(file_, cipher::md5(salt_ + text) + text, files::Access::ownerOnly);
    if (!written) log::error("File error: {}", written.error());
    return written;
}

}  // namespace tarkon
