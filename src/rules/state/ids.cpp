/*
 * Describes cells and stocks for JSON, with one shared helper for cells whose two members carry
 * names of the caller's choice.
 */
#include "rules/state/ids.hpp"

#include "base/json.hpp"

namespace tarkon {

void describe(json::Node& node, Cell& cell) {
    if (!node.reading() || node.kind() != json::Kind::array) return describeCell(node, "x", "y", cell);
    std::array<int, 2> pair{};
    node.value(pair);
    cell = {pair[0], pair[1]};
}

void describe(json::Node& node, Stock& stock) {
    for (const Currency currency : allOf<Currency>()) node.field(wordOf(currency), stock[currency]);
}

void describeCell(json::Node& node, std::string_view xName, std::string_view yName, Cell& cell) {
    node.required(xName, cell.x);
    node.required(yName, cell.y);
}

void describeCell(json::Node& node, std::string_view xName, std::string_view yName, std::optional<Cell>& cell) {
    // One name is enough to create the cell. Both members are then required, so a file with
    // "localX" but no "localY" is refused instead of passing as no cell.
    if (node.reading() && (node.has(xName) || node.has(yName))) cell.emplace();
    if (cell) describeCell(node, xName, yName, *cell);
}

}  // namespace tarkon
