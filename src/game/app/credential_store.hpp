#pragma once

#include <optional>
#include <string>

#include "base/files.hpp"
#include "base/result.hpp"

namespace tarkon {

struct Credentials {
    std::string username;
    std::string password;

    /// For a device that has no account yet.
    static Credentials fresh(const std::string& deviceID);

    bool operator==(const Credentials&) const = default;
};

/// The device's account in "multiplayerScore.txt": a salted digest of a JSON text, then that text. Only the player can
/// read the file.
class CredentialStore {
public:
    CredentialStore(const files::Path& documents, std::string salt);

    /// Reads the file, at the first call only. Fails for a damaged file, which is set aside.
    [[nodiscard]] Result<> open();
    [[nodiscard]] const std::optional<Credentials>& get() const { return account_; }
    /// The account serves this run even when it cannot be written.
    [[nodiscard]] Result<> save(const Credentials& account);

private:
    [[nodiscard]] Result<> read();

    files::Path file_;
    std::string salt_;
    std::optional<Credentials> account_;
    bool opened_ = false;
};

}  // namespace tarkon
