#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "rules/state/event_units.hpp"
#include "rules/state/ids.hpp"
#include "rules/state/info_panel.hpp"
#include "rules/state/nation.hpp"

namespace tarkon {

enum class EventTyp {
    intro,
    generalSpeech,
    ingameMapEvent,
    newUnit,
    changeUnit,
    changeMoral,
    showField,
    showTarget,
    changeNationAllies,
    destroyBridge,
    bonusTarget,
    tutorial,
};
constexpr auto wordsOf(EventTyp) {
    return words("intro", "generalSpeech", "ingameMapEvent", "newUnit", "changeUnit", "changeMoral", "showField",
                 "showTarget", "changeNationAllies", "destroyBridge", "bonusTarget", "tutorial");
}

/// What a tutorial step highlights: the resource bar, the end-turn button, the next-unit button or the whole battle.
enum class TutorialFocus { ressource, end, unit, scene };
constexpr auto wordsOf(TutorialFocus) {
    return words("ressource", "end", "unit", "scene");
}

/// A further test on the cell or the unit of a condition.
struct EventCheck {
    std::optional<NationId> owner;  ///< The cell is this nation's. Not read for a unit.
    std::optional<int> hp;          ///< The building or the unit has at most so many hit points.

    bool operator==(const EventCheck&) const = default;
};

struct TonnageCondition {
    std::vector<NationId> nation;  ///< Whose lost ships count.
    int amount = 0;

    bool operator==(const TonnageCondition&) const = default;
};

/// What a special event waits for. It uses one of the forms; they are tried in this order.
struct EventCondition {
    std::optional<Cell> cell;                 ///< Anything is reported at this cell: "localX" and "localY" in files.
    std::optional<UnitId> unitId;             ///< Anything is reported of this unit.
    std::optional<UnitId> addGeneral;         ///< This unit is given a general.
    std::optional<Cell> building;             ///< The building here is upgraded.
    std::optional<Cell> buildUnit;            ///< A unit is recruited here.
    std::optional<TonnageCondition> tonnage;  ///< So much is sunk, and the event's `owner` is played.
    std::optional<EventCheck> check;

    bool operator==(const EventCondition&) const = default;
};

/// Lifts or restores the fog around a cell or a unit.
struct ShowField {
    std::optional<Cell> cell;
    std::optional<UnitId> unitId;  ///< Its cell is the centre, in place of `cell`.
    int range = 0;                 ///< Rings.
    bool setVisible = false;

    bool operator==(const ShowField&) const = default;
};

struct RessourceGrant {
    NationId nation = 0;
    Stock amounts;

    bool operator==(const RessourceGrant&) const = default;
};

struct NationMoral {
    NationId nation = 0;
    Moral moralStatus = Moral::normal;
    int moralCounter = 2;  ///< Rounds for which it lasts.

    bool operator==(const NationMoral&) const = default;
};

/// Lets one unit act again.
struct UnitGrant {
    UnitId unitId = 0;
    bool attack = false;
    bool move = false;
    std::optional<double> movePoints;

    bool operator==(const UnitGrant&) const = default;
};

struct Surrender {
    NationId surrenderNation = 0;              ///< It loses all its units.
    std::optional<Personality> surrenderMode;  ///< How the computer plays it afterwards.

    bool operator==(const Surrender&) const = default;
};

struct ChangeKI {
    NationId nation = 0;
    Personality newMode = Personality::normal;

    bool operator==(const ChangeKI&) const = default;
};

struct BridgeBlast {
    std::vector<Cell> bridgeCoords;
    NationId bridgeOwner = 0;  ///< Only the bridges that this nation still holds are blown.

    bool operator==(const BridgeBlast&) const = default;
};

enum class AlliesMode { addAlly, addEnemy };
constexpr auto wordsOf(AlliesMode) {
    return words("addAlly", "addEnemy");
}

struct AlliesChange {
    AlliesMode alliesMode = AlliesMode::addAlly;
    NationId nation = 0;  ///< Whose lists change.
    NationId nationAdd = 0;

    bool operator==(const AlliesChange&) const = default;
};

/// A scripted event. Each kind reads only some of the effects; the comments name the kinds, where "map event" is
/// `ingameMapEvent`.
struct ScenarioEvent {
    EventTyp eventTyp = EventTyp::ingameMapEvent;
    bool taken = false;             ///< No longer pending. Files write "status": false.
    std::optional<NationId> owner;  ///< A turn event runs only while this nation is played.
    EventCondition condition;       ///< Of a special event. Files write its members into the event.

    // The popup.
    double delay = 0;                  ///< Milliseconds from the run to its opening.
    InfoPanel panel;                   ///< Files write its members into the event.
    std::optional<InfoExtras> option;  ///< An intro without one shows the default portrait.
    std::optional<int> turn;           ///< Map event: in any other turn it shows nothing and stays pending.

    // The camera and the fog.
    std::optional<DelayedCell> location;  ///< Map event, newUnit, changeUnit, showField, showTarget: pans there.
    std::optional<ShowField> showField;   ///< Map event, newUnit, showField.

    // Units.
    std::vector<EventUnitSpawn> units;                         ///< Map event, newUnit.
    std::vector<EventUnitChange> changes;                      ///< changeUnit. Files call these "units" too.
    std::optional<NationId> nation;                            ///< changeUnit, changeMoral: all of this nation's units.
    std::optional<ChangeMovementPoints> changeMovementPoints;  ///< changeUnit.
    std::set<UnitId> unit;                                     ///< changeMoral: these units, in place of `nation`.
    Moral moralStatus = Moral::normal;                         ///< changeMoral.
    int moralCounter = 2;                                      ///< changeMoral: rounds for which it lasts.
    std::optional<NationMoral> moral;                          ///< Map event; spares steadfast units and barriers.
    std::optional<UnitGrant> unitStatus;                       ///< Map event.
    std::set<UnitId> unitsDestroy;                             ///< Map event.

    // Nations and the map.
    std::optional<RessourceGrant> ressources;    ///< Intro, map event.
    std::map<NationId, Stock> removeRessources;  ///< Intro, map event.
    std::optional<Surrender> surrender;          ///< Map event.
    std::optional<ChangeKI> changeKI;            ///< Map event.
    std::optional<AlliesChange> allies;          ///< changeNationAllies. Files write its members into "option".
    std::optional<BridgeBlast> bridges;          ///< destroyBridge. Likewise.

    // The tutorial.
    int tutorialStep = 0;              ///< Tutorial, map event; 0 is none.
    std::optional<TutorialFocus> typ;  ///< Tutorial.

    [[nodiscard]] bool appliesTo(NationId played) const { return !owner || owner == played; }

    bool operator==(const ScenarioEvent&) const = default;
};

struct EventTable {
    std::map<int, std::vector<ScenarioEvent>> turns;  ///< Run in order at the start of their turn.
    std::vector<ScenarioEvent> special;               ///< Tested in order against every report.

    bool operator==(const EventTable&) const = default;
};

void describe(json::Node& node, EventCheck& check);
void describe(json::Node& node, TonnageCondition& tonnage);
void describe(json::Node& node, ShowField& field);
void describe(json::Node& node, RessourceGrant& grant);
void describe(json::Node& node, NationMoral& moral);
void describe(json::Node& node, UnitGrant& grant);
void describe(json::Node& node, Surrender& surrender);
void describe(json::Node& node, ChangeKI& change);
void describe(json::Node& node, ScenarioEvent& event);
void describe(json::Node& node, EventTable& table);

}  // namespace tarkon
