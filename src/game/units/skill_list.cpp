/*
 * Turns what a general, a unit type or a unit can do into entries of icon, heading and text, and
 * draws such entries as a grid of icons or as a column with names. The `listSkills` overloads copy
 * their source into a `Holder`, and `listed` walks one fixed catalogue over it, so the order of
 * the result comes from the tables here and not from the source. A catalogue line either tests a
 * skill and an ability or calls a function that also supplies what follows the heading. `kindOf`
 * picks a single kind for a general instead of listing them.
 */
#include "game/units/skill_list.hpp"

#include <array>
#include <optional>

#include <fmt/core.h>

#include "game/ui/icon_tooltip.hpp"
#include "game/ui/widgets.hpp"

namespace tarkon::generalHelper {
namespace {

// `key` is the text key of the kind's name; with "_info" appended it is the key of its
// explanation, so a new kind needs both texts.
struct Kind {
    GeneralArt art;
    int frame;
    const char* key;
};

/// In the order of the list.
constexpr std::array<Kind, 10> kKinds = {{
    {GeneralArt::grandGeneral, 55, "general_grand"},
    {GeneralArt::infantryGeneral, 61, "general_infantry"},
    {GeneralArt::tankGeneral, 62, "general_tank"},
    {GeneralArt::cavalryGeneral, 62, "general_cavallery"},
    {GeneralArt::artilleryGeneral, 62, "general_artillery"},
    {GeneralArt::fortressGeneral, 65, "general_fortress"},
    {GeneralArt::aviatorGeneral, 63, "general_aviator"},
    {GeneralArt::bomberGeneral, 63, "general_bomber"},
    {GeneralArt::fleetAdmiral, 64, "general_fleet"},
    {GeneralArt::submarineAdmiral, 64, "general_submarine"},
}};

SkillEntry entryOf(const Loca& loca, const Kind& kind) {
    return {kind.frame, loca(kind.key), loca(std::string(kind.key) + "_info")};
}

/// What generals, types and units have in common, as far as it is listed.
struct Holder {
    // Stays at its defaults for a general, whose record supplies only `skills`.
    Abilities abilities;
    Skills skills;
    bool closeWeakness = false;
};

/// What follows the name of an entry that the holder has; nothing when it lacks the entry.
using Suffix = std::optional<std::string>;

// Sonar with a range of 3 gives " (3)". A missing entry gives nothing, which keeps its line off
// the list.
Suffix counted(bool has, int count) {
    return has ? Suffix(fmt::format(" ({})", count)) : std::nullopt;
}

Suffix preferedType(const Holder& holder, const Loca& loca) {
    // An `artId` of 0 means that no type is preferred; a unit without one is given 0 by its
    // `listSkills`.
    const ArtId artId = holder.skills.preferedType();
    return artId != 0 ? Suffix(" : " + loca.table()(fmt::format("unit_name.{}", artId))) : std::nullopt;
}

Suffix sonar(const Holder& holder, const Loca& /*loca*/) {
    return counted(holder.abilities.sonar, holder.abilities.sonarRange);
}

Suffix radar(const Holder& holder, const Loca& /*loca*/) {
    return counted(holder.abilities.radar, holder.abilities.radarRange);
}

Suffix closeWeakness(const Holder& holder, const Loca& /*loca*/) {
    // The empty text still lists the line, with nothing after its heading; only `nullopt` leaves
    // it out.
    return holder.closeWeakness ? Suffix("") : std::nullopt;
}

Suffix hide(const Holder& holder, const Loca& /*loca*/) {
    // `hide` is a number and not a flag, so it is both the test and the count: 0 drops the line, 2
    // gives " (2)".
    return counted(holder.abilities.hide > 0, holder.abilities.hide);
}

Suffix depthCharge(const Holder& holder, const Loca& /*loca*/) {
    const std::optional<double> factor = holder.abilities.depthCharge;
    // The factor becomes a gain in percent: 1.5 gives " (+50%)". Fourteen digits hide the rounding
    // noise of the multiplication, so 1.1 gives 10 and not 10.000000000000014.
    return factor ? Suffix(fmt::format(" (+{:.14g}%)", *factor * 100 - 100)) : std::nullopt;
}

Suffix scoutMove(const Holder& holder, const Loca& /*loca*/) {
    const int points = holder.skills.value(Skill::scoutMove);
    return counted(points > 0, points);
}

/// A line of the catalogue. It is listed for a holder with its `skill` or its `ability`, or as `suffix` says.
struct Line {
    int text;  ///< The number in its text keys, and its icon's frame unless it has a `frame`.
    std::optional<Skill> skill;
    bool Abilities::*ability = nullptr;
    // When set, it decides alone, and `skill` and `ability` are not looked at.
    Suffix (*suffix)(const Holder&, const Loca&) = nullptr;
    std::optional<int> frame;
};

// The order here is the order on screen, and the numbers need not ascend: `scoutMove` has 40 but
// comes last. Positional rows fill text, skill and ability in that sequence; rows that skip one of
// them name their fields. Sonar and radar share the texts of 28 but are separate lines, so a
// holder of both gets two entries.
constexpr auto kCatalogue = std::to_array<Line>({
    {1, Skill::defenceFire, &Abilities::defenceFire},
    {2, Skill::crossMountain, &Abilities::crossMountain},
    {3, Skill::buildingFighter, &Abilities::buildingFighter},
    {4, Skill::crossRiver, &Abilities::crossRiver},
    {5, Skill::steadfast, &Abilities::steadfast},
    {6, Skill::leader},
    {7, Skill::greatGeneral},
    {8, Skill::ranger, &Abilities::ranger},
    {9, Skill::doctor},
    {10, Skill::teacher},
    {11, Skill::professor},
    {.text = 12, .suffix = preferedType},
    {13, Skill::tacticalGenius},
    {14, Skill::industry},
    {15, Skill::economist},
    {16, Skill::supporter},
    {17, Skill::infanteryCommander},
    {18, Skill::tankCommander},
    {19, Skill::airCommander},
    {20, Skill::shipCommander},
    {21, Skill::buildingCommander},
    {22, Skill::attackRadius},
    {23, Skill::geography, &Abilities::geography},
    {24, Skill::sneak, &Abilities::sneak},
    {25, Skill::invisible, &Abilities::invisible},
    {26, Skill::firstStrike, &Abilities::firstStrike},
    {.text = 28, .suffix = sonar},
    {.text = 28, .suffix = radar},
    {.text = 29, .suffix = closeWeakness},
    {.text = 30, .ability = &Abilities::flying},
    {.text = 31, .suffix = hide},
    {.text = 32, .ability = &Abilities::train},
    {33, Skill::movement},
    {34, Skill::autarkic},
    {35, Skill::slyDog},
    {.text = 36, .suffix = depthCharge},
    {37, Skill::durable, &Abilities::durable},
    {.text = 38, .ability = &Abilities::massProduction},
    {39, Skill::repeatAttack, &Abilities::repeatAttack},
    {.text = 42, .ability = &Abilities::tank},
    {.text = 43, .ability = &Abilities::bombBuilding},
    {44, Skill::armorPierce, &Abilities::armorPierce},
    {45, Skill::gunner},
    {.text = 56, .ability = &Abilities::airProtect},
    {.text = 57, .ability = &Abilities::airProtected, .frame = 56},
    {57, Skill::dogfight},
    {58, Skill::universalTankCommander},
    {59, Skill::versatile},
    {.text = 40, .suffix = scoutMove},
});

Suffix suffixOf(const Line& line, const Holder& holder, const Loca& loca) {
    if (line.suffix != nullptr) return line.suffix(holder, loca);
    // Either source is enough, and a holder with both the skill and the ability still gets one
    // entry.
    const bool has = (line.skill && holder.skills.has(*line.skill)) || (line.ability && holder.abilities.*line.ability);
    return has ? Suffix("") : std::nullopt;
}

// `list` is taken by value so that a general's kinds can be moved in and stay ahead of what is
// added here.
SkillList listed(const Loca& loca, const Holder& holder, SkillList list = {}) {
    if (const auto badge = holder.abilities.eliteTyp) list.push_back({*badge, loca("elite1_header"), loca("elite1")});
    for (const Line& line : kCatalogue) {
        if (const Suffix suffix = suffixOf(line, holder, loca)) {
            // The frame and the texts can differ: the `airProtected` line shows frame 56 but reads
            // its heading from "general_skill_header_57".
            list.push_back({line.frame.value_or(line.text),
                            loca(fmt::format("general_skill_header_{}", line.text)) + *suffix,
                            loca(fmt::format("general_skill_{}", line.text))});
        }
    }
    return list;
}

}  // namespace

SkillList listSkills(const Loca& loca, const GeneralRecord& general) {
    SkillList kinds;
    for (const Kind& kind : kKinds) {
        if (general.generalArt.contains(kind.art)) kinds.push_back(entryOf(loca, kind));
    }
    return listed(loca, {.skills = general.skills}, std::move(kinds));
}

SkillList listSkills(const Loca& loca, const UnitSpec& type) {
    Holder holder{.abilities = type, .closeWeakness = type.closeWeakness};
    // A type without `scoutMove` adds 0 points, and the suffix function lists the line only above
    // 0.
    holder.skills.add(Skill::scoutMove, type.scoutMove.value_or(0));
    return listed(loca, holder);
}

SkillList listSkills(const Loca& loca, const UnitRecord& unit) {
    Holder holder{.abilities = unit};
    // A unit keeps some skills as marks and others in fields of their own. Both are gathered in
    // one set, so the catalogue needs no case for units.
    for (const Skill mark : unit.marks) holder.skills.add(mark);
    if (unit.addAttackRadius) holder.skills.add(Skill::attackRadius);
    if (unit.autarkic) holder.skills.add(Skill::autarkic);
    if (unit.universalTankCommander) holder.skills.add(Skill::universalTankCommander);
    holder.skills.addPreferedType(unit.preferedUnitTyp.value_or(0));
    // Positive scout points win, otherwise the second move counts: an empty `scoutMove` and a
    // `secondMove` of 2 add 2. The optional is dereferenced only after it has proved to be above
    // 0.
    holder.skills.add(Skill::scoutMove, unit.scoutMove.value_or(0) > 0 ? *unit.scoutMove : unit.secondMove);
    return listed(loca, holder);
}

// A general with none of the kinds gets the row that `shown` starts with. The enum's value is the
// index there, so the table's order has to agree with it.
SkillEntry kindOf(const Loca& loca, const GeneralRecord& general) {
    // Of several kinds the last counts, but a fortress general is always shown as one.
    const Kind* shown = &kKinds[static_cast<std::size_t>(GeneralArt::infantryGeneral)];
    for (const Kind& kind : kKinds) {
        // With infantry and tank, the tank row replaces the infantry row. With fortress and
        // aviator, `shown` is already the fortress when the aviator's turn comes, so it stays.
        if (general.generalArt.contains(kind.art) && shown->art != GeneralArt::fortressGeneral) shown = &kind;
    }
    return entryOf(loca, *shown);
}

Image showSkillIcon(const Group& container, const SkillEntry& skill, Point at, double size) {
    Image icon = container.newImage(
        {.file = theme::kSkillSheet, .frame = skill.frame, .at = at, .size = Size{size, size}, .name = skill.header});
    UI::explainOnTap(icon, skill.text, skill.header);
    return icon;
}

Group showSkills(const Group& container, const SkillList& skills, const SkillsOptions& options) {
    constexpr int kPerLine = 6;
    constexpr double kLineIcon = 15;
    constexpr double kColumnIcon = 19;
    constexpr double kNameLeft = kColumnIcon + 5;
    Group list = container.newGroup({.at = options.at});
    int place = 0;
    for (const SkillEntry& skill : skills) {
        if (options.mode == SkillMode::inLine) {
            const int column = place % kPerLine;
            const int line = place / kPerLine;
            const Point corner{column * (kLineIcon + 1), line * (kLineIcon + 2)};
            showSkillIcon(list, skill, corner + Point{kLineIcon, kLineIcon} / 2, kLineIcon);
        } else {
            // The half puts icon and name in the middle of their row: place 1 covers 25 to 50 and
            // is centred at 37.5.
            const double y = (place + 0.5) * kSkillRowHeight;
            showSkillIcon(list, skill, {kColumnIcon / 2, y}, kColumnIcon);
            // The name starts at 24, so the default width of 150 leaves it 126.
            UI::createLabel(list, {.text = skill.header,
                                   .at = {kNameLeft, y},
                                   .width = options.width - kNameLeft,
                                   .height = kSkillRowHeight - 2,
                                   .align = Align::left,
                                   .font = MAINFONT,
                                   .fontSize = 8});
        }
        ++place;
    }
    return list;
}

}  // namespace tarkon::generalHelper
