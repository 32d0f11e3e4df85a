/*
 * Two kinds of army can oppose a player: a copy of another player's slots, or a bot built to
 * resemble the player's own. Both walk the slot groups in the same way and fill an `Opponent` with
 * units and the generals who lead them. For a bot, each unit and general is drawn at random from
 * the catalogue entries that pass a set of likeness tests, with a fallback when none does.
 */
#include "server/opponents.hpp"

#include <algorithm>
#include <type_traits>
#include <vector>

#include "profile/research.hpp"
#include "profile/versus_army.hpp"
#include "rules/units/general_career.hpp"

namespace tarkon::server {
namespace {

constexpr int kScorePerBotHonor = 100;

// A unit of like worth costs between these shares of the player's.
constexpr double kCheapestMatch = 0.7;
constexpr double kDearestMatch = 1.15;

int honorWithin(int level) {
    return std::clamp(level, 1, kHighestResearchLevel);
}

// `std::type_identity_t` keeps the fallback out of type deduction, so a plain 0 can stand for a
// `GeneralId`. An empty list draws no random number.
template <class Choice>
Choice pickOr(const std::vector<Choice>& choices, std::type_identity_t<Choice> fallback, Random& random) {
    return choices.empty() ? fallback : choices[random.between(0, static_cast<int>(choices.size()) - 1)];
}

int worthOf(const UnitSpec& spec) {
    return spec.ressources.gold + spec.ressources.material;
}

ArtId matchingUnit(const VersusSlot& slot, SlotGroup group, const UnitSpecs& unitSpecs, Random& random) {
    const auto own = unitSpecs.find(slot.unit);
    // A unit without an entry can't be compared, so the bot gets the same one.
    if (own == unitSpecs.end()) return slot.unit;
    std::vector<ArtId> fitting;
    for (const auto& [artId, spec] : unitSpecs) {
        // Group, elite mark and nation are judged by the unit it derives from; year, visibility
        // and worth by the unit itself. `at` throws if the origin has no entry.
        const UnitSpec& base = unitSpecs.at(spec.origin);
        const bool fields = belongsToGroup(base, group) && !base.elite && base.alliance.contains(kPlayerNation);
        // For a unit worth 200, candidates worth 140 to 230 pass. The lower bound of 1 avoids a
        // division by zero when the player's unit costs nothing.
        const double share = worthOf(spec) / std::max(1.0, static_cast<double>(worthOf(own->second)));
        // A submarine could hide from a player who has nothing to find it with.
        if (fields && canFightIn(spec, group) && !spec.invisible && spec.year <= slot.yearCap() &&
            share >= kCheapestMatch && share <= kDearestMatch) {
            fitting.push_back(artId);
        }
    }
    return pickOr(fitting, slot.unit, random);
}

/// An officer of the same kind who is no stronger than `own` and not in the battle yet; 0 when there is none.
GeneralId matchingGeneral(const GeneralRecord& own, const PlayerData& player, const Opponent& bot,
                          const GeneralSpecs& npcGeneral, Random& random) {
    std::vector<GeneralId> fitting;
    for (const auto& [id, general] : npcGeneral) {
        // The level may not exceed that of `own`, but the rank may be one higher: beside a rank of
        // 3, a rank of 4 still passes. Generals whom the player owns are left out.
        if (general.nation == UnitAssets::axis && general.generalArt == own.generalArt && general.level <= own.level &&
            checkMilitaryRank(general) <= checkMilitaryRank(own) + 1 && !player.ownsGeneral(id) &&
            !bot.generalData.contains(id)) {
            fitting.push_back(id);
        }
    }
    return pickOr(fitting, 0, random);
}

}  // namespace

Opponent armyOf(const PlayerData& rival) {
    Opponent army;
    army.info = OpponentKind::player;
    for (const SlotGroup group : allOf<SlotGroup>()) {
        for (const VersusSlot& slot : rival.versus[group]) {
            const GeneralRecord* general = rival.general(slot.general);
            // The army keys a general by his place among the rival's generals.
            const GeneralId key = general != nullptr ? GeneralId(slot.general) : 0;
            if (general != nullptr) army.generalData[key] = *general;
            // A slot of level 1 adds nothing: research level 4 with slot level 3 gives 4 + 3 - 1 =
            // 6, then held within the permitted levels.
            army[group].push_back({.unit = slot.unit,
                                   .general = key,
                                   .exp = honorWithin(rival.basic.researchLevel(slot.unit) + slot.level - 1)});
        }
    }
    return army;
}

Opponent makeBot(const PlayerData& player, const Catalogue& catalogue, Random& random) {
    // A score 250 points above the first gives 1 + 2 = 3, as the division drops the rest. Scores
    // below the start are clamped to 1. All units of the bot share this honor.
    const int honor = honorWithin(1 + (player.versusScore - kFirstVersusScore) / kScorePerBotHonor);
    Opponent bot;
    for (const SlotGroup group : allOf<SlotGroup>()) {
        for (const VersusSlot& slot : player.versus[group]) {
            OpponentUnit unit{.unit = matchingUnit(slot, group, catalogue.unitSpecs, random), .exp = honor};
            if (const GeneralRecord* own = player.general(slot.general)) {
                unit.general = matchingGeneral(*own, player, bot, catalogue.npcGeneral, random);
            }
            // The general must be entered before the next slot is handled, because
            // `matchingGeneral` looks here to avoid choosing him twice.
            if (unit.general != 0) bot.generalData[unit.general] = catalogue.npcGeneral.at(unit.general);
            bot[group].push_back(unit);
        }
    }
    return bot;
}

}  // namespace tarkon::server
