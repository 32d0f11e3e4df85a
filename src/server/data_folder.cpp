/*
 * Prepares the folder that a server runs from, and returns its settings and certificate in one
 * value. The order is fixed: the folder must exist before the settings can be written, and the
 * settings name the certificate's files. The first failure ends the opening and is passed up. What
 * has been written by then stays, and the next start goes on from it.
 */
#include "server/data_folder.hpp"

#include <utility>

#include "base/cipher.hpp"
#include "base/json.hpp"
#include "base/version.hpp"

namespace tarkon::server {

void describe(json::Node& node, MailSettings& mail) {
    node.field("url", mail.url);
    node.field("username", mail.username);
    node.field("password", mail.password);
    node.field("requireTls", mail.requireTls);
    node.field("senderName", mail.senderName);
    node.field("sender", mail.sender);
    node.field("headerPicture", mail.headerPicture);
}

void describe(json::Node& node, Limits& limits) {
    node.field("connectionsPerAddress", limits.connectionsPerAddress);
    node.field("requestSeconds", limits.requestSeconds);
    node.field("unfinishedBodyMebibytes", limits.unfinishedBodyMebibytes);
    node.field("wrongLoginsPerAccount", limits.wrongLoginsPerAccount);
    node.field("wrongLoginsPerAddress", limits.wrongLoginsPerAddress);
    node.field("wrongLoginSeconds", limits.wrongLoginSeconds);
    node.field("newAccountsPerAddressAndHour", limits.newAccountsPerAddressAndHour);
    node.field("coinLogLineLength", limits.coinLogLineLength);
    node.field("coinLogLinesPerHour", limits.coinLogLinesPerHour);
    node.field("coinLogRowsKept", limits.coinLogRowsKept);
    // This is 65536 MiB, or 2^36 bytes, so code that turns the limit into bytes must multiply in a
    // 64-bit type.
    constexpr int kMostMebibytes = 1 << 16;
    node.expect(limits.connectionsPerAddress >= 1 && limits.requestSeconds >= 1 &&
                    limits.unfinishedBodyMebibytes >= 1 && limits.unfinishedBodyMebibytes <= kMostMebibytes,
                "a connection limit is below 1");
    node.expect(limits.wrongLoginSeconds >= 0 && limits.coinLogLineLength >= 0 && limits.coinLogRowsKept >= 1,
                "a limit is below 0");
}

// Reading rejects unknown keys, so renaming or dropping one here makes existing files that hold it
// fail to load.
void describe(json::Node& node, Settings& settings) {
    node.field("accessKey", settings.accessKey);
    node.field("bind", settings.bind);
    node.field("port", settings.port);
    node.field("certificate", settings.certificate);
    node.field("privateKey", settings.privateKey);
    node.field("content", settings.content);
    node.field("gameVersion", settings.gameVersion);
    node.field("maintenanceFrom", settings.maintenanceFrom);
    node.field("maintenanceTo", settings.maintenanceTo);
    node.field("reviewMode", settings.reviewMode);
    node.field("mail", settings.mail);
    node.field("limits", settings.limits);
    // in_range compares the value before any conversion, so 65536 does not pass as 0, nor -1 as
    // 65535. Port 0 is allowed and lets the system choose.
    node.expect(std::in_range<std::uint16_t>(settings.port), "port lies from 0 to 65535");
    node.expect(splitVersion(settings.gameVersion).has_value(), "gameVersion needs three or four parts");
}

namespace {

constexpr int kIndent = 4;

// Only a clear no counts as missing. If the lookup itself fails, say for lack of rights, the
// answer is false; the caller then tries to read the file and reports that error, instead of
// putting a new file in its place.
bool isMissing(const files::Path& file) {
    std::error_code error;
    return !std::filesystem::exists(file, error) && !error;
}

std::string newAccessKey() {
    // 16 random bytes give 32 hex digits, which are grouped as 8-4-4-4-12.
    const std::string digits = cipher::toHex(cipher::randomBytes(16));
    return fmt::format("{}-{}-{}-{}-{}", digits.substr(0, 8), digits.substr(8, 4), digits.substr(12, 4),
                       digits.substr(16, 4), digits.substr(20));
}

// A missing file stands for the defaults, whose empty access key makes `openSettings` write one. A
// file that exists but cannot be read or parsed is an error, so it is not replaced by defaults.
Result<Settings> readSettings(const files::Path& file) {
    if (isMissing(file)) return Settings{};
    const auto text = files::read(file);
    if (!text) return failure(text);
    const auto document = json::Document::parse(*text, {.rejectUnknownKeys = true});
    // The parser's own message quotes the text around the fault, which may be a secret.
    if (!document) return failure("{} is not valid JSON", file.string());
    // A misspelt key fails here, where it would otherwise leave its setting at the default
    // unnoticed.
    auto settings = document->read<Settings>({.rejectUnknownKeys = true});
    if (!settings) return failure("{}: {}", file.string(), settings.error());
    return settings;
}

Result<Settings> openSettings(const files::Path& file) {
    auto settings = readSettings(file);
    // Errors and settings that already have a key go back as they are, and the file is not
    // touched.
    if (!settings || !settings->accessKey.empty()) return settings;
    settings->accessKey = newAccessKey();
    // The whole file is written anew from the parsed settings, so the layout of one written by
    // hand is lost. Access is restricted because it holds the access key and the mail password.
    const auto written = files::write(file, json::dump(*settings, kIndent) + '\n', files::Access::ownerOnly);
    if (!written) return failure(written);
    return settings;
}

/// The certificate goes last, so that a start that is cut short leaves none without its key.
Result<> writeNewCertificate(const files::Path& certificateFile, const files::Path& keyFile) {
    const auto made = makeLoopbackCertificate();
    if (!made) return failure(made);
    if (auto written = files::write(keyFile, made->keyPem, files::Access::ownerOnly); !written) return written;
    return files::write(certificateFile, made->certificatePem);
}

Result<Certificate> openCertificate(const files::Path& folder, const Settings& settings) {
    // An absolute path in the settings replaces the folder in this join, so the files may lie
    // elsewhere.
    const files::Path certificateFile = folder / settings.certificate;
    const files::Path keyFile = folder / settings.privateKey;
    // Files that the operator has named are never made or replaced.
    const bool isOurOwn =
        settings.certificate == Settings{}.certificate && settings.privateKey == Settings{}.privateKey;
    // Only the certificate is looked for. If an earlier start wrote the key but got no further, a
    // new pair is made here and that key is overwritten.
    if (isOurOwn && isMissing(certificateFile)) {
        if (const auto written = writeNewCertificate(certificateFile, keyFile); !written) return failure(written);
    }
    // The files are read back even when just written, so a first start and later ones return the
    // pair in the same way.
    const auto certificate = files::read(certificateFile);
    if (!certificate) return failure(certificate);
    const auto key = files::read(keyFile);
    if (!key) return failure(key);
    return Certificate{.certificatePem = *certificate, .keyPem = *key};
}

}  // namespace

Result<DataFolder> DataFolder::open(const files::Path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // The error code is tested and not the return value, which is also false when the folder
    // already exists.
    if (error) return failure("{}: {}", path.string(), error.message());
    const auto settings = openSettings(path / "server.json");
    if (!settings) return failure(settings);
    const auto certificate = openCertificate(path, *settings);
    if (!certificate) return failure(certificate);
    return DataFolder{.path = path, .settings = *settings, .certificate = *certificate};
}

files::Path DataFolder::content() const {
    return settings.content.empty() ? files::resourceFolder() / "content" : path / settings.content;
}

}  // namespace tarkon::server
