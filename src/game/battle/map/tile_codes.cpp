/*
 * Turns the set of neighbours that a road, river or wood joins into a frame number on its sheet. A
 * code such as 145 from neighbourCode is looked up in a table whose order is that of the frames,
 * and an offset then picks the block for rivers or railroads. Both tables must therefore keep step
 * with the drawn sheets.
 */
#include "game/battle/map/tile_codes.hpp"

#include <algorithm>
#include <span>

namespace tarkon {
namespace {

constexpr int kNoPiece = -1;

// The codes in the order of their frames, from frame 1.
// clang-format off
constexpr std::array kLineCodes = {
    0,     1,     2,     3,     4,     5,    6,    14,   25,   36,
    13,    24,    35,    46,    15,    26,   124,  235,  346,  145,
    256,   136,   134,   245,   356,   146,  125,  236,  126,  123,
    234,   345,   456,   156,   1234,  1235, 1236, 1345, 1356, 1456,
    2356,  1346,  1245,  135,   246,   2345, 2346, 2456, 1246, 12345,
    12346, 23456, 12456, 12356, 13456, 12,   23,   34,   45,   56,
    16,    3456,  1256,  123456};

// kNoPiece holds the place of a frame that no code asks for, so that the codes after it keep their
// numbers.
constexpr std::array kEdgeCodes = {
    kNoPiece, 1,    2,    3,    4,    5,     6,        12,     13,    14,
    15,       16,   23,   24,   25,   26,    34,       35,     36,    45,
    46,       56,   0,    0,    0,    0,     kNoPiece, 123456, 12345, kNoPiece,
    123,      124,  125,  126,  134,  135,   136,      145,    146,   156,
    234,      235,  236,  245,  246,  256,   345,      346,    356,   456,
    1234,     1235, 1236, 1245, 1246, 1256,  1345,     1346,   1356,  1456,
    2345,     2346, 2356, 2456, 3456, 23456, 13456,    12456,  12356, 12346};
// clang-format on

constexpr int kRiverBase = 80;
constexpr int kRailroadBase = 200;
constexpr int kFirstVariedRiver = 8;
constexpr int kLastVariedRiver = 16;
constexpr std::array kRiverVariants = {0, 70, 80, 90};

// A code that is not in the table yields the number after its last frame.
int frameOf(std::span<const int> codes, int code) {
    return 1 + static_cast<int>(std::ranges::find(codes, code) - codes.begin());
}

}  // namespace

int riverCode(const Grid& grid, Cell cell) {
    // Set by the first sea or harbour tile that joins, in slot order, and it turns away later
    // water without a river: such tiles at 2 and 3 with a river at 5 give 25.
    bool hasMouth = false;
    return neighbourCode(grid, cell, [&](const HexField& other) {
        const TerrainType& terrain = *other.terrain;
        const bool joins = terrain.river || (terrain.water && !hasMouth);
        hasMouth |= joins && (terrain.tile == "Water" || terrain.tile == "Harbor");
        return joins;
    });
}

int mapperHexTile(int code, LineKind kind, int variant) {
    const int offset = frameOf(kLineCodes, code);
    if (kind != LineKind::river) return offset + (kind == LineKind::railroad ? kRailroadBase : 0);
    // Code 14 has frame 8, so a river with variant 2 gets 80 + 8 + 80 = 168.
    const bool varied = offset >= kFirstVariedRiver && offset <= kLastVariedRiver;
    return kRiverBase + offset + (varied ? kRiverVariants.at(static_cast<std::size_t>(variant)) : 0);
}

int mapperHexSpecialTile(int code, int variant) {
    // Code 0 finds the first of its four zeros, frame 23, and variant 3 reaches 26.
    return frameOf(kEdgeCodes, code) + (code == 0 ? variant : 0);
}

}  // namespace tarkon
