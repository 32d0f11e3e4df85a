#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "base/id.hpp"
#include "base/json_fwd.hpp"
#include "base/words.hpp"

namespace tarkon {

using NationId = int;                   ///< 0 is outside play, 1 no man's land, 2 to `kLastNation` a nation.
using UnitId = Id<struct UnitTag>;      ///< Key of `unitData`, from 1. Never used twice in a battle.
using ArtId = int;                      ///< A unit type: key of `unitSpecs`.
using GeneralId = int;                  ///< Key of the general catalogue or of a battle's `generalSpecs`; 0 is none.
using TerrainId = int;                  ///< Key of `geography`.
using BuildingId = int;                 ///< Key of `ressources`; 0 is none.
using CellKey = Id<struct CellKeyTag>;  ///< 1 + row × columns + column.

/// Where the cell of a key stands in a list of all cells in key order, from 0.
constexpr std::size_t indexInKeyOrder(CellKey key) {
    return static_cast<std::size_t>(key.value() - 1);
}
/// The key itself as the index into a list that has a place for every key and leaves place 0 unused.
constexpr std::size_t keyAsIndex(CellKey key) {
    return static_cast<std::size_t>(key.value());
}

constexpr NationId kFirstNation = 2;
constexpr NationId kLastNation = 35;
constexpr int kLargestMapSizeX = 60;

/// A column and a row, from 0. Odd rows are shifted right by half a cell.
struct Cell {
    int x = 0;
    int y = 0;

    auto operator<=>(const Cell&) const = default;
};

enum class Currency { gold, material, supply };
constexpr auto wordsOf(Currency) {
    return words("gold", "material", "supply");
}

/// A nation's stocks, an income or a price. Supply is fuel.
struct Stock {
    int gold = 0;
    int material = 0;
    int supply = 0;

    int& operator[](Currency currency) {
        return currency == Currency::gold ? gold : currency == Currency::material ? material : supply;
    }
    Stock& operator+=(const Stock& other) {
        return *this = {gold + other.gold, material + other.material, supply + other.supply};
    }
    Stock& operator-=(const Stock& other) { return *this += {-other.gold, -other.material, -other.supply}; }
    [[nodiscard]] bool covers(const Stock& price) const {
        return gold >= price.gold && material >= price.material && supply >= price.supply;
    }
    bool operator==(const Stock&) const = default;
};

/// The way a picture looks.
enum class Facing { left, right };
constexpr auto wordsOf(Facing) {
    return words("left", "right");
}

template <class List, class Value>
[[nodiscard]] bool contains(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// {"x", "y"}; the pair [x, y] is read too.
void describe(json::Node& node, Cell& cell);
/// {"gold", "material", "supply"}
void describe(json::Node& node, Stock& stock);

/// A cell that stands in its record as two members, such as "localX" and "localY". An optional one needs both or
/// neither.
void describeCell(json::Node& node, std::string_view xName, std::string_view yName, Cell& cell);
void describeCell(json::Node& node, std::string_view xName, std::string_view yName, std::optional<Cell>& cell);

}  // namespace tarkon
