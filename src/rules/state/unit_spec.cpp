/*
 * Maps a unit type of the catalogue to JSON in both directions and picks the damage row for a kind
 * of target. The overload for `UnitSpec` walks the record group by group and leaves nested values
 * such as ranges, fuel and sounds to the smaller overloads. `describeAbilities` stands apart
 * because units carry the same abilities: it writes into the record it is given and opens no
 * object of its own.
 */
#include "rules/state/unit_spec.hpp"

#include "base/json.hpp"
#include "rules/state/flag_set.hpp"

namespace tarkon {

// Returns a reference into this spec, so it is valid only as long as the spec is. Tanks and trains
// leave the switch and share the row after it. There is no default case, so a kind added to the
// enum also gets the tank row until it has a case of its own.
const StatRange& UnitSpec::damageAgainst(UnitKind target) const {
    switch (target) {
        case UnitKind::soldier: return damageSoldier;
        case UnitKind::naval: return damageNaval;
        case UnitKind::air: return damageAir;
        case UnitKind::building: return damageBuilding;
        case UnitKind::tank:
        case UnitKind::train: break;
    }
    return damageTank;
}

// Both ends are required, and they are compared only once both have been handled. Equal ends pass,
// so 3 to 3 is a fixed value and 0 to 0 is allowed, while 5 to 4 fails.
void describe(json::Node& node, StatRange& range) {
    node.required("min", range.min);
    node.required("max", range.max);
    node.expect(range.min <= range.max, "min is above max");
}

// Serves the type and the single unit alike. `current` is not compared with `store` here.
void describe(json::Node& node, Fuel& fuel) {
    node.field("store", fuel.store);
    node.field("current", fuel.current);
    node.field("cost", fuel.cost);
    node.field("idle", fuel.idle);
}

void describe(json::Node& node, TransportOptions& options) {
    node.sparse("lorry", options.lorry);
    node.sparse("plane", options.plane);
    node.sparse("ship", options.ship);
}

void describe(json::Node& node, UnitSounds& sounds) {
    node.sparse("attack", sounds.attack);
    node.sparse("move", sounds.move);
    node.sparse("voice", sounds.voice);
}

// Used for `UnitSpec` and `UnitRecord`, which both derive from `Abilities`. An ability added to
// the struct needs a line here, or it is neither read nor written for either of them. Since the
// keys lie flat in both records, a new one must differ from the keys of both.
void describeAbilities(json::Node& node, Abilities& abilities) {
    node.sparse("airAttack", abilities.airAttack);
    node.sparse("airDefence", abilities.airDefence);
    node.sparse("airProtect", abilities.airProtect);
    node.sparse("airProtected", abilities.airProtected);
    node.sparse("armorPierce", abilities.armorPierce);
    node.sparse("bombBuilding", abilities.bombBuilding);
    node.sparse("buildingFighter", abilities.buildingFighter);
    node.sparse("crossMountain", abilities.crossMountain);
    node.sparse("crossRiver", abilities.crossRiver);
    node.sparse("defenceFire", abilities.defenceFire);
    node.sparse("durable", abilities.durable);
    node.sparse("firstStrike", abilities.firstStrike);
    node.sparse("flying", abilities.flying);
    node.sparse("geography", abilities.geography);
    // The one ability flag that starts out true, so it passes that value along; a type that cannot
    // attack ground units has to say so.
    node.sparse("groundAttack", abilities.groundAttack, true);
    node.sparse("invisible", abilities.invisible);
    node.sparse("massProduction", abilities.massProduction);
    node.sparse("radar", abilities.radar);
    node.sparse("ranger", abilities.ranger);
    node.sparse("repeatAttack", abilities.repeatAttack);
    node.sparse("selfDestroy", abilities.selfDestroy);
    node.sparse("showRadarEffect", abilities.showRadarEffect);
    node.sparse("sneak", abilities.sneak);
    node.sparse("sonar", abilities.sonar);
    node.sparse("steadfast", abilities.steadfast);
    node.sparse("tank", abilities.tank);
    node.sparse("torpedoSalvo", abilities.torpedoSalvo);
    node.sparse("train", abilities.train);
    node.sparse("critical", abilities.critical);
    node.sparse("hide", abilities.hide);
    node.sparse("radarRange", abilities.radarRange);
    node.sparse("sonarRange", abilities.sonarRange);
    // This and `eliteTyp` are optionals, so having no value stays distinct from a value of 0.
    node.sparse("depthCharge", abilities.depthCharge);
    node.sparse("eliteTyp", abilities.eliteTyp);
    node.sparse("attackRadius", abilities.attackRadius);
}

// Of the members named directly here, `unit` is the one marked as required: it selects the
// movement and the damage row, and its initial value, soldier, would be a silent guess.
void describe(json::Node& node, UnitSpec& spec) {
    node.field("artId", spec.artId);
    node.required("unit", spec.unit);
    node.field("typ", spec.typ);
    node.field("origin", spec.origin);
    node.field("replace", spec.replace);
    node.field("upgradeLevel", spec.upgradeLevel);
    node.field("year", spec.year);
    // Adds a flag "tank" to the same record in which "unit" may hold the word "tank". The two are
    // independent: the flag concerns armour, the word the kind.
    describeAbilities(node, spec);

    node.sparse("available", spec.available);
    node.sparse("research", spec.research);
    node.sparse("science", spec.science);
    node.sparse("researchBlock", spec.researchBlock);
    node.sparse("upgrade", spec.upgrade);
    node.sparse("basic", spec.basic);
    node.sparse("elite", spec.elite);
    node.sparse("level", spec.level);
    node.sparse("production", spec.production);
    describeFlagSet(node, "alliance", spec.alliance);
    // The price is an object of its own, unlike the costs of a building, which lie flat under
    // suffixed keys. That keeps its "fuel", which is the supply, apart from the "fuel" of the
    // record, which is the tank. The capture is a reference, so reading fills the spec itself: a
    // "fuel" of 5 in it sets `supply` to 5.
    node.member("ressources", [&price = spec.ressources](json::Node& prices) {
        prices.field("gold", price.gold);
        prices.field("material", price.material);
        prices.field("fuel", price.supply);
    });

    node.field("hp", spec.hp);
    node.field("defend", spec.defend);
    // Each row is a `StatRange` and passes its check of min against max.
    node.field("damageSoldier", spec.damageSoldier);
    node.field("damageTank", spec.damageTank);
    node.field("damageAir", spec.damageAir);
    node.field("damageNaval", spec.damageNaval);
    node.field("damageBuilding", spec.damageBuilding);
    node.sparse("attackRange", spec.attackRange);
    node.sparse("closeWeakness", spec.closeWeakness);
    node.sparse("strength", spec.strength);
    node.sparse("weakness", spec.weakness);
    node.sparse("tonnage", spec.tonnage);

    // In a unit type these are the points of a move; the key of the same name in a unit record
    // holds extra points.
    node.field("movePoints", spec.movePoints);
    node.field("scoutMove", spec.scoutMove);
    node.field("range", spec.range);
    node.field("visibilityRange", spec.visibilityRange);
    node.field("fuel", spec.fuel);
    node.sparse("transportOptions", spec.transportOptions);
    node.sparse("vehicle", spec.vehicle);

    node.sparse("notGeneral", spec.notGeneral);
    node.sparse("ignoreHud", spec.ignoreHud);
    node.sparse("showInfo", spec.showInfo);
    node.sparse("showShortName", spec.showShortName);
    // A map keyed by picture family, so its keys come from the data and are not listed here.
    node.sparse("pic", spec.pic);
    node.sparse("sound", spec.sound);
}

}  // namespace tarkon
