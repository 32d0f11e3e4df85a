/*
 * Keeps the player's balances and translates the basic record to and from JSON. Each `describe`
 * function serves both directions, and `node.reading()` separates the steps that belong to one of
 * them. The helpers accept several stored shapes for one field and bring them to a single form in
 * memory, while writing picks the shape from the value. Payments and earnings work on the wallet
 * inside the same record and keep to the limits set here.
 */
#include "profile/player_basic.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "base/json.hpp"

namespace tarkon {
namespace {

constexpr int kLargestBalance = 999'999'999;
constexpr int kVolumeOfOldSwitch = 2;
constexpr std::size_t kLongestMapKey = 64;
constexpr std::size_t kMostPreviews = 2000;
constexpr std::string_view kResearchPrefix = "unit_";

void describeStep(json::Node& node, std::string_view name, int& step, int highest) {
    node.field(name, step);
    // Limits only what comes in: a stored volume of 9 becomes 5, and a negative one 0. Writing
    // passes the value on unchanged.
    if (node.reading()) step = std::clamp(step, 0, highest);
}

/// Older profiles hold a switch in place of a step.
void describeVolume(json::Node& node, std::string_view name, int& volume) {
    bool isSwitch = false;
    // Looks at the kind first, because a boolean must not reach the number field below. The
    // switch's own value is not used: true and false both give `kVolumeOfOldSwitch`.
    if (node.reading()) node.member(name, [&](json::Node& at) { isSwitch = at.kind() == json::Kind::boolean; });
    if (isSwitch) {
        volume = kVolumeOfOldSwitch;
    } else {
        describeStep(node, name, volume, kLoudestVolume);
    }
}

void describeLanguage(json::Node& node, std::optional<Language>& language) {
    std::optional<std::string> name;
    // The language is stored by name, so the numbering of the enum does not matter to saved
    // profiles.
    if (language) name = languageName(*language);
    node.field("language", name);
    if (node.reading() && name) language = languageNamed(*name);
}

/// A list or a table of flags by unit type id; the list is the shorter form for the ids 1, 2, 3 ...
void describePreviews(json::Node& node, std::set<ArtId>& shown) {
    std::map<ArtId, int> flags;
    // Prepares the table for writing; when reading, `shown` is rebuilt from the keys instead.
    for (const ArtId origin : shown) flags[origin] = 1;
    if (node.reading()) {
        node.value(flags);
        node.expect(flags.size() <= kMostPreviews, "too many entries");
        shown.clear();
        // Only the id counts, so an entry with the flag 0 is also taken as shown.
        for (const auto& entry : flags) shown.insert(entry.first);
    } else if (shown.empty() || (*shown.begin() == 1 && std::cmp_equal(shown.rbegin()->value(), shown.size()))) {
        // The ids run from 1 without a gap, since the set is sorted and its largest id equals its
        // size. {1, 2, 3} is written as [1, 1, 1], while {1, 3} has size 2 and goes out as a
        // table.
        std::vector<int> list(shown.size(), 1);
        node.value(list);
    } else {
        node.value(flags);
    }
}

/// False, a slot number or a map key.
void describeActiveMap(json::Node& node, std::string& activeMap) {
    const auto isDigit = [](char letter) { return letter >= '0' && letter <= '9'; };
    // One or two digits make a slot, so "12" is written as a number and "123" as a map key. The
    // limit also keeps `std::stoi` within range.
    const bool isSlot = !activeMap.empty() && activeMap.size() <= 2 && std::ranges::all_of(activeMap, isDigit);
    // When reading, the kind of the JSON value picks the branch; when writing, the content of
    // `activeMap` does.
    if (node.reading() ? node.kind() == json::Kind::boolean : activeMap.empty()) {
        bool none = false;
        node.value(none);
        if (node.reading()) activeMap.clear();
    } else if (node.reading() ? node.kind() == json::Kind::number : isSlot) {
        // The 0 is only a starting value for reading, which replaces it; the writing path gets
        // here with a slot alone.
        int slot = isSlot ? std::stoi(activeMap) : 0;
        node.value(slot);
        if (node.reading()) activeMap = std::to_string(slot);
    } else {
        node.value(activeMap);
        node.expect(activeMap.size() <= kLongestMapKey, "the map key is too long");
    }
}

void describeResearch(json::Node& node, ResearchLevels& research) {
    if (!node.reading()) {
        node.start(json::Kind::object);
        for (auto& [artId, level] : research) node.field(fmt::format("{}{}", kResearchPrefix, artId), level);
        return;
    }
    // The stored levels replace those in memory; without this, types missing from the input would
    // stay researched.
    research.clear();
    node.eachMember([&research](std::string_view key, json::Node& entry) {
        if (!key.starts_with(kResearchPrefix)) return entry.fail("unknown key");
        // The number behind the prefix is the type id: `unit_40` with the value 7 sets type 40 to
        // level 7. Indexing creates the entry that the level is then read into.
        entry.value(research[entry.keyOf<ArtId>(key.substr(kResearchPrefix.size()))]);
    });
}

void describeSettings(json::Node& node, PlayerSettings& settings) {
    describeVolume(node, "music", settings.music);
    describeVolume(node, "sound", settings.sound);
    describeStep(node, "playerSpeed", settings.playerSpeed, kInstantSpeed);
    describeStep(node, "globalSpeed", settings.globalSpeed, kInstantSpeed);
    node.field("coordinates", settings.coordinates);
    node.field("grid", settings.grid);
    node.field("showInfoText", settings.showInfoText);
    describeLanguage(node, settings.language);
    node.member("infoData", [&](json::Node& at) { describePreviews(at, settings.infoData); });
    node.member("activeMap", [&](json::Node& at) { describeActiveMap(at, settings.activeMap); });
    node.field("loadState", settings.loadState);
    node.field("choosenNation", settings.choosenNation);
    node.field("showRate", settings.showRate);
    node.field("showRateDate", settings.showRateDate);
}

}  // namespace

int PlayerBasic::researchLevel(ArtId artId) const {
    const auto found = research.find(artId);
    return found == research.end() ? 0 : found->second;
}

bool PlayerBasic::canAfford(const Price& price) const {
    return std::ranges::all_of(allOf<PlayerCurrency>(), [&](PlayerCurrency currency) {
        // A currency after `kLastPriceCurrency` cannot be part of a price and passes before
        // `price` is asked for it. This relies on the order of the enum, as `pay` does.
        return currency > kLastPriceCurrency || price[currency] <= (*this)[currency];
    });
}

Result<> PlayerBasic::pay(const Price& price) {
    // The whole price is checked before the first balance changes, so a price in two currencies is
    // never half paid.
    if (!canAfford(price)) return failure("{}", kNotEnoughFunds);
    for (const PlayerCurrency currency : allOf<PlayerCurrency>()) {
        if (currency <= kLastPriceCurrency) (*this)[currency] -= price[currency];
    }
    return {};
}

void PlayerBasic::earn(PlayerCurrency currency, int amount) {
    // Adds in 64 bits, because the sum can exceed an `int` before it is limited: 999,999,990 plus
    // 2,000,000,000 ends at 999,999,999. A negative amount stops at 0.
    const std::int64_t sum = std::int64_t{(*this)[currency]} + amount;
    (*this)[currency] = static_cast<int>(std::clamp<std::int64_t>(sum, 0, kLargestBalance));
}

void describe(json::Node& node, PlayerBasic& basic) {
    // The settings lie in the same JSON object as the balances, not in one of their own, so their
    // names must not clash.
    describeSettings(node, basic);
    for (const PlayerCurrency currency : allOf<PlayerCurrency>()) {
        // Splits the currencies by their order in the enum: moving one across `premium` changes
        // how it is stored.
        if (currency <= PlayerCurrency::premium) {
            node.field(wordOf(currency), basic[currency]);
        } else {
            node.sparse(wordOf(currency), basic[currency]);
        }
    }
    node.member("research", [&](json::Node& at) { describeResearch(at, basic.research); });
    node.field("year", basic.year);
    node.field("promotionYear", basic.promotionYear);
    node.field("tutorial", basic.tutorial);
    node.field("advertisement", basic.advertisement);
    node.sparse("debug", basic.debug);
    node.field("mail", basic.mail);
    node.field("generalSlots", basic.generalSlots);
    node.field("bonusHonor", basic.bonusHonor);
    node.field("unitPromote", basic.unitPromote);
    node.field("generalPromote", basic.generalPromote);
    node.field("extraHonor", basic.extraHonor);
    node.field("extraHonorCounter", basic.extraHonorCounter);
    node.field("city", basic.city);
    node.field("factory", basic.factory);
    node.field("airfield", basic.airfield);
    node.field("harbor", basic.harbor);
    node.field("building", basic.building);
}

}  // namespace tarkon
