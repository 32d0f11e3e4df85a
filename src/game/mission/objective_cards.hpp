#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/app/graphics.hpp"
#include "game/app/loca.hpp"
#include "rules/state/battle.hpp"

/// What the briefing says and shows about each objective.
namespace tarkon::briefingHelper {

/// One target with its progress.
struct Card {
    Size size;
    std::function<void(const Group&)> draw;  ///< From the middle of the card's top edge.
};

struct ObjectiveBlock {
    std::string title;
    std::string explanation;  ///< May be empty.
    std::vector<Card> cards;  ///< They refer to the battle and the texts.
    int addTiles = 0;
};

/// The blocks of the played nation's objectives as they were last evaluated, in their order.
std::vector<ObjectiveBlock> objectiveBlocks(const Loca& loca, const Battle& battle);

}  // namespace tarkon::briefingHelper
