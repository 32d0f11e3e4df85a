/*
 * Maps one unit of a scenario or battle, and the small types it is made of, to JSON in both
 * directions. The overload for `UnitRecord` runs four helpers over the same node, so their members
 * end up side by side in one flat object and their keys must not collide. Enums whose file form is
 * not a plain word have overloads that convert through a local value and assign it back only when
 * reading.
 */
#include "rules/state/unit.hpp"

#include "base/json.hpp"

namespace tarkon {
namespace {

// Takes what a scenario states about a unit. The type and the owner are marked as required here,
// since nothing in this code could derive them.
void describePlacement(json::Node& node, UnitRecord& unit) {
    node.sparse("unitId", unit.unitId);
    // One optional cell is spread over two keys; a unit that has died or arrived has none.
    describeCell(node, "localX", "localY", unit.cell);
    node.required("artId", unit.artId);
    node.required("owner", unit.owner);
    node.field("transport", unit.transport);
    node.field("general", unit.general);
    node.field("honor", unit.honor);
    node.field("attack", unit.attack);
    node.field("move", unit.move);
    node.field("status", unit.status);
    node.field("startHp", unit.startHp);
    node.sparse("order", unit.order);
    node.sparse("upgrade", unit.upgrade);
    node.sparse("startFuel", unit.startFuel);
    node.sparse("randomX", unit.randomX);
    node.sparse("randomY", unit.randomY);
    node.sparse("target", unit.target);
    node.sparse("important", unit.important);
    node.sparse("immobile", unit.immobile);
    node.sparse("doNotConquer", unit.doNotConquer);
    node.sparse("special", unit.special);
    node.sparse("load", unit.load);
    node.sparse("text", unit.text);
    node.sparse("side", unit.side);
    node.sparse("notShowGeneral", unit.notShowGeneral);
    node.sparse("alpha", unit.alpha);
    node.sparse("reveal", unit.reveal);
    node.sparse("showFOW", unit.showFOW);
    // Leaves an empty list out of the output. Reading must go on, because the list is still to be
    // filled. The return skips whatever follows in this helper, so new members belong above it.
    if (!node.reading() && unit.showPlayerNation.empty()) return;
    node.member("showPlayerNation", [&nations = unit.showPlayerNation](json::Node& entry) {
        // Files may give one nation bare or several as a list. A bare value is read into a freshly
        // appended element, so 3 yields a list with the one entry 3.
        const bool single = entry.kind() == json::Kind::number || entry.kind() == json::Kind::text;
        single ? entry.value(nations.emplace_back()) : entry.value(nations);
    });
}

void describeCondition(json::Node& node, UnitRecord& unit) {
    node.sparse("hp", unit.hp);
    node.sparse("hpOld", unit.hpOld);
    node.sparse("exp", unit.exp);
    node.sparse("moralCounter", unit.moralCounter);
    node.sparse("moralCounterStatus", unit.moralCounterStatus);
    node.sparse("fuel", unit.fuel);
    node.sparse("fuelFull", unit.fuelFull);
    node.sparse("movePoints", unit.movePoints);
    node.sparse("availableMovementPoints", unit.availableMovementPoints);
    node.sparse("scoutMove", unit.scoutMove);
    node.sparse("secondMove", unit.secondMove);
    node.sparse("scoutMoveDone", unit.scoutMoveDone);
    node.sparse("transportBlock", unit.transportBlock);
    node.sparse("visibilityRange", unit.visibilityRange);
    node.sparse("isInvisible", unit.isInvisible);
    // True is the initial value of `shown`, unlike the other flags here, so it is passed along
    // explicitly.
    node.sparse("shown", unit.shown, true);
    node.sparse("arrival", unit.arrival);
    node.sparse("hpDone", unit.hpDone);
}

void describeCommand(json::Node& node, UnitRecord& unit) {
    // Writes only the skills in `kMarkedSkills`; a mark outside that array would not reach the
    // file. As with any set, the flag goes through a local bool, and reading adds marks without
    // removing those already there.
    for (const Skill skill : kMarkedSkills) {
        bool marked = unit.marks.contains(skill);
        node.sparse(wordOf(skill), marked);
        if (node.reading() && marked) unit.marks.insert(skill);
    }
    node.sparse("additionalExp", unit.additionalExp, 1);
    node.sparse("evade", unit.evade);
    node.sparse("regeneration", unit.regeneration);
    node.sparse("supporter", unit.supporter);
    node.sparse("industry", unit.industry);
    node.sparse("economist", unit.economist);
    node.sparse("autarkic", unit.autarkic);
    node.sparse("preferedUnitTyp", unit.preferedUnitTyp);
    node.sparse("universalTankCommander", unit.universalTankCommander);
    node.sparse("addAttackRadius", unit.addAttackRadius);
    node.sparse("generalDone", unit.generalDone);
    node.sparse("generalSet", unit.generalSet);
    node.sparse("generalPromote", unit.generalPromote);
    node.sparse("preferedUnitDone", unit.preferedUnitDone);
}

}  // namespace

// Goes through an int, because files hold the number and not a word: 3 is read as `flanked`, and
// `surrounded` is written as 4. The range check stands before the cast, as a cast alone would
// accept 0 or 5.
void describe(json::Node& node, Moral& moral) {
    int level = static_cast<int>(moral);
    node.value(level);
    node.expect(level >= 1 && level <= 4, "needs a morale from 1 to 4");
    if (node.reading()) moral = static_cast<Moral>(level);
}

void describe(json::Node& node, Alpha& alpha) {
    // The form is chosen from the file when reading, since `alpha` does not hold the answer yet,
    // and from `alpha` when writing. Text means the hidden form, and any word but "hidden" fails
    // the check below.
    if (node.reading() ? node.kind() == json::Kind::text : alpha == Alpha::hidden) {
        std::string word = "hidden";
        node.value(word);
        node.expect(word == "hidden", "needs true, false or \"hidden\"");
        if (node.reading()) alpha = Alpha::hidden;
        return;
    }
    // Hidden has returned above, so a bool is enough for the other two: true is `shown`, false is
    // `blind`.
    bool shown = alpha == Alpha::shown;
    node.value(shown);
    if (node.reading()) alpha = shown ? Alpha::shown : Alpha::blind;
}

void describe(json::Node& node, UnitStatus& status) {
    node.field("state", status.state);
    node.field("moral", status.moral);
}

void describe(json::Node& node, Load& load) {
    node.required("typ", load.typ);
    node.required("amount", load.amount);
}

void describe(json::Node& node, StepFlags& flags) {
    node.sparse("embark", flags.embark);
    node.sparse("convoy", flags.convoy);
    node.sparse("transportPlane", flags.transportPlane);
    node.sparse("transportShip", flags.transportShip);
}

// The early return in the first helper leaves only that helper, so the other three run for a unit
// without `showPlayerNation` too. Abilities are passed as the base class and use the same keys as
// in a unit type.
void describe(json::Node& node, UnitRecord& unit) {
    describePlacement(node, unit);
    describeAbilities(node, unit);
    describeCondition(node, unit);
    describeCommand(node, unit);
}

}  // namespace tarkon
