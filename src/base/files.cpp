/*
 * Reads and replaces whole files, clears up after interrupted writes, and works out paths. A write
 * goes to a draft beside the file, which is synced and then renamed over it, so readers meet
 * either the old or the new content. Failures of the system calls come back as a Result with the
 * path and the text for errno.
 */
#include "base/files.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace tarkon::files {
namespace {

constexpr std::string_view kDraftEnding = ".tmp";

// Owns one open file and closes it at the end of its scope. A copy would close the same number
// twice, hence none. `mode` matters only with O_CREAT.
class Descriptor {
public:
    Descriptor(const Path& file, int flags, mode_t mode = 0) : number_(::open(file.c_str(), flags | O_CLOEXEC, mode)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) ::close(number_);
    }

    [[nodiscard]] bool isOpen() const { return number_ >= 0; }
    [[nodiscard]] int number() const { return number_; }

private:
    int number_;
};

// Has to follow the failed call directly, as any later system call may overwrite errno.
auto systemFailure(const Path& file) {
    const std::string reason = std::generic_category().message(errno);
    return failure("{}: {}", file.string(), reason);
}

// One write may take only part of the bytes: if 60,000 of 100,000 go out, the next round sends the
// other 40,000. An interrupted call (EINTR) is repeated.
bool writeAndSync(const Descriptor& target, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(target.number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(target.number()) == 0;
}

/// Each writing thread has its own, so two writes of one file cannot mix.
Path draftOf(const Path& file) {
    return fmt::format("{}.{}{}", file.string(), ::gettid(), kDraftEnding);
}

}  // namespace

Result<std::string> read(const Path& file) {
    const Descriptor source(file, O_RDONLY);
    if (!source.isOpen()) return systemFailure(file);
    std::string bytes;
    std::array<char, 65536> buffer;
    // A count of 0 is the end of the file. An interrupted read gives -1 with EINTR, passes both
    // tests and is tried again.
    while (const ssize_t count = ::read(source.number(), buffer.data(), buffer.size())) {
        if (count < 0 && errno != EINTR) return systemFailure(file);
        if (count > 0) bytes.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

Result<> write(const Path& file, std::string_view bytes, Access access) {
    const Path draft = draftOf(file);
    ::unlink(draft.c_str());
    // O_EXCL insists on a new file, because `mode` has no effect on one that exists.
    const Descriptor target(draft, O_WRONLY | O_CREAT | O_EXCL, access == Access::ownerOnly ? 0600 : 0666);
    // The sync comes before the rename; otherwise a power cut could leave the new name on
    // unfinished content.
    if (!target.isOpen() || !writeAndSync(target, bytes) || ::rename(draft.c_str(), file.c_str()) != 0) {
        // Taken before the draft is deleted, since that call may change errno.
        const auto failed = systemFailure(file);
        ::unlink(draft.c_str());
        return failed;
    }
    // The new name is durable only once its folder is.
    const Descriptor folder(file.has_parent_path() ? file.parent_path() : ".", O_RDONLY | O_DIRECTORY);
    if (folder.isOpen()) ::fsync(folder.number());
    return {};
}

void removeDrafts(const Path& file) {
    const std::string prefix = file.filename().string() + '.';
    const auto isDraft = [&prefix](std::string_view name) {
        if (!name.starts_with(prefix) || !name.ends_with(kDraftEnding)) return false;
        // For "settings.json.4711.tmp" this is "4711", the thread's number. Requiring digits
        // spares other files with the same beginning and ending, such as "settings.json.old.tmp".
        const std::string_view thread = name.substr(prefix.size(), name.size() - prefix.size() - kDraftEnding.size());
        return !thread.empty() &&
               std::ranges::all_of(thread, [](char letter) { return letter >= '0' && letter <= '9'; });
    };
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error)) {
        if (isDraft(entry.path().filename().string())) std::filesystem::remove(entry.path(), error);
    }
}

Result<Path> setAside(const Path& file) {
    std::error_code error;
    Path aside = file.string() + ".damaged";
    // A rename replaces an existing target, so a free name is sought first: ".damaged", then
    // ".damaged-2", ".damaged-3" and so on.
    for (int count = 2; std::filesystem::exists(aside, error); ++count) {
        aside = fmt::format("{}.damaged-{}", file.string(), count);
    }
    if (::rename(file.c_str(), aside.c_str()) != 0) return systemFailure(file);
    return aside;
}

Result<Path> inside(const Path& folder, std::string_view name) {
    const Path relative(name);
    // Compares whole steps, so "a..b" is accepted, while "a/../b" is refused even though it would
    // end inside.
    const bool climbs = std::any_of(relative.begin(), relative.end(), [](const Path& step) { return step == ".."; });
    // Joining an absolute path would discard `folder`, and system calls would cut the name at a
    // zero byte.
    if (name.empty() || name.find('\0') != std::string_view::npos || relative.is_absolute() || climbs) {
        return failure("\"{}\" is no name inside {}", name, folder.string());
    }
    return folder / relative;
}

// The kernel's link gives the program's path whatever the working folder is. Throws if the link
// cannot be read.
Path programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// A program at /opt/game/bin/start has its resources in /opt/game/resources.
Path resourceFolder() {
    return programFolder().parent_path() / "resources";
}

}  // namespace tarkon::files
