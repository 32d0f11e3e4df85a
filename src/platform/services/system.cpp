/*
 * Gathers what the game needs to know of its machine: locale, a derived id, memory in use and the
 * folder for saved games. Locale and folder are worked out from the `Environment` passed in, so a
 * caller can substitute its own variables.
 */
#include "platform/services/system.hpp"

#include <cstdlib>

#include <malloc.h>
#include <sys/utsname.h>

namespace tarkon::platform {
namespace {

/// "de_AT" from "de_AT.UTF-8@euro", or from the list "de_AT:en".
std::string bareLocale(const std::string& setting) {
    return setting.substr(0, setting.find_first_of(".@:"));
}

/// The language of messages, by the usual precedence of the locale variables.
std::string preferredLocale(const Environment& environment) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = bareLocale(environment(name));
        if (locale.empty()) continue;
        // The first variable that is set decides, so "C.UTF-8" in LC_ALL gives "en" even if LANG
        // says "de_AT".
        if (locale == "C" || locale == "POSIX") break;
        const std::string wish = bareLocale(environment("LANGUAGE"));
        // With "de_AT", a wish for "de" keeps the region, while a wish for "fr" replaces the whole
        // locale.
        return wish.empty() || locale.starts_with(wish + '_') ? locale : wish;
    }
    return "en";
}

/// The machine's own id must not leave it, so the game's is a short hash of that.
std::string deviceID(const std::string& hostName) {
    const std::string machine = files::read("/etc/machine-id").value_or("");
    // Changing the prefix or the hash would give every machine a new id.
    return fmt::format("{:016x}", std::hash<std::string>()("tarkon" + (machine.empty() ? hostName : machine)));
}

}  // namespace

std::string processEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

SystemInfo readSystemInfo(const Environment& environment) {
    utsname system{};
    ::uname(&system);
    const std::string locale = preferredLocale(environment);
    // "de_AT" splits into "de" and "AT"; without a separator the whole locale is the language.
    const std::size_t separator = locale.find('_');
    return {.platformVersion = system.release,
            .deviceID = deviceID(system.nodename),
            .locale = locale,
            .language = locale.substr(0, separator),
            .country = separator == std::string::npos ? "" : locale.substr(separator + 1)};
}

std::size_t heapMemory() {
    const struct mallinfo2 heap = ::mallinfo2();
    // Large blocks that malloc maps on their own are missing from the first figure.
    return heap.uordblks + heap.hblkhd;
}

Result<files::Path> documentsFolder(const Environment& environment) {
    namespace fs = std::filesystem;
    files::Path data = environment("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored like an unset one. An empty HOME leaves this path
    // relative too, and the next check fails.
    if (!data.is_absolute()) data = files::Path(environment("HOME")) / ".local/share";
    if (!data.is_absolute()) return failure("There is no folder for saved games: set HOME or XDG_DATA_HOME.");

    const files::Path folder = data / "tarkon";
    std::error_code error;
    // True only for a newly made folder, so the permissions of an existing one stay as they are.
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    if (error) return failure("{}: {}", folder.string(), error.message());
    return folder;
}

}  // namespace tarkon::platform
