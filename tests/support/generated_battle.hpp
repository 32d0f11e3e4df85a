/*
 * Builds a large random battle that depends only on its plan. The constructor draws the land as
 * rows of terrain letters; generate() then shares it out among the nations, puts buildings on it
 * and adds units until the planned number stands. The letters stay in rows_ and decide what may be
 * built or placed on a cell. All steps draw from one random sequence, so an added, dropped or
 * moved draw changes every battle after that point.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/map/rings.hpp"
#include "support/battle_fixture.hpp"

namespace tarkon::test {

/// By default a war of the size of the largest maps.
struct WarPlan {
    // Cells run from 1 to one less than the size, so 50 by 69 gives 49 by 68, or 3332 cells.
    int mapSizeX = 50;
    int mapSizeY = 69;
    int nations = 20;  ///< From 2 on; the even ids are on the player's side.
    // Each unit needs a free cell of fitting terrain; generate() goes on drawing cells until all
    // are placed.
    int units = 300;
    std::uint64_t seed = 1;
};

/// Draws seas, islands, woods, ranges, rivers and roads, shares them out, and gives every nation towns, works, stocks
/// and a mixed army without orders. The fog is on.
class WarGenerator {
public:
    explicit WarGenerator(const WarPlan& plan) : plan_(plan), random_(plan.seed), war_(drawLand()) {}

    // Hands over the war by moving it out, so a generator serves once.
    Skirmish generate() && {
        war_.setup = {.settings = {.year = war_.record.config.scenarioYear}, .random = Random(plan_.seed)};
        // Has to come before settling and enlisting, which both ask who owns a cell.
        foundNations();
        for (const Cell cell : inner_) settle(cell);
        while (std::ssize(war_.record.unitData) < plan_.units) enlist(oneOf(inner_));
        return std::move(war_);
    }

private:
    // The list must not be empty. An entry that is repeated is drawn more often: "fffhhM" gives f
    // in three of six draws.
    template <class List>
    typename List::value_type oneOf(const List& list) {
        return list[static_cast<std::size_t>(random_.between(0, static_cast<int>(list.size()) - 1))];
    }
    bool oneIn(int count) { return random_.between(1, count) == 1; }
    // Cells count from 1 and rows from 0, so cell (1, 1) is rows_[0][0]. Nothing is checked here;
    // the cell must be an inner one.
    char& mark(Cell cell) { return rows_[cell.y - 1][cell.x - 1]; }
    [[nodiscard]] bool isInner(Cell cell) const {
        return cell.x > 0 && cell.y > 0 && cell.x < plan_.mapSizeX && cell.y < plan_.mapSizeY;
    }

    /// A patch with a ragged edge.
    void blot(char terrain, int radius) {
        const Cell centre = oneOf(inner_);
        for (const Cell cell : inner_) {
            const int ring = distance(centre, cell);
            // With radius 2, the centre and the first ring are filled, and about half of the
            // second.
            if (ring < radius || (ring == radius && oneIn(2))) mark(cell) = terrain;
        }
    }

    /// A line that wanders over the land by these steps. Roads bridge the rivers they meet.
    void trace(char terrain, const std::array<Slot, 3>& steps) {
        constexpr int kLength = 18;
        Cell cell = oneOf(inner_);
        // isInner comes before mark, which must not be asked about a cell beyond the land. A line
        // also ends where it meets the sea.
        for (int step = 0; step < kLength && isInner(cell) && mark(cell) != '~'; ++step) {
            mark(cell) = terrain == '=' && mark(cell) == 'r' ? 'B' : terrain;
            cell = neighbour(cell, oneOf(steps));
        }
    }

    std::vector<std::string> drawLand() {
        rows_.assign(plan_.mapSizeY - 1, std::string(plan_.mapSizeX - 1, '.'));
        for (int y = 1; y < plan_.mapSizeY; ++y) {
            for (int x = 1; x < plan_.mapSizeX; ++x) inner_.push_back({x, y});
        }
        // The added 1 gives even a tiny map one of each: 3332 cells make 56 patches at one per 60,
        // and 7 seas at one per 500.
        const auto onePer = [this](int cells) { return static_cast<int>(inner_.size()) / cells + 1; };
        for (int count = onePer(60); count > 0; --count) blot(oneOf(std::string("fffhhM")), random_.between(1, 2));
        // The upper radius is 8 on a map 50 wide. It falls below the lower one on maps narrower
        // than 18.
        for (int count = onePer(500); count > 0; --count) blot('~', random_.between(3, plan_.mapSizeX / 6));
        // Comes after the seas, so that open land can rise from them as islands.
        for (int count = onePer(400); count > 0; --count) blot('.', 2);
        for (int count = onePer(300); count > 0; --count)
            trace('r', {Slot::southEast, Slot::southWest, Slot::southEast});
        // Roads follow the rivers, or there would be nothing to bridge. East is listed twice and
        // so taken in two of three steps.
        for (int count = onePer(120); count > 0; --count) trace('=', {Slot::east, Slot::east, Slot::northEast});

        for (const Cell cell : inner_) {
            const Cell shore = neighbour(cell, oneIn(2) ? Slot::west : Slot::east);
            if (mark(cell) == '~' && isInner(shore) && mark(shore) == '.' && oneIn(4)) mark(cell) = 'p';
            if (mark(cell) == '.' && oneIn(16)) mark(cell) = 'c';
        }
        // Returns a copy, as rows_ is still needed for placing buildings and units.
        return rows_;
    }

    /// The even ids take the player's side, the odd ones the other.
    static bool isPlayerSide(NationId nation) { return nation.value() % 2 == 0; }

    /// Every cell goes to the nearest capital.
    void foundNations() {
        constexpr std::array kPersonalities = {Personality::normal, Personality::aggressive, Personality::passive,
                                               Personality::allIn, Personality::hunter};
        const NationId end = kFirstNation.value() + plan_.nations;
        std::vector<Cell> capitals;
        war_.record.nations.clear();
        for (NationId id = kFirstNation; id < end; id = nextNation(id)) {
            NationState& nation = war_.record.nations[id];
            nation = {.stock = {300, 150, 400},
                      .KI = kPersonalities[static_cast<std::size_t>(id.value()) % kPersonalities.size()],
                      .alliance = isPlayerSide(id) ? Alliance::axis : Alliance::allied,
                      .conquer = id};
            // The loop meets the nation itself too, so each stands in its own list of allies.
            for (NationId other = kFirstNation; other < end; other = nextNation(other)) {
                (isPlayerSide(other) == isPlayerSide(id) ? nation.allies : nation.enemies).push_back(other);
            }
            capitals.push_back(oneOf(inner_));
        }
        for (const Cell cell : inner_) {
            // On a tie the capital founded first wins. If two capitals fall on one cell, the later
            // nation gets no land.
            const auto nearest = std::ranges::min_element(capitals, {}, [cell](Cell to) { return distance(cell, to); });
            // Capitals were added in the order of the ids, so the position in the list gives the
            // nation.
            war_.own(kFirstNation.value() + static_cast<int>(nearest - capitals.begin()), cell);
        }
    }

    [[nodiscard]] NationId ownerOf(Cell cell) const {
        return war_.record.config.nationData[war_.record.config.indexOf(cell)];
    }

    void settle(Cell cell) {
        constexpr std::array kTowns = {1, 1, 2, 2, 3, 3, 4, 5, 7, 9, 10, 12, 25, 26};
        constexpr std::array kAirfields = {17, 18, 19};
        constexpr std::array kHarbors = {21, 22, 23};
        if (mark(cell) == 'c') war_.build(oneOf(kTowns), ownerOf(cell), cell);
        if (mark(cell) == 'p') war_.build(oneOf(kHarbors), ownerOf(cell), cell);
        if (mark(cell) == '.' && oneIn(120)) war_.build(oneOf(kAirfields), ownerOf(cell), cell);
    }

    void enlist(Cell cell) {
        constexpr std::array kArmy = {1,  1,  1,  1,  2,  3,  4,  7,  9,  10, 11, 12,
                                      12, 14, 26, 28, 29, 30, 19, 19, 20, 24, 55};
        constexpr std::array kFleet = {39, 39, 40, 42, 45, 1};
        const bool taken =
            std::ranges::any_of(war_.record.unitData, [cell](auto& unit) { return unit.second.cell == cell; });
        // The cell may be refused, and then no unit is added; the caller counts the units, not the
        // calls.
        if (taken || mark(cell) == 'M' || mark(cell) == 'r' || mark(cell) == 'c') return;

        const bool afloat = mark(cell) == '~' || mark(cell) == 'p';
        UnitRecord& unit = war_.add(afloat ? oneOf(kFleet) : oneOf(kArmy), ownerOf(cell), cell);
        // The fleet list also holds a land unit, which needs a ship to stand on water.
        if (afloat && unit.artId == kInfantry) unit.transport = unit_type::kShip;
    }

    // The order of these members matters: war_ is initialised by drawLand(), which uses the four
    // above it, so they must be declared first.
    const WarPlan plan_;
    Random random_;
    std::vector<std::string> rows_;
    std::vector<Cell> inner_;
    Skirmish war_;
};

/// Not started yet: its `record` can be loaded by anything that wants a large battle.
inline Skirmish generatedBattle(const WarPlan& plan = {}) {
    return WarGenerator(plan).generate();
}

}  // namespace tarkon::test
