/*
 * Draws one unit and moves its picture as the battle's cues ask. A refresh condenses the record
 * into a Look and rebuilds the pieces only when that has changed, while position, visibility and
 * dimming are handled apart. The link between refreshes and cues is cell_: a walk sets it to the
 * destination beforehand, so that a refresh during the walk finds nothing to move. Only figure_ is
 * carried along by motion_; the symbols jump to the new cell at once.
 */
#include "game/battle/map/unit_figure.hpp"

#include <fmt/core.h>

#include "base/numbers.hpp"
#include "game/ui/theme.hpp"
#include "game/ui/unit_pictures.hpp"
#include "rules/battle/unit_cycle.hpp"
#include "rules/units/placement.hpp"

namespace tarkon {
namespace {

constexpr int kHealthFrames = 12;
constexpr double kHidingAlpha = 0.5;
constexpr double kHidingMarkAlpha = 0.6;
constexpr double kDimmedAlpha = 0.25;
constexpr double kRadarAlpha = 0.5;
constexpr double kRadarGrowth = 8;
constexpr const char* kPortraitSheet = "assets/sprite/general_detail_head.png";

/// A mark and its place from the cell's centre.
struct Mark {
    const char* file;
    Point at;
    Size size;
};

constexpr Mark kFuel{"assets/sprite/current_fuel_sprite.png", {13, -11}, {10, 10}};
constexpr Mark kHiding{"assets/icons/unit_invisible.png", {3, -14}, {12, 12}};
constexpr Mark kHealth{"assets/sprite/health_bar.png", {-15, 8}, {7, 12.25}};
constexpr Mark kMorale{"assets/sprite/barBg_sheet.png", kHealth.at, {17.5, 17.5}};
constexpr Mark kFlag{kFlagSheet, {-6, 14}, {11, 11}};
constexpr Mark kPlate{"assets/sprite/unit_hud_sheet.png", kFlag.at, {19, 19}};
constexpr Mark kHonor{"assets/sprite/unit_upgrade_sprite2.png", {15.5, 7}, {5.5, 12}};
constexpr Mark kPortrait{kPortraitSheet, {-11, -12}, {15, 18}};
constexpr Mark kAxisRank{"assets/sprite/general_rank_axis.png", {-2.5, -17.5}, {8, 8}};
constexpr Mark kAlliedRank{"assets/sprite/general_rank_allied.png", kAxisRank.at, kAxisRank.size};
constexpr Mark kHealthRing{"assets/sprite/health_circle.png", {}, {24, 24}};
constexpr Mark kStrategicPortrait{kPortraitSheet, {0, -29}, {35, 42}};

Image newMark(const Group& group, const Mark& mark, int frame = 1) {
    return group.newImage({.file = mark.file, .frame = frame, .at = mark.at, .size = mark.size});
}

// The words are part of the symbols' file names, as in enemy_unit_. They are literals, so the view
// kept in Look stays valid.
std::string_view relationOf(const Battle& battle, NationId owner) {
    if (owner == battle.player()) return "own";
    if (battle.isAlly(owner, battle.player())) return "friend";
    return battle.isEnemy(owner, battle.player()) ? "enemy" : "neutral";
}

int healthFrame(const UnitRecord& unit) {
    // Rounding up and the lower bound keep a badly hurt unit on a drawn frame: 50 of 100 points
    // give 6, while 1 of 100 gives 0.12 and so 1. The factor 1.0 keeps the division from dropping
    // fractions.
    return std::clamp(roundUp(1.0 * unit.hp / unit.hpOld * kHealthFrames), 1, kHealthFrames);
}

}  // namespace

UnitFigure::UnitFigure(const MapCanvas& canvas, const Homes& homes, const UnitRecord& unit)
    : canvas_(canvas),
      figure_(homes.figures.newGroup({.name = fmt::format("unit {}", unit.unitId)})),
      symbol_(homes.symbols.newGroup({.name = fmt::format("symbol {}", unit.unitId)})),
      symbolGeneral_(homes.generals.newGroup()),
      facing_(startFacing(canvas.battle, unit)) {
    // This has to come before refresh, since lookOf reads cell_ to learn whether the place has a
    // text of its own.
    standOn(*unit.cell);
    refresh(unit);
}

UnitFigure::~UnitFigure() {
    for (const Group& part : {figure_, symbol_, symbolGeneral_}) part.remove();
}

// A field of the record that alters the drawing must be reflected here, because an equal Look
// leaves the old pieces standing.
UnitFigure::Look UnitFigure::lookOf(const UnitRecord& unit) const {
    const Battle& battle = canvas_.battle;
    // A general who is not to be shown counts as none, which leaves portrait and rank at 0.
    const GeneralRecord* general = unit.notShowGeneral ? nullptr : battle.generalOf(unit);
    return {.artId = unit.artId,
            .transport = unit.transport,
            .owner = unit.owner,
            .relation = relationOf(battle, unit.owner),
            .health = healthFrame(unit),
            .honor = unit.honor,
            .moral = unit.status.moral,
            .fuel = checkUnitSupply(battle, unit),
            .ready = canStillAct(battle, unit),
            .hiding = presenceOf(battle, unit) == Presence::faint,
            .target = unit.target,
            .radar = unit.showRadarEffect,
            .onNamedPlace = !unit.text.empty() && !battle.MapData[cell_].building.text.empty(),
            .text = unit.text,
            .portrait = general != nullptr ? general->pic : 0,
            .rank = general != nullptr ? general->level : 0};
}

void UnitFigure::refresh(const UnitRecord& unit) {
    const Battle& battle = canvas_.battle;
    // After a walk has begun, cell_ is already its destination, so this does not cut the walk
    // short.
    if (unit.cell && *unit.cell != cell_) standOn(*unit.cell);
    if (drawn_.changesTo(lookOf(unit))) {
        drawPulses(unit);
        drawPicture(unit);
        drawMarks(battle.ownType(unit));
        drawSymbol(battle.ownType(unit));
        // A portrait other than 0 means that lookOf found a general, so the pointer is not null
        // here.
        if (drawn_.look.portrait != 0) drawGeneral(*battle.generalOf(unit));
    }
    // One that has left the map fades as it was last seen.
    if (!unit.cell) return;
    const bool seen = presenceOf(battle, unit) != Presence::hidden;
    for (const Group& part : {figure_, symbol_, symbolGeneral_}) part.setVisible(seen);
    const bool dimmed = contains(battle.mission.tutorial.dimmed, unit.unitId);
    // The alpha is touched only when the dimming changes, so that an ordinary refresh does not
    // disturb the alpha transition of a unit that is just appearing.
    if (std::exchange(dimmed_, dimmed) != dimmed) figure_.setAlpha(dimmed ? kDimmedAlpha : 1);
}

Rect UnitFigure::pictureBounds() const {
    // The picture's box is relative to figure_. Adding the group's present position makes the
    // result follow a unit in the middle of a walk.
    const Rect box = pic_.bounds();
    const Point at = figure_.position();
    return {box.left + at.x, box.top + at.y, box.right + at.x, box.bottom + at.y};
}

void UnitFigure::drawPulses(const UnitRecord& unit) {
    Pieces& pieces = drawn_.pieces;
    if (unit.showRadarEffect) {
        const double side = canvas_.geometry.hex.width;
        const Image ring =
            figure_.newImage({.file = "assets/circle_select.png", .size = Size{side, side}, .alpha = kRadarAlpha});
        ring.setInputEnabled(false);
        pulse(pieces.add(ring), kRadarGrowth);
    }
    if (!unit.target) return;
    // Both groups get a frame, so that the target is marked in the strategic view too.
    for (const Group& part : {figure_, symbol_}) pieces.add(newTargetFrame(canvas_, part, {}));
}

void UnitFigure::drawPicture(const UnitRecord& unit) {
    Pieces& pieces = drawn_.pieces;
    if (!unit.text.empty() && canvas_.style.showInfoText) {
        const Text caption = pieces.add(newCaption(canvas_, figure_, unit.text, {}));
        // The building on this cell has a text as well, so the unit's caption moves down by its
        // own height to clear it.
        if (drawn_.look.onNamedPlace) caption.moveBy({0, caption.height()});
    }
    pic_ = pieces.add(
        UI::displayUnitPic(canvas_.battle.catalogue, figure_, {.artId = unit.transport, .owner = unit.owner}));
    pic_.setMask(kHexMask);
    // A new image starts unmirrored, so the facing kept from before is applied again.
    face(facing_);
    if (!drawn_.look.hiding) return;
    pic_.setAlpha(kHidingAlpha);
    pieces.add(newMark(figure_, kHiding)).setAlpha(kHidingMarkAlpha);
}

void UnitFigure::drawMarks(const UnitSpec& type) {
    constexpr int kLowFuelFrame = 3;
    constexpr int kCriticalFuelFrame = 4;
    const Look& look = drawn_.look;
    const auto add = [&](const Mark& mark, int frame) { drawn_.pieces.add(newMark(figure_, mark, frame)); };
    // Fuel comes before the early return, so barriers and units without a HUD can still show it.
    if (look.fuel != FuelGauge::hidden) add(kFuel, look.fuel == FuelGauge::low ? kLowFuelFrame : kCriticalFuelFrame);
    if (type.ignoreHud || type.isBarrier()) return;
    add(kHealth, look.health);
    add(kFlag, theme::flagFrame(look.owner));
    add(kPlate, look.ready ? 2 : 1);
    // The value of Moral serves directly as the frame number, so its enumerators have to match the
    // sheet.
    add(kMorale, static_cast<int>(look.moral));
    add(kHonor, look.honor);
}

void UnitFigure::drawSymbol(const UnitSpec& type) {
    const std::string file = fmt::format("assets/icons/{}_unit_{}.png", drawn_.look.relation, wordOf(type.unit));
    drawn_.pieces.add(symbol_.newImage({.file = file, .size = kHealthRing.size}));
    drawn_.pieces.add(newMark(symbol_, kHealthRing, drawn_.look.health));
}

void UnitFigure::drawGeneral(const GeneralRecord& general) {
    Pieces& pieces = drawn_.pieces;
    pieces.add(newMark(figure_, kPortrait, general.pic));
    pieces.add(newMark(figure_, general.nation == UnitAssets::axis ? kAxisRank : kAlliedRank, general.level));
    pieces.add(newMark(symbolGeneral_, kStrategicPortrait, general.pic));
}

void UnitFigure::face(Facing facing) {
    facing_ = facing;
    pic_.setScale(facing == Facing::left ? -1 : 1, 1);
}

void UnitFigure::standOn(Cell cell) {
    cell_ = cell;
    // Without this a transition under way would pull the figure off the cell again at its next
    // step.
    motion_.cancel();
    for (const Group& part : {figure_, symbol_, symbolGeneral_}) part.setPosition(canvas_.centerOf(cell));
}

// Needs at least two points, because the step reads way.size() - 2. The figure is put on the first
// point at once and waits there through the delay.
void UnitFigure::travel(std::vector<Point> way, Millis delay, Millis stepTime) {
    const double stretches = static_cast<double>(way.size()) - 1;
    figure_.setPosition(way.front());
    figure_.toFront();
    const auto step = [figure = figure_, way = std::move(way), stretches](double share) {
        const double done = share * stretches;
        // Four points make three stretches, so a share of 0.5 gives 1.5, halfway from way[1] to
        // way[2]. At share 1 the bound keeps the index at 2, and the figure ends on way[3] without
        // reading past it.
        const auto from = std::min(static_cast<std::size_t>(done), way.size() - 2);
        figure.setPosition(way[from] + (way[from + 1] - way[from]) * (done - static_cast<double>(from)));
    };
    motion_ = figure_.to({.time = stretches * stepTime, .delay = delay, .onStep = step});
}

void UnitFigure::play(const cue::Walk& walk) {
    if (walk.facing) face(*walk.facing);
    std::vector way{canvas_.centerOf(walk.from)};
    for (const Cell cell : walk.cells) way.push_back(canvas_.centerOf(cell));
    // This has to precede travel, because standOn cancels motion_ and would end the new walk. The
    // list of cells must not be empty.
    standOn(walk.cells.back());
    travel(std::move(way), walk.delay, walk.stepTime);
}

void UnitFigure::play(const cue::Lunge& lunge) {
    const Point home = canvas_.centerOf(lunge.from);
    const Point target = canvas_.centerOf(lunge.target);
    const Size pitch = canvas_.geometry.pitch;
    // The figure turns back half a pitch before the target: along a row, with home at x 0, the
    // target at 40 and a pitch of 40, it reaches 20. Between rows only the vertical way is
    // shortened.
    const Point shortBy = home.y == target.y ? Point{std::copysign(pitch.width / 2, home.x - target.x), 0}
                                             : Point{0, std::copysign(pitch.height / 2, home.y - target.y)};
    standOn(lunge.from);
    // Out and back are two stretches, so the whole lunge lasts twice its duration.
    travel({home, target + shortBy, home}, lunge.delay, lunge.duration);
}

void UnitFigure::play(const cue::Appear& appear) const {
    figure_.setAlpha(0);
    figure_.to({.time = appear.duration, .alpha = 1});
}

void UnitFigure::play(const cue::Fade& fade) {
    // The symbols vanish at once, even when the figure's own fading is delayed.
    symbol_.remove();
    symbolGeneral_.remove();
    // The callback keeps its own handle to the group instead of reaching through this object.
    const auto remove = [figure = figure_] { figure.remove(); };
    fade_ = figure_.to({.time = fade.duration, .delay = fade.delay, .alpha = 0, .onComplete = remove});
}

}  // namespace tarkon
