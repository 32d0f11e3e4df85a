#include "scenario/documents.hpp"

#include <tuple>

#include "base/cipher.hpp"
#include "base/log.hpp"

namespace tarkon {
namespace {

constexpr std::string_view kInfoDataFile = "infoData.json";
constexpr std::string_view kErrorLogFile = "errorLog.txt";

/// `InfoData` as its file holds it: every name with the value 1.
using HintFlags = std::map<std::string, int>;

}  // namespace

tl::unexpected<std::string> Documents::fileError(std::string_view reason) {
    auto failed = failure("File error: {}", reason);
    log::error("{}", failed.value());
    return failed;
}

bool Documents::isMissing(std::string_view name) const {
    const auto file = files::inside(folder_, name);
    std::error_code error;
    return file && !std::filesystem::exists(*file, error) && !error;
}

Result<std::string> Documents::read(std::string_view name) const {
    auto bytes = files::inside(folder_, name).and_then(files::read);
    if (!bytes) return fileError(bytes.error());
    return bytes;
}

Result<> Documents::write(std::string_view name, std::string_view bytes) const {
    const auto file = files::inside(folder_, name);
    if (!file) return fileError(file.error());
    // No file has two writers at once (the start states of a login are written side by side, each by one thread), so
    // every draft of this one is one that a crash cut off.
    files::removeDrafts(*file);
    // Every login writes all start states again, nearly always unchanged; reading is far cheaper than a synced write.
    if (files::read(*file) == bytes) return {};
    const auto written = files::write(*file, bytes);
    if (!written) return fileError(written.error());
    return {};
}

Result<> Documents::setAside(std::string_view name, std::string_view reason) const {
    const auto aside = files::inside(folder_, name).and_then(files::setAside);
    if (!aside) return fileError(aside.error());
    log::error("{} is damaged ({}) and was set aside as {}", name, reason, aside->filename().string());
    return {};
}

Result<std::string> Documents::readGameFile(std::string_view baseName, bool crypto) const {
    const std::string name = fmt::format("{}.json", baseName);
    auto stored = read(name);
    if (!stored || !crypto) return stored;
    auto text = cipher::fromBase64(*stored).and_then(
        [this](const std::string& encrypted) { return cipher::decrypt(encrypted, passphrase_); });
    if (!text) return fileError(fmt::format("{}: {}", name, text.error()));
    return text;
}

Result<> Documents::writeGameFile(std::string_view baseName, std::string_view text, bool crypto) const {
    const std::string name = fmt::format("{}.json", baseName);
    return crypto ? write(name, cipher::toBase64(cipher::encrypt(text, passphrase_))) : write(name, text);
}

InfoData Documents::getInfoData() const {
    InfoData hints;
    const auto flags = getSaveFile<HintFlags>(kInfoDataFile);
    if (!flags || !*flags) return hints;
    for (const auto& flag : **flags) hints.insert(flag.first);
    return hints;
}

Result<> Documents::setInfoData(const InfoData& hints) const {
    HintFlags flags;
    for (const std::string& hint : hints) flags[hint] = 1;
    return setSaveFile(kInfoDataFile, flags);
}

void Documents::writeLog(std::string_view text) const {
    std::ignore = write(kErrorLogFile, text);  // the console has the failure, and there is nobody else to tell
}

}  // namespace tarkon
