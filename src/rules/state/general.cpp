/*
 * Describes a general for JSON, in one pass that serves reading and writing alike. The record
 * hands its skills, its upgrade and its set of arts on to their own functions, which choose
 * between a short and a long form. When reading, the node's kind settles that choice; when
 * writing, the value or the skill does.
 */
#include "rules/state/general.hpp"

#include "base/json.hpp"
#include "rules/state/flag_set.hpp"

namespace tarkon {
namespace {

// Reading goes by what the file holds, so a flag skill given as the number 1 is taken as well as
// true. Writing goes by the skill: a flag skill with the value 3 is written as true and comes back
// as 1.
void describeSkill(json::Node& node, Skill skill, int& value) {
    const bool isNumber = node.reading() ? node.kind() != json::Kind::boolean
                                         : skill == Skill::preferedUnitTyp || skill == Skill::scoutMove;
    if (isNumber) return node.value(value);
    bool flag = value != 0;
    node.value(flag);
    if (node.reading()) value = flag ? 1 : 0;
}

}  // namespace

void describe(json::Node& node, Skills& skills) {
    if (node.reading()) {
        // Entries are added to the map or overwrite their own skill; the map is not emptied first.
        // A skill read as false stays in it with the value 0.
        node.eachMember([&skills](std::string_view key, json::Node& entry) {
            const auto skill = entry.keyOf<Skill>(key);
            describeSkill(entry, skill, skills.values[skill]);
        });
        return;
    }
    for (auto& known : skills.values) {
        node.member(wordOf(known.first),
                    [&known](json::Node& entry) { describeSkill(entry, known.first, known.second); });
    }
}

void describe(json::Node& node, GeneralUpgrade& upgrade) {
    // Without an `owner`, `valueOwner` has no use, so writing the plain `value` loses nothing that
    // counts.
    if (node.reading() ? node.kind() != json::Kind::object : !upgrade.owner) return node.value(upgrade.value);
    node.field("value", upgrade.value);
    node.field("valueOwner", upgrade.valueOwner);
    node.field("owner", upgrade.owner);
}

void describe(json::Node& node, GeneralRecord& general) {
    node.field("id", general.id);
    node.field("originId", general.originId);
    node.field("edition", general.edition);
    node.field("country", general.country);
    node.field("nation", general.nation);
    node.field("name", general.name);
    node.field("birth", general.birth);
    node.field("town", general.town);
    node.field("cost", general.cost);
    node.sparse("available", general.available);
    // The struct starts this at 1, not 0, so the default is passed along.
    node.sparse("tier", general.tier, 1);
    node.field("pic", general.pic);
    node.field("exp", general.exp);
    node.field("level", general.level);
    node.field("soldier", general.soldier);
    node.field("tank", general.tank);
    node.field("air", general.air);
    node.field("naval", general.naval);
    node.field("building", general.building);
    node.field("movement", general.movement);
    node.field("defend", general.defend);
    describeFlagSet(node, "generalArt", general.generalArt);
    node.field("skills", general.skills);
    node.sparse("upgrade", general.upgrade);
    node.sparse("maxLevelUp", general.maxLevelUp);
    node.sparse("maxTraining", general.maxTraining);
    node.sparse("playerGeneralId", general.playerGeneralId);
    node.sparse("hp", general.hp);
    node.sparse("oldHp", general.oldHp);
}

}  // namespace tarkon
