#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/files.hpp"
#include "base/result.hpp"
#include "server/certificate.hpp"

namespace tarkon::server {

struct MailSettings {
    /// "smtp://host:587" or "smtps://host". Without one, mails become files in the data folder's outbox/.
    std::string url;
    std::string username;
    std::string password;
    bool requireTls = true;
    std::string senderName = "Tarkon";
    std::string sender = "no-reply@tarkon.invalid";
    std::string headerPicture;  ///< Its address; none when empty.
};

/// What one client may hold or ask for, against floods. The defaults leave a genuine player far below each.
struct Limits {
    /// Open connections of one address. Players behind one router share it.
    int connectionsPerAddress = 64;
    /// For the TLS handshake and the whole request, and after an answer for the next one. Past it, or when the
    /// connections run short, a connection that has sent no whole request is closed, the oldest first.
    int requestSeconds = 10;
    /// That the bodies of unfinished requests may hold together.
    int unfinishedBodyMebibytes = 64;

    /// Wrong passwords within `wrongLoginSeconds`, for one account and for one address.
    int wrongLoginsPerAccount = 10;
    int wrongLoginsPerAddress = 50;
    int wrongLoginSeconds = 15 * 60;
    int newAccountsPerAddressAndHour = 20;

    /// An account's coin log.
    int coinLogLineLength = 1000;
    int coinLogLinesPerHour = 600;
    int coinLogRowsKept = 5000;
};

/// server.json. Paths count from the data folder.
struct Settings {
    std::string accessKey;
    std::string bind = "127.0.0.1";
    int port = 8443;
    std::string certificate = "certificate.pem";
    std::string privateKey = "key.pem";
    std::string content;  ///< Empty for the game's own content folder.

    /// Older games are asked to update.
    std::string gameVersion = "1.2.7.02";
    /// Seconds of the epoch; 0 for no maintenance.
    std::int64_t maintenanceFrom = 0;
    std::int64_t maintenanceTo = 0;
    /// While it is on, a game may switch its profile to debug mode.
    bool reviewMode = false;

    MailSettings mail;
    Limits limits;
};

/// Everything that one server keeps.
struct DataFolder {
    files::Path path;
    Settings settings;
    Certificate certificate;

    /// Makes whatever is missing: the folder, the settings with a fresh access key, the certificate.
    static Result<DataFolder> open(const files::Path& path);

    [[nodiscard]] files::Path database() const { return path / "tarkonVosk.db"; }
    [[nodiscard]] files::Path outbox() const { return path / "outbox"; }
    [[nodiscard]] files::Path content() const;
};

}  // namespace tarkon::server
