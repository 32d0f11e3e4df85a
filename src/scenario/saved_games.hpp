#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "base/result.hpp"
#include "rules/state/scenario.hpp"
#include "scenario/documents.hpp"
#include "scenario/scenario_library.hpp"

namespace tarkon {

constexpr int kAutosaveSlot = 9;
constexpr int kVersusSlot = 10;

/// What the slot list says about one slot.
struct SaveSlotEntry {
    std::string title = "empty";  ///< The map's name; either way a text key.
    int slot = 0;
    std::string date;          ///< Local time, as "26/12/2026 - 17:05".
    std::optional<int> round;  ///< The battle's turn.
    NationId nation = 1;       ///< The nation played.
    bool empty = true;
    std::optional<std::int64_t> timestamp;  ///< Seconds of the epoch; for the versus slot only.

    bool operator==(const SaveSlotEntry&) const = default;
};

struct SlotList {
    std::array<SaveSlotEntry, kVersusSlot> entries;

    /// Slots count from 1.
    [[nodiscard]] const SaveSlotEntry& operator[](int slot) const {
        return entries.at(static_cast<std::size_t>(slot - 1));
    }
    SaveSlotEntry& operator[](int slot) { return entries.at(static_cast<std::size_t>(slot - 1)); }

    bool operator==(const SlotList&) const = default;
};

/// The battles in the documents folder: the maps' start states, and ten slots. It keeps references to its
/// three arguments and, of its own, only the save that is being written in the background. Failures are fit to show.
class SavedGames {
public:
    SavedGames(const Documents& documents, const ScenarioLibrary& scenarios, const Catalogue& catalogue)
        : documents_(documents), scenarios_(scenarios), catalogue_(catalogue) {}
    SavedGames(const SavedGames&) = delete;
    SavedGames& operator=(const SavedGames&) = delete;
    /// Waits for the save in the background.
    ~SavedGames();

    /// Builds a map's start state afresh and stores it.
    [[nodiscard]] Result<> writeStartState(std::string_view mapName, const TextTable& loca, double contentWidth) const;
    /// Does so for every map of the prepared chapters, several at once, and returns when all are stored. A map that
    /// fails is told on the console and among the failures returned; the others are written all the same.
    /// `loca` and the catalogue are only read meanwhile.
    [[nodiscard]] std::vector<std::string> writeStartStates(const TextTable& loca, double contentWidth) const;

    /// The battle that a profile points to: with the load state "data" the start state of the map `activeMap`, with
    /// "save" the game in the slot of that number. Anything else is refused.
    [[nodiscard]] Result<ScenarioRecord> load(std::string_view activeMap, std::string_view loadState) const;

    // A record that these return has passed `checkRecord` and names a known map.
    [[nodiscard]] Result<ScenarioRecord> loadStartState(std::string_view mapName) const;
    [[nodiscard]] Result<ScenarioRecord> loadGameSlot(int slot) const;

    /// Writes the game and, once that has succeeded, its entry in the slot list. Sets `config.saveGame`. A record that
    /// could not be loaded again is refused, so that it does not replace a good one.
    [[nodiscard]] Result<> saveGameSlot(int slot, ScenarioRecord record, std::time_t now = std::time(nullptr)) const;
    /// The same on a thread of its own: it returns at once, and the answer comes once the files are written. Until then
    /// every other call about the slots and their list waits for it, so that none reads them half written or writes
    /// beside it. The caller's thread is the only one that may call about them meanwhile.
    [[nodiscard]] std::future<Result<>> saveGameSlotInBackground(int slot, ScenarioRecord record,
                                                                 std::time_t now = std::time(nullptr)) const;

    /// In place of a list that is missing or damaged, an empty one is written.
    [[nodiscard]] Result<SlotList> getSaveGames() const;

private:
    [[nodiscard]] Result<> accept(const ScenarioRecord& record, std::string_view baseName) const;
    [[nodiscard]] Result<> writeGameSlot(int slot, ScenarioRecord record, std::time_t now) const;
    [[nodiscard]] Result<SlotList> readSlotList() const;
    void awaitWriter() const;

    const Documents& documents_;
    const ScenarioLibrary& scenarios_;
    const Catalogue& catalogue_;
    mutable std::thread writer_;  ///< The save in the background, until it is joined.
};

void describe(json::Node& node, SaveSlotEntry& entry);
void describe(json::Node& node, SlotList& list);

}  // namespace tarkon
