#pragma once

#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/battle/setup.hpp"
#include "rules/battle/turn_loop.hpp"
#include "rules/mission/popups.hpp"
#include "support/game_catalogue.hpp"

namespace tarkon::test {

constexpr NationId kPlayer = 2;
constexpr NationId kEnemy = 24;
constexpr NationId kAlly = 22;
constexpr NationId kNeutral = 7;

// First models of the game's catalogue.
constexpr ArtId kInfantry = 1;
constexpr ArtId kArmouredCar = 10;
constexpr ArtId kLightTank = 12;
constexpr ArtId kFighter = 19;
constexpr ArtId kBomber = 24;
constexpr ArtId kHowitzer = 28;
constexpr ArtId kDestroyer = 39;
constexpr ArtId kArmouredTrain = 57;

/// A small battle for a rule test: draw the map, add units, change `record`, `catalogue` or `setup` at will, `start`.
///
///     test::Skirmish skirmish({". . f .",
///                              " . r . ~"});
///     skirmish.add(kInfantry, kPlayer, {1, 1});
///     Battle& battle = skirmish.start();
///
/// The drawing is what lies inside the frame, so its first mark is cell (1, 1). Spaces are ignored. All cells are the
/// player's, there is no fog, and every nation has 100 of each stock. The mission stays open until the last turn, as
/// long as the player has a unit or a building, and popups close at once.
class Skirmish {
public:
    explicit Skirmish(std::vector<std::string> rows) {
        for (std::string& row : rows) std::erase(row, ' ');
        ScenarioConfig& config = record.config;
        config.mapName = "skirmish";
        config.scenarioYear = setup.settings.year = 1939.09;
        config.mapSizeX = static_cast<int>(rows.front().size()) + 1;
        config.mapSizeY = static_cast<int>(rows.size()) + 1;
        config.fitArrays();
        for (int y = 1; y < config.mapSizeY; ++y) {
            for (int x = 1; x < config.mapSizeX; ++x) {
                config.terrainData[config.indexOf({x, y})] = terrainOf(rows.at(y - 1).at(x - 1));
                own(kPlayer, {x, y});
            }
        }
        addNation(kPlayer, Alliance::axis, {kPlayer, kAlly}, {kEnemy}).status = NationStatus::player;
        addNation(kAlly, Alliance::axis, {kAlly, kPlayer}, {kEnemy});
        addNation(kEnemy, Alliance::allied, {kEnemy}, {kPlayer, kAlly});
        addNation(kNeutral, Alliance::allied, {kNeutral}, {});
        record.victoryCondition[kPlayer] = {20, 16, 12, 10, 8, 6};
        record.targetObjective = {lostStatus(kPlayer), {.typ = ObjectiveTyp::destroy_spot, .coords = {{0, 0}}}};
        setup.settings.FOW = false;
    }

    /// Open land.
    Skirmish(int columns, int rows) : Skirmish(std::vector(rows, std::string(columns, '.'))) {}

    /// Ids count from 1. The reference is to the record, not to the running battle.
    UnitRecord& add(ArtId artId, NationId owner, Cell cell) {
        const UnitId id = record.unitData.empty() ? 1 : UnitId(record.unitData.rbegin()->first.value() + 1);
        return record.unitData[id] = {
                   .unitId = id, .cell = cell, .artId = artId, .owner = owner, .attack = true, .move = true};
    }

    /// Gives the unit a general of level 1 without attributes or skills.
    GeneralRecord& lead(UnitRecord& unit) {
        unit.general = static_cast<int>(record.generalSpecs.size()) + 1;
        return record.generalSpecs[unit.general] = {.id = unit.general, .originId = unit.general, .name = "General"};
    }

    FieldBuilding& build(BuildingId id, NationId owner, Cell cell) {
        own(owner, cell);
        return record.config.buildingData[record.config.indexOf(cell)] = {.id = id};
    }

    void own(NationId owner, Cell cell) { record.config.nationData[record.config.indexOf(cell)] = owner; }

    /// Gives `owner` every cell from this column on.
    void ownFrom(NationId owner, int column) {
        for (int y = 1; y < record.config.mapSizeY; ++y) {
            for (int x = column; x < record.config.mapSizeX; ++x) own(owner, {x, y});
        }
    }

    /// Makes the computer leave every other nation's units where they are.
    void freezeComputer() {
        for (auto& [id, nation] : record.nations) nation.KI = Personality::static_;
    }

    UnitSpec& type(ArtId artId) { return catalogue.unitSpecs.at(artId); }

    /// Loads `record`, and lets the time pass until nothing more happens. A battle started before is gone.
    Battle& start() {
        auto loaded = loadBattle(catalogue, texts, record, setup);
        if (!loaded) throw std::runtime_error(loaded.error());
        battle = std::move(*loaded);
        battle->onCue = [this](const Cue& cue) {
            cues.push_back(cue);
            if (closesPopups && std::holds_alternative<cue::OpenPopup>(cue)) closePopup(*battle);
        };
        startBattle(*battle);
        battle->clock.drain();
        return *battle;
    }

    /// Saves the running battle and starts it anew from that.
    Battle& reload() {
        record = recordOf(*battle, SaveKind::midTurn);
        return start();
    }

    /// Ends the turn and plays on to the player's next.
    void playRound() {
        nextTurn(*battle);
        battle->clock.drain();
        startTurn(*battle);
        battle->clock.drain();
    }

    UnitRecord& unit(UnitId id) { return battle->unitData.at(id); }

    template <class Kind>
    [[nodiscard]] std::vector<Kind> played() const {
        std::vector<Kind> found;
        for (const Cue& cue : cues) {
            if (const Kind* match = std::get_if<Kind>(&cue)) found.push_back(*match);
        }
        return found;
    }

    Catalogue catalogue = gameCatalogue();
    TextTable texts;
    ScenarioRecord record;
    BattleSetup setup;
    std::unique_ptr<Battle> battle;
    std::vector<Cue> cues;
    bool closesPopups = true;

private:
    /// As in scenario files, except that `~` is ordinary water.
    static TerrainId terrainOf(char mark) {
        static const std::map<char, TerrainId> kLegend = {{'~', 2},  {'p', 3},  {'.', 4},  {'f', 5},
                                                          {'h', 6},  {'M', 7},  {'r', 11}, {'B', 14},
                                                          {'#', 15}, {'c', 16}, {'=', 18}};
        return kLegend.at(mark);
    }

    NationState& addNation(NationId id, Alliance alliance, std::vector<NationId> allies,
                           std::vector<NationId> enemies) {
        return record.nations[id] = {.stock = {100, 100, 100},
                                     .allies = std::move(allies),
                                     .enemies = std::move(enemies),
                                     .alliance = alliance,
                                     .conquer = id};
    }
};

}  // namespace tarkon::test

namespace tarkon {

inline void PrintTo(const Cell& cell, std::ostream* out) {
    *out << '(' << cell.x << ", " << cell.y << ')';
}

}  // namespace tarkon
