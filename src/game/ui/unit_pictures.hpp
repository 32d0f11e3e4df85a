#pragma once

#include <string>

#include "game/app/graphics.hpp"
#include "profile/player_data.hpp"
#include "rules/state/nation.hpp"
#include "rules/state/tables.hpp"
#include "rules/state/unit.hpp"

namespace tarkon {
class App;
struct Battle;
}  // namespace tarkon

/// How a unit type looks and what it is called in the army of a nation.
namespace tarkon::UI {

std::string unitSheet(UnitAssets artSet);
std::string unitSheet(const Catalogue& catalogue, NationId owner);

/// The type's frame on the owner's sheet.
int showUnitPic(const Catalogue& catalogue, ArtId artId, NationId owner = kPlayerNation);
/// The frame of a unit as the map shows it: its carrier's, while it has one.
int showUnitPic(const Catalogue& catalogue, const UnitRecord& unit);

struct UnitPicOptions {
    ArtId artId = 0;  ///< For a unit on the map, its `transport`.
    NationId owner = kPlayerNation;
    Point at;
    double size = 40;
};

Image displayUnitPic(const Catalogue& catalogue, const Group& container, const UnitPicOptions& options);

struct UnitNameOptions {
    Alliance faction = Alliance::axis;  ///< In a battle, the owner's `alliance`.
    NationId owner = kPlayerNation;
    bool showYear = false;   ///< "[1939]" after the name.
    bool shortYear = false;  ///< " '39" after any name, also after one of the nation's own or a short one.
};

/// The name that the owner's nation has for the type, else its faction's, else the common one with its year.
std::string showUnitName(const App& app, ArtId artId, const UnitNameOptions& options = {});
/// As a nation of that battle calls it.
std::string showUnitName(const App& app, const Battle& battle, ArtId artId, NationId owner);

}  // namespace tarkon::UI
