#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/result.hpp"

namespace tarkon::files {

using Path = std::filesystem::path;

enum class Access { everyone, ownerOnly };

Result<std::string> read(const Path& file);

/// Replaces `file` as a whole and durably: whenever the process or the machine stops, it holds the old or the new
/// bytes.
[[nodiscard]] Result<> write(const Path& file, std::string_view bytes, Access access = Access::everyone);

/// Deletes what cut-off writes of `file` left behind. Only for a file that no other thread or process is writing.
void removeDrafts(const Path& file);

/// Renames a damaged file to a free name ending in ".damaged" or ".damaged-N", and returns that.
Result<Path> setAside(const Path& file);

/// `folder / name` for a name from outside. Fails for a name that is empty, absolute or climbs with "..".
Result<Path> inside(const Path& folder, std::string_view name);

/// The folder of the running program.
Path programFolder();

/// The read-only folder with content/, assets/, icons/, fonts/ and sound/.
Path resourceFolder();

}  // namespace tarkon::files
