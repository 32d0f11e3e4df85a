#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/result.hpp"
#include "rules/state/battle.hpp"

/// From a record to a running battle, and back.
namespace tarkon {

struct VersusUnit {
    ArtId artId = 0;
    NationId owner = 0;
    GeneralId general = 0;  ///< Key of `generalData`.
    std::optional<int> honorOverride;
};

/// Each group's units stand on that group's start cells, in order.
struct VersusArmy {
    std::vector<VersusUnit> ground;
    std::vector<VersusUnit> air;
    std::vector<VersusUnit> water;
};

struct VersusParams {
    std::optional<std::int64_t> match_id;
    bool reconnect = false;  ///< A match is resumed: its armies are in the record already.
    VersusArmy unitDataPlayer1;
    VersusArmy unitDataPlayer2;
    GeneralSpecs generalData;
};

struct BattleSetup {
    BattleSettings settings;
    std::optional<NationId> choosenNation;  ///< Played in place of the record's `activePlayer`.
    std::optional<VersusParams> versus;
    Random random{0};
};

/// Builds the battle of a start state or a saved game, whose ids and cells have been checked against the catalogue.
/// Fails when the nation to be played cannot be. The catalogue and the texts must outlive the battle.
Result<std::unique_ptr<Battle>> loadBattle(const Catalogue& catalogue, const TextTable& loca, ScenarioRecord record,
                                           const BattleSetup& setup);

/// Hands a loaded battle to the player, with the turn's first event a moment later. Set `onCue` before.
void startBattle(Battle& battle);

enum class SaveKind {
    turnStart,  ///< The autosave: the turn's events are still to run.
    midTurn,
};

/// The battle as a saved game.
ScenarioRecord recordOf(const Battle& battle, SaveKind kind);

/// Writes the cells as they stand into the map arrays of `config`, fitted to its size, and its sets of revealed and
/// unbuildable cells anew. Cells beyond the map's size are left out.
void storeCells(const Battle& battle, ScenarioConfig& config);
/// Writes one cell's terrain, ground cover, owner and building into the map arrays, which must fit the map.
void storeCell(const HexField& field, ScenarioConfig& config);

/// Builds `MapData` from the map arrays of the battle's record, without units.
void buildGrid(Battle& battle);

}  // namespace tarkon
