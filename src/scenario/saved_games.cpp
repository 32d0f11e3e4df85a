/*
 * Stores and loads battles as named documents: a start state for each map and a game for each
 * numbered slot, with a list that describes the slots. Whatever is loaded, and whatever goes into
 * a slot, passes `accept`, which runs `checkRecord` and turns the first finding into the failure.
 * At most one thread writes a slot in the background. The public calls about slots join it first
 * through `awaitWriter` and then use `writeGameSlot` and `readSlotList`, which must not wait
 * themselves, because the background thread runs them and cannot join itself.
 */
#include "scenario/saved_games.hpp"

#include <algorithm>
#include <atomic>
#include <thread>

#include "scenario/record_check.hpp"

namespace tarkon {
namespace {

// This name includes the ending, whereas `startStateName` and `slotName` return names without it.
constexpr std::string_view kSlotListFile = "savedGames.json";
/// Building a map is mostly parsing, and writing it mostly waiting for the disk, so a few threads more than a small
/// machine has cores still help; beyond this many, a larger one gains little.
constexpr std::size_t kMostStartStateBuilders = 8;

std::string startStateName(std::string_view mapName) {
    return fmt::format("{}_data", mapName);
}

Result<std::string> slotName(int slot) {
    // With `kVersusSlot` at 10, slot 3 gives "3_save", while 0 and 11 are refused before any file
    // is touched.
    if (slot < 1 || slot > kVersusSlot) return failure("there is no slot {}", slot);
    return fmt::format("{}_save", slot);
}

std::string localDate(std::time_t time) {
    // `localtime_r` fills a buffer of the caller's own. `localtime` shares one between threads,
    // and this may run on the background thread.
    std::tm local{};
    ::localtime_r(&time, &local);
    std::string date(32, '\0');
    // The text takes 18 characters for a year of four digits. `strftime` returns the length
    // without the closing null, so this cuts off the unused rest, and a text that did not fit
    // would leave an empty string.
    date.resize(std::strftime(date.data(), date.size(), "%d/%m/%Y - %H:%M", &local));
    return date;
}

SaveSlotEntry entryOf(int slot, const ScenarioConfig& config, std::time_t now) {
    return {.title = config.mapName,
            .slot = slot,
            .date = localDate(now),
            .round = config.turn,
            .nation = config.activePlayer,
            .empty = false,
            .timestamp = slot == kVersusSlot ? std::optional<std::int64_t>(now) : std::nullopt};
}

/// A turn, or the empty text for none.
void describeRound(json::Node& node, std::optional<int>& round) {
    std::string text;
    // One condition serves both directions. Reading, a text is fetched first, and an empty one
    // leaves `round` as it is; writing, a missing round puts out the empty text. Anything else, a
    // text with content included, goes on to the plain value below.
    if (node.reading() ? node.kind() == json::Kind::text : !round) {
        node.value(text);
        if (text.empty()) return;
    }
    node.value(round);
}

}  // namespace

Result<> SavedGames::writeStartState(std::string_view mapName, const TextTable& loca, double contentWidth) const {
    // If the build fails nothing is written, so a start state stored earlier stays in place.
    const auto record = scenarios_.build(mapName, catalogue_, loca, contentWidth);
    return record ? documents_.saveGame(*record, startStateName(mapName)) : Documents::fileError(record.error());
}

std::vector<std::string> SavedGames::writeStartStates(const TextTable& loca, double contentWidth) const {
    const std::vector<std::string> maps = scenarios_.preparedMaps();
    // There is one place per map from the start, so the vector does not grow while threads write
    // to it. Each thread touches only the places of the maps it has drawn, which is why no lock is
    // needed.
    std::vector<std::string> failures(maps.size());
    std::atomic<std::size_t> next = 0;
    const auto buildSome = [&] {
        // The atomic counter hands each index to exactly one thread. A thread that draws an index
        // past the end is done.
        for (std::size_t index = next++; index < maps.size(); index = next++) {
            if (auto written = writeStartState(maps[index], loca, contentWidth); !written) {
                failures[index] = std::move(written.error());
            }
        }
    };
    // `hardware_concurrency` may return 0 if the number is unknown, hence the lower limit of 1.
    const std::size_t builders =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMostStartStateBuilders);
    {
        // The helpers are joined when this block ends, so `failures` is complete and no longer
        // shared once it is tidied up below.
        std::vector<std::jthread> helpers;
        // Counting starts at 1 because the calling thread is a builder too: 8 builders and 3 maps
        // make 2 helpers.
        for (std::size_t helper = 1; helper < std::min(builders, maps.size()); ++helper)
            helpers.emplace_back(buildSome);
        buildSome();
    }
    // Maps that were written left an empty text; the failures that remain are in the order of the
    // maps.
    std::erase(failures, std::string());
    return failures;
}

Result<ScenarioRecord> SavedGames::load(std::string_view activeMap, std::string_view loadState) const {
    if (loadState == "data") return loadStartState(activeMap);
    if (loadState != "save") return failure("\"{}\" is no load state", loadState);
    for (int slot = 1; slot <= kVersusSlot; ++slot) {
        // The number is compared as text, so "3" finds slot 3 but "03" does not.
        if (activeMap == std::to_string(slot)) return loadGameSlot(slot);
    }
    return failure("there is no slot \"{}\"", activeMap);
}

Result<ScenarioRecord> SavedGames::loadStartState(std::string_view mapName) const {
    if (!scenarios_.has(mapName)) return failure("there is no map named \"{}\"", mapName);
    const std::string name = startStateName(mapName);
    auto record = documents_.loadSavedData<ScenarioRecord>(name);
    if (!record) return record;
    // The file's name is no proof of its content: a record of another map, or a game already under
    // way, is refused.
    if (record->config.mapName != mapName || !record->isStartState()) {
        return Documents::fileError(fmt::format("{}.json holds another battle", name));
    }
    if (const auto accepted = accept(*record, name); !accepted) return failure(accepted);
    return record;
}

Result<ScenarioRecord> SavedGames::loadGameSlot(int slot) const {
    awaitWriter();
    const auto name = slotName(slot);
    if (!name) return failure(name);
    auto record = documents_.loadSavedData<ScenarioRecord>(*name);
    if (!record) return record;
    // A start state may lie in a slot too. The mark is cleared in the loaded record only, not in
    // the file.
    if (record->isStartState()) record->config.saveGame = false;
    if (const auto accepted = accept(*record, *name); !accepted) return failure(accepted);
    return record;
}

Result<> SavedGames::accept(const ScenarioRecord& record, std::string_view baseName) const {
    Findings findings = checkRecord(record, catalogue_);
    // Added at the end, so an unknown map is the message shown only if `checkRecord` has found
    // nothing.
    if (!scenarios_.has(record.config.mapName)) findings.emplace_back("config.mapName: no such map");
    if (findings.empty()) return {};
    return Documents::fileError(fmt::format("{}.json: {}", baseName, findings.front()));
}

SavedGames::~SavedGames() {
    // Destroying a thread that has not been joined ends the program, and the background save still
    // uses this object.
    awaitWriter();
}

void SavedGames::awaitWriter() const {
    // A thread that has finished stays joinable until it is joined; after that, further calls do
    // nothing.
    if (writer_.joinable()) writer_.join();
}

Result<> SavedGames::saveGameSlot(int slot, ScenarioRecord record, std::time_t now) const {
    awaitWriter();
    return writeGameSlot(slot, std::move(record), now);
}

std::future<Result<>> SavedGames::saveGameSlotInBackground(int slot, ScenarioRecord record, std::time_t now) const {
    // Assigning to `writer_` while it still holds a thread would end the program, so an earlier
    // save is joined first.
    awaitWriter();
    // The task owns the record, so the caller's may change or vanish meanwhile. `mutable` lets the
    // lambda move its copy on instead of copying it again.
    std::packaged_task<Result<>()> write([this, slot, record = std::move(record), now]() mutable {
        return writeGameSlot(slot, std::move(record), now);
    });
    // The future has to be taken before the task is moved into the thread. Dropping it does not
    // wait for the save; `awaitWriter` does that.
    std::future<Result<>> answer = write.get_future();
    writer_ = std::thread(std::move(write));
    return answer;
}

Result<> SavedGames::writeGameSlot(int slot, ScenarioRecord record, std::time_t now) const {
    const auto name = slotName(slot);
    if (!name) return failure(name);
    // Set before the check, so that the record tested is the one written. Only the autosave slot
    // gets false.
    record.config.saveGame = slot != kAutosaveSlot;
    if (auto accepted = accept(record, *name); !accepted) return accepted;
    // The list is touched only after the game is stored, so a failed write does not leave an entry
    // for a game that is not there.
    if (auto written = documents_.saveGame(record, *name); !written) return written;

    auto list = readSlotList();
    if (!list) return failure(list);
    (*list)[slot] = entryOf(slot, record.config, now);
    return documents_.setSaveFile(kSlotListFile, *list);
}

Result<SlotList> SavedGames::getSaveGames() const {
    awaitWriter();
    return readSlotList();
}

Result<SlotList> SavedGames::readSlotList() const {
    const auto stored = documents_.getSaveFile<SlotList>(kSlotListFile);
    if (!stored) return failure(stored);
    // The outer result tells whether reading worked, the inner optional whether there was a list
    // to use.
    if (*stored) return **stored;

    SlotList fresh;
    // Each entry needs its own number, or `describe` would find the slots out of order when the
    // list is read again.
    for (int slot = 1; slot <= kVersusSlot; ++slot) fresh[slot].slot = slot;
    if (const auto written = documents_.setSaveFile(kSlotListFile, fresh); !written) return failure(written);
    return fresh;
}

void describe(json::Node& node, SaveSlotEntry& entry) {
    node.required("title", entry.title);
    node.required("slot", entry.slot);
    node.field("date", entry.date);
    node.member("round", [&entry](json::Node& round) { describeRound(round, entry.round); });
    node.field("nation", entry.nation);
    node.required("empty", entry.empty);
    node.field("timestamp", entry.timestamp);
    node.expect(entry.nation >= 0 && entry.nation <= kLastNation, "no such nation");
}

void describe(json::Node& node, SlotList& list) {
    node.value(list.entries);
    // The position in the array and the number in the entry must agree: the third entry has to say
    // slot 3.
    for (int slot = 1; slot <= kVersusSlot; ++slot) node.expect(list[slot].slot == slot, "the slots are out of order");
}

}  // namespace tarkon
