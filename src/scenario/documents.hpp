#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/files.hpp"
#include "base/json.hpp"
#include "base/result.hpp"

namespace tarkon {

struct GameFileOptions {
    bool indent = false;
    bool crypto = true;  ///< false: plain JSON, as the map editor uses it
};

/// The names of the one-time hints that the player has seen.
using InfoData = std::set<std::string, std::less<>>;

/// The player's writable folder. A write replaces its file whole or not at all. A failure is returned, fit to show, and
/// also printed to the console.
class Documents {
public:
    /// The folder must exist. Files written under one `passphrase` can be read only under the same one.
    Documents(files::Path folder, std::string passphrase)
        : folder_(std::move(folder)), passphrase_(std::move(passphrase)) {}

    /// Writes the game-state file `baseName`.json.
    template <class Record>
    [[nodiscard]] Result<> saveGame(const Record& record, std::string_view baseName,
                                    GameFileOptions options = {}) const {
        return writeGameFile(baseName, json::dump(record, options.indent ? kIndent : -1), options.crypto);
    }

    /// Reads the game-state file `baseName`.json. Battles come through `SavedGames`, which also checks their ids.
    template <class Record>
    [[nodiscard]] Result<Record> loadSavedData(std::string_view baseName, GameFileOptions options = {}) const {
        const auto text = readGameFile(baseName, options.crypto);
        if (!text) return failure(text);
        auto record = json::parse<Record>(*text);
        if (!record) return fileError(fmt::format("{}.json: {}", baseName, record.error()));
        return record;
    }

    /// Reads a plain JSON file. One that is missing gives nothing; so does a damaged one, which is set aside.
    template <class Record>
    [[nodiscard]] Result<std::optional<Record>> getSaveFile(std::string_view name) const {
        if (isMissing(name)) return std::nullopt;
        const auto text = read(name);
        if (!text) return failure(text);
        auto record = json::parse<Record>(*text);
        if (record) return std::move(*record);
        if (const auto moved = setAside(name, record.error()); !moved) return failure(moved);
        return std::nullopt;
    }

    template <class Record>
    [[nodiscard]] Result<> setSaveFile(std::string_view name, const Record& record) const {
        return write(name, json::dump(record));
    }

    /// Empty when the file cannot be read: the hints are shown once more.
    [[nodiscard]] InfoData getInfoData() const;
    [[nodiscard]] Result<> setInfoData(const InfoData& hints) const;

    /// Replaces the error log.
    void writeLog(std::string_view text) const;

    /// Prints the reason to the console and makes it a failure.
    static tl::unexpected<std::string> fileError(std::string_view reason);

private:
    static constexpr int kIndent = 2;

    [[nodiscard]] bool isMissing(std::string_view name) const;
    [[nodiscard]] Result<std::string> read(std::string_view name) const;
    [[nodiscard]] Result<> write(std::string_view name, std::string_view bytes) const;
    [[nodiscard]] Result<> setAside(std::string_view name, std::string_view reason) const;
    [[nodiscard]] Result<std::string> readGameFile(std::string_view baseName, bool crypto) const;
    [[nodiscard]] Result<> writeGameFile(std::string_view baseName, std::string_view text, bool crypto) const;

    files::Path folder_;
    std::string passphrase_;
};

}  // namespace tarkon
