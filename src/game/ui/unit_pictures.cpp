/*
 * Picks the sheet, the frame and the name of a unit type for its owner. Sheet and frame both take
 * their art set from `artSetOf`, so the frame number belongs to the sheet that is loaded. Each
 * lookup goes from the special to the general and ends in a fallback. An owner that the catalogue
 * lacks is tolerated and drawn as axis, but a type must exist, since `unitSpecs` is read with
 * `at`.
 */
#include "game/ui/unit_pictures.hpp"

#include <array>
#include <optional>
#include <string_view>

#include <fmt/core.h>

#include "base/numbers.hpp"
#include "game/app/app.hpp"
#include "rules/state/battle.hpp"

namespace tarkon::UI {
namespace {

/// A nation that has pictures of its own on the sheet that it shares.
struct NationFrame {
    UnitAssets artSet;
    NationId owner;
    // The key in the type's `pic` table, tried before the key of the whole art set.
    std::string_view field;
};

constexpr std::array<NationFrame, 6> kNationFrames = {{
    {UnitAssets::allied, 4, "france"},
    {UnitAssets::allied, 17, "norway"},
    {UnitAssets::allied, 20, "unitedStates"},
    {UnitAssets::allied, 24, "poland"},
    {UnitAssets::axis, 6, "italy"},
    {UnitAssets::axis, 22, "slovakia"},
}};

// Folder and frame key both use the result, so `allied_france` shares the allied sheet. Owner 4
// still gets frames of its own there, through "france" in `kNationFrames`.
UnitAssets withOwnSheet(UnitAssets artSet) {
    return artSet == UnitAssets::allied_france ? UnitAssets::allied : artSet;
}

UnitAssets artSetOf(const Catalogue& catalogue, NationId owner) {
    const auto nation = catalogue.nation.find(owner);
    return nation == catalogue.nation.end() ? UnitAssets::axis : withOwnSheet(nation->second.unitAssets);
}

// An empty result means that the type has no such picture, which keeps it apart from a frame
// numbered 0.
std::optional<int> frameOf(const UnitSpec& type, std::string_view field) {
    const auto found = type.pic.find(field);
    return found == type.pic.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

std::string unitSheet(UnitAssets artSet) {
    return fmt::format("assets/units/{}/unit_sprite.png", wordOf(withOwnSheet(artSet)));
}

std::string unitSheet(const Catalogue& catalogue, NationId owner) {
    return unitSheet(artSetOf(catalogue, owner));
}

int showUnitPic(const Catalogue& catalogue, ArtId artId, NationId owner) {
    const UnitSpec& type = catalogue.unitSpecs.at(artId);
    const UnitAssets artSet = artSetOf(catalogue, owner);
    // Owner 20 with the allied set tries "unitedStates" first. A type without that key falls
    // through to "allied", then to the "allied" frame of its `origin` type, and at last to frame
    // 1.
    for (const NationFrame& special : kNationFrames) {
        if (special.artSet != artSet || special.owner != owner) continue;
        if (const auto frame = frameOf(type, special.field)) return *frame;
    }
    if (const auto frame = frameOf(type, wordOf(artSet))) return *frame;
    return frameOf(catalogue.unitSpecs.at(type.origin), wordOf(artSet)).value_or(1);
}

int showUnitPic(const Catalogue& catalogue, const UnitRecord& unit) {
    return showUnitPic(catalogue, unit.transport, unit.owner);
}

Image displayUnitPic(const Catalogue& catalogue, const Group& container, const UnitPicOptions& options) {
    return container.newImage({.file = unitSheet(catalogue, options.owner),
                               .frame = showUnitPic(catalogue, options.artId, options.owner),
                               .at = options.at,
                               .size = Size{options.size, options.size}});
}

std::string showUnitName(const App& app, ArtId artId, const UnitNameOptions& options) {
    const TextTable& texts = app.loca.table();
    const UnitSpec& type = app.catalogue.unitSpecs.at(artId);
    const int year = roundDown(type.year);
    const std::string fullYear = options.showYear ? fmt::format(" [{}]", year) : "";
    // Two digits with a leading zero: 1939 gives " '39" and 1905 gives " '05".
    const std::string shortYear = fmt::format(" '{:02}", year % 100);
    // The check on the ending keeps the short year from being added twice, as the common name
    // below may already carry it.
    const auto withYear = [&](const std::string& name) {
        return options.shortYear && !name.ends_with(shortYear) ? name + shortYear : name;
    };

    const auto nation = app.catalogue.nation.find(options.owner);
    const std::string nationName = nation == app.catalogue.nation.end() ? "" : nation->second.name;
    for (const std::string_view army : {std::string_view(nationName), wordOf(options.faction)}) {
        if (const std::string* own = texts.find(fmt::format("unit_name.{}.{}", army, artId))) {
            return withYear(*own + fullYear);
        }
    }
    std::string name = texts(fmt::format("unit_name.{}", artId));
    // Such a type ignores `showYear` when its common name is used; only `shortYear` can still add
    // a year.
    if (type.showShortName) return withYear(name);
    return withYear(name + (options.showYear ? fullYear : shortYear));
}

std::string showUnitName(const App& app, const Battle& battle, ArtId artId, NationId owner) {
    return showUnitName(app, artId, {.faction = battle.nation(owner).alliance, .owner = owner});
}

}  // namespace tarkon::UI
