#pragma once

#include <string>
#include <variant>
#include <vector>

#include "base/scheduler.hpp"
#include "rules/state/ids.hpp"
#include "rules/state/mission_state.hpp"

/// What the rules ask a screen to play. The records have already changed when a cue is given, and no rule waits for
/// one. A `delay` counts from the moment the cue is given; all times have passed through the game-speed rule.
namespace tarkon::cue {

struct Sound {
    std::string name;
    NationId owner = 0;
    Millis delay = 0;
};

/// The camera moves to a cell.
struct Pan {
    Cell cell;
    Millis delay = 0;
    Millis duration = 200;
    bool scripted = false;  ///< An event's pan, which keeps a different distance from the map's edge.
};

/// A unit leaves `from` after `delay` and takes `stepTime` to each of the cells; the last is where it now stands.
struct Walk {
    UnitId unit = 0;
    Cell from;
    std::vector<Cell> cells;
    Millis delay = 0;
    Millis stepTime = 0;
    std::optional<Facing> facing;
};

/// A close attacker thrusts at its target and returns, each way in `duration`.
struct Lunge {
    UnitId unit = 0;
    Cell from;
    Cell target;
    Millis delay = 0;
    Millis duration = 0;
};

/// The damage number of a strike.
struct Hit {
    Cell cell;
    int damage = 0;
    bool critical = false;
    Millis delay = 0;
    Millis duration = 0;
};

/// A unit has left the map, and its figure fades. Without this cue the figure just vanishes.
struct Fade {
    UnitId unit = 0;
    Millis delay = 0;
    Millis duration = 0;
};

/// The figure of a unit just placed fades in.
struct Appear {
    UnitId unit = 0;
    Millis duration = 0;
};

struct Explosion {
    Cell cell;
    Millis delay = 0;
};

/// A word that swells and fades over a cell.
struct Label {
    std::string text;
    Cell cell;
    Millis delay = 0;
    Millis duration = 0;
};

/// A unit's honor has changed.
struct Star {
    Cell cell;
    Millis duration = 0;
};

/// Fuel was used (negative) or taken on.
struct FuelChange {
    Cell cell;
    int amount = 0;
};

/// A building was repaired or upgraded.
struct Hammer {
    Cell cell;
};

/// Takes the markers away, and what else is named.
struct ClearMarkers {
    bool selection = false;
    bool fieldMenu = false;
};

/// Takes the field menu and its selection marker away.
struct CloseFieldMenu {};

struct OpenFieldMenu {
    Cell cell;
};

/// Selects one of the player's units afresh, to show what it can still do.
struct Select {
    UnitId unit = 0;
};

/// A versus battle is to be written to its slot now.
struct VersusSave {};

/// `Battle::phase` has changed.
struct PhaseChange {};

/// The banner of a computer nation whose turn begins.
struct EnemyTurn {
    NationId nation = 0;
};

/// The picture beside that banner, of the unit whose step runs. It stays until the next one or the next banner.
struct ActingUnit {
    UnitId unit = 0;  ///< 0 for a hidden one: no picture.
};

/// A popup is due, and then `closePopup`. No other popup, `NewRound` or `EndRound` comes before that.
struct OpenPopup {
    Popup popup;
};

/// The tour of the screen has moved on to this stop, or with `none` is over.
struct TourStop {
    HudTour stop = HudTour::none;
};

/// The end-of-turn check has found the mission still open: the turn-start overlay is due, and then `startTurn`.
struct NewRound {};

/// The mission is over: its result is due.
struct EndRound {};

}  // namespace tarkon::cue

namespace tarkon {

using Cue = std::variant<cue::Sound, cue::Pan, cue::Walk, cue::Lunge, cue::Hit, cue::Fade, cue::Appear, cue::Explosion,
                         cue::Label, cue::Star, cue::FuelChange, cue::Hammer, cue::ClearMarkers, cue::CloseFieldMenu,
                         cue::OpenFieldMenu, cue::Select, cue::VersusSave, cue::PhaseChange, cue::EnemyTurn,
                         cue::ActingUnit, cue::OpenPopup, cue::TourStop, cue::NewRound, cue::EndRound>;

}  // namespace tarkon
