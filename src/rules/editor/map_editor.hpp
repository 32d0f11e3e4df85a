#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"
#include "base/words.hpp"
#include "rules/state/battle.hpp"

/// The map editor's changes to a running battle. Each changes the cells and the map arrays alike, or nothing and says
/// why, in the battle's language.
namespace tarkon::mapGeneratorHelper {

/// What a tap on a cell does.
enum class EditorMode { setUnit, setBuilding, setNation, setMap, setBasic, setTile };
constexpr auto wordsOf(EditorMode) {
    return words("setUnit", "setBuilding", "setNation", "setMap", "setBasic", "setTile");
}

/// The one after it, and after the last the first.
EditorMode nextMode(EditorMode mode);

constexpr int kLargestBrush = 2;

/// What the editor paints and places. It lasts from one battle to the next.
struct EditorState {
    EditorMode state = EditorMode::setUnit;
    TerrainId choosenTile = 4;
    int choosenBasic = 1;
    ArtId choosenUnit = 1;
    BuildingId choosenBuilding = 1;  ///< 0 deletes.
    NationId nation = kFirstNation;  ///< Painted as owner, and owner of the units placed.
    int radius = 0;                  ///< Of the brush, 0 to `kLargestBrush`.
    /// The honor that the editor has given or taken from each unit of this battle, for the scenario file: the honor
    /// a unit has in the battle holds what its general and its side's experience added when it was placed.
    std::map<UnitId, int> honorChanges;
};

/// Each battle starts with the player's nation, the smallest brush and no honor changed.
void initGenerator(EditorState& editor, const Battle& battle);

/// The cells of the square of `radius` around `cell` that lie on the map.
std::vector<Cell> brushOf(const Battle& battle, Cell cell, int radius);

void paintTerrain(Battle& battle, Cell cell, int radius, TerrainId terrain);
void paintBasic(Battle& battle, Cell cell, int radius, int basic);
/// Owners 0 and 1 put the cells out of play once the map is built again.
void paintOwner(Battle& battle, Cell cell, int radius, NationId owner);

/// A new unit of a base type under the next id, ready for the scenario: it may move and attack at once.
Result<UnitId> placeUnit(Battle& battle, Cell cell, ArtId artId, NationId owner);

/// The unit leaves the map for good, and its general is free. Its id is not given out again.
void deleteUnit(Battle& battle, UnitId id);
/// One honor up, to at most 11, or down, to at least 1.
void levelUpUnit(EditorState& editor, Battle& battle, UnitId id);
void levelDownUnit(EditorState& editor, Battle& battle, UnitId id);
/// One model up or down its type's line, keeping all else of the unit.
Result<> upgradeUnit(Battle& battle, UnitId id);
Result<> downgradeUnit(Battle& battle, UnitId id);
/// Into this carrier, or out of it when the unit rides it already.
Result<> toggleCarrier(Battle& battle, UnitId id, ArtId carrier);
void toggleUnitTarget(Battle& battle, UnitId id);

/// Gives the unit one order, which replaces any other. "secure" takes the unit's cell and `none` clears the order;
/// the others take a typed cell, and do nothing while a field is empty. True when the order was changed.
Result<bool> setOrder(Battle& battle, UnitId id, OrderArt art, std::string_view x = {}, std::string_view y = {});
/// The unit is left out when this nation is played. Nothing happens while the field is empty.
Result<bool> hideFrom(Battle& battle, UnitId id, std::string_view nation);

/// The text of a unit's order, part by part.
std::string describeOrder(const UnitOrder& order);

enum class BuildingTap {
    none,
    placed,
    deleted,
    edit,  ///< There is a building, and one is picked: edit it.
};
/// Places a building of `choosen` on an empty cell, or with 0 deletes the one there.
BuildingTap tapBuilding(Battle& battle, Cell cell, BuildingId choosen);

enum class BuildingFlag { target, important, recruit, convoy };
[[nodiscard]] bool flagOf(const FieldBuilding& building, BuildingFlag flag);
void toggleBuildingFlag(Battle& battle, Cell cell, BuildingFlag flag);
void renameBuilding(Battle& battle, Cell cell, const std::string& name);

/// Makes the map `width` columns wide, adding or cutting columns at its right edge, and builds the cells anew. Both
/// fields must hold whole numbers, but the height only is printed; an empty field does nothing. A narrowing that
/// would cut off a unit is refused. True when the map was changed.
Result<bool> setMapWidth(Battle& battle, std::string_view width, std::string_view height);

/// A whole number typed into a field; none for an empty field.
Result<std::optional<int>> wholeNumber(const Battle& battle, std::string_view text);

}  // namespace tarkon::mapGeneratorHelper
