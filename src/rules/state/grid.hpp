#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "rules/state/field.hpp"

namespace tarkon {

/// The cells of a battle, in key order. Columns run from 0 to `mapSizeX` and rows from 0 to `mapSizeY`, both included.
class Grid {
public:
    Grid() = default;
    Grid(int mapSizeX, int mapSizeY)
        : last_{mapSizeX, mapSizeY}, fields_(static_cast<std::size_t>((mapSizeX + 1) * (mapSizeY + 1))) {
        for (int index = 0; index < size(); ++index) {
            const CellKey key = index + 1;
            at(key).key = key;
            at(key).cell = cellOf(key);
        }
    }

    [[nodiscard]] int mapSizeX() const { return last_.x; }
    [[nodiscard]] int mapSizeY() const { return last_.y; }
    [[nodiscard]] int columns() const { return last_.x + 1; }
    [[nodiscard]] int size() const { return static_cast<int>(fields_.size()); }

    [[nodiscard]] bool contains(Cell cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x <= last_.x && cell.y <= last_.y;
    }
    /// The outer ring, which nobody enters and no sight reaches.
    [[nodiscard]] bool onFrame(Cell cell) const {
        return cell.x == 0 || cell.y == 0 || cell.x == last_.x || cell.y == last_.y;
    }
    [[nodiscard]] Cell clamp(Cell cell) const {
        return {std::clamp(cell.x, 0, last_.x), std::clamp(cell.y, 0, last_.y)};
    }
    [[nodiscard]] CellKey keyOf(Cell cell) const { return 1 + cell.y * columns() + cell.x; }
    [[nodiscard]] Cell cellOf(CellKey key) const {
        return {(key.value() - 1) % columns(), (key.value() - 1) / columns()};
    }

    /// The cell must be on the grid.
    HexField& operator[](Cell cell) { return at(keyOf(cell)); }
    const HexField& operator[](Cell cell) const { return at(keyOf(cell)); }
    HexField& at(CellKey key) { return fields_[indexInKeyOrder(key)]; }
    [[nodiscard]] const HexField& at(CellKey key) const { return fields_[indexInKeyOrder(key)]; }

    /// Null for a cell off the grid.
    HexField* find(Cell cell) { return contains(cell) ? &(*this)[cell] : nullptr; }
    [[nodiscard]] const HexField* find(Cell cell) const { return contains(cell) ? &(*this)[cell] : nullptr; }

    auto begin() { return fields_.begin(); }
    auto end() { return fields_.end(); }
    [[nodiscard]] auto begin() const { return fields_.begin(); }
    [[nodiscard]] auto end() const { return fields_.end(); }

    bool operator==(const Grid&) const = default;

private:
    Cell last_{-1, -1};
    std::vector<HexField> fields_;
};

}  // namespace tarkon
