#pragma once

#include <map>
#include <optional>

#include "base/box.hpp"
#include "rules/state/ids.hpp"

namespace tarkon {

enum class OrderArt {
    none,
    move,
    secure,
    guard,
    patrol,
    conquer,
    conquer_enemy,
    chase,
    idle,
    heal,
    build,
    convoy,
    airfield,
    airfield_enemy,
    airfield_conquer,
    harbor,
    harbor_enemy,
    harbor_conquer,
};
constexpr auto wordsOf(OrderArt) {
    return words("none", "move", "secure", "guard", "patrol", "conquer", "conquer_enemy", "chase", "idle", "heal",
                 "build", "convoy", "airfield", "airfield_enemy", "airfield_conquer", "harbor", "harbor_enemy",
                 "harbor_conquer");
}

/// The unit that a chase is after.
struct Quarry {
    UnitId enemyId = 0;
    ArtId enemyArtId = 0;  ///< Its carrier when it was chosen.
    bool target = false;
    bool important = false;

    bool operator==(const Quarry&) const = default;
};

/// Where a computer unit is going and why. The default is the empty order.
struct UnitOrder {
    OrderArt art = OrderArt::none;
    std::optional<Cell> target;        ///< "targetX" and "targetY" in files.
    int prio = 0;                      ///< Priority class; no decision depends on it.
    std::optional<double> prioPoints;  ///< The goal's score.
    std::optional<Cell> origin;        ///< The other end of a patrol.
    std::optional<Cell> alternative;   ///< The firing or landing cell it walks to instead of the target.
    std::optional<Quarry> special;
    bool swapTarget = false;    ///< A chase that the next upkeep drops.
    bool breakthrough = false;  ///< A scenario author's note on a conquest.
    Box<UnitOrder> oldTarget;   ///< Resumed when this one is done.

    [[nodiscard]] bool empty() const { return art == OrderArt::none; }

    bool operator==(const UnitOrder&) const = default;
};

/// How often the units of one nation have chosen each goal, which makes it less attractive to the next.
struct ChoiceCounts {
    std::map<UnitId, int> unit;
    std::map<int, std::map<int, int>> building;  ///< By column and row.

    bool operator==(const ChoiceCounts&) const = default;
};

void describe(json::Node& node, ChoiceCounts& counts);
void describe(json::Node& node, Quarry& quarry);
void describe(json::Node& node, UnitOrder& order);

}  // namespace tarkon
