/*
 * Answers battle cues by moving a band at the foot of the screen and refilling it. A phase change
 * raises or lowers the band, and the cues for a nation's turn and for an acting unit redraw two
 * groups inside it, which travel with it. The groups are separate so that a new unit replaces only
 * the picture of the last one.
 */
#include "game/battle/hud/enemy_turn_banner.hpp"

#include <fmt/core.h>

#include "game/battle/map_view.hpp"
#include "game/ui/unit_pictures.hpp"
#include "game/ui/widgets.hpp"

namespace tarkon {
namespace {

constexpr double kHeight = 40;
constexpr double kOutOfSight = 1;  ///< Below the screen's edge, so that not even the band's rule shows.
constexpr Millis kRiseTime = 50;
constexpr Millis kSinkTime = 250;
constexpr Millis kTextFade = 50;
constexpr Millis kFlagFade = 60;

/// The acting unit stands left of the middle, with the nation's flag and name to its right.
constexpr Point kUnitAt{-60, kHeight / 2};
constexpr Point kFlagAt{-24, kHeight / 2};
constexpr Point kTextAt{-8, kHeight / 2};

}  // namespace

EnemyTurnBanner::EnemyTurnBanner(MapView& screen) : screen_(screen) {
    const Rect area = screen.stage().area();
    // Starts just below the screen, in keeping with `raised_` being false.
    band_ = screen.layers().SystemInfoLayer.newGroup(
        {.at = {area.center().x, area.bottom + kOutOfSight}, .name = "enemyTurnBand"});
    band_.newRect({.size = {area.width(), kHeight}, .fill = theme::kPanelDark, .anchor = anchor::kTop});
    UI::createLine(band_, {-area.width() / 2, 0}, {area.width() / 2, 0}, {0.75, theme::kBrass});
    nation_ = band_.newGroup();
    unit_ = band_.newGroup({.name = "showUnitPic"});
}

void EnemyTurnBanner::play(const Cue& cue) {
    if (std::holds_alternative<cue::PhaseChange>(cue)) followPhase();
    if (const auto* turn = std::get_if<cue::EnemyTurn>(&cue)) KIshowEnemyTurn(turn->nation);
    if (const auto* acting = std::get_if<cue::ActingUnit>(&cue)) showUnitPic(acting->unit);
}

void EnemyTurnBanner::followPhase() {
    const bool computer = screen_.battle().phase == Phase::computer;
    // Stores the new state and compares it with the old one, so a phase change that keeps the same
    // side playing leaves the band and its contents alone.
    if (computer == std::exchange(raised_, computer)) return;
    nation_.clear();
    unit_.clear();
    // A rise may still be under way when the band has to sink; two transitions must not both drive
    // its y.
    band_.cancelTransitions();
    // `raised_` already holds the new state. On a stage 320 high the band's top edge goes to 280
    // when raised and to 321 when lowered.
    band_.to(
        {.time = raised_ ? kRiseTime : kSinkTime, .y = screen_.stage().height() + (raised_ ? -kHeight : kOutOfSight)});
}

void EnemyTurnBanner::KIshowEnemyTurn(NationId nation) const {
    const Loca& loca = screen_.loca;
    nation_.clear();
    // The picture shown belongs to the nation that acted before.
    unit_.clear();
    const Image flag = nation_.newImage(
        {.file = theme::kFlagSheet, .frame = theme::flagFrame(nation), .at = kFlagAt, .size = Size{20, 20}});
    const Text text = UI::createLabel(nation_, {.text = loca("ki_turn") + loca(fmt::format("nation_name.{}", nation)),
                                                .at = kTextAt,
                                                .width = 200,
                                                .align = Align::left,
                                                .fontSize = 10,
                                                .name = "enemyTurn"});
    for (const auto& [shown, time] : {std::pair<Object, Millis>{text, kTextFade}, {flag, kFlagFade}}) {
        shown.setAlpha(0);
        shown.to({.time = time, .alpha = 1});
    }
}

void EnemyTurnBanner::showUnitPic(UnitId unitId) const {
    const Battle& battle = screen_.battle();
    // Cleared before the lookup, so an id that is no longer found leaves the place empty instead
    // of showing the previous unit.
    unit_.clear();
    if (const UnitRecord* unit = battle.findUnit(unitId)) {
        UI::displayUnitPic(battle.catalogue, unit_, {.artId = unit->transport, .owner = unit->owner, .at = kUnitAt});
    }
}

}  // namespace tarkon
