/*
 * Turns the objectives that apply to the player into blocks of title, explanation and cards. A
 * card is a size and a function that draws it later, so the layout can measure and place cards
 * before anything appears, and draw them again at another scale. The fate of a target is settled
 * when its card is made, while the picture is read from the battle when it is drawn. Cards of
 * units and cells therefore keep references into the battle and the texts.
 */
#include "game/mission/objective_cards.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "base/numbers.hpp"
#include "game/battle/map/terrain.hpp"
#include "game/ui/unit_pictures.hpp"
#include "game/ui/widgets.hpp"
#include "game/units/general_card.hpp"
#include "rules/mission/objectives.hpp"

namespace tarkon::briefingHelper {
namespace {

constexpr Size kTargetCard{60, 56};
constexpr Size kAmountCard{80, 66};
constexpr Size kFlagCard{55, 28};
// Counted from the middle of the card's top edge, like the other positions on a card.
constexpr Point kPictureAt{0, 21};
constexpr double kSettled = 0.3;  ///< The alpha of a target whose fate is decided.
constexpr int kHealthSteps = 12;

/// Returns the group for the target's picture, which lies under the caption and is dimmed once the target is settled.
Group drawOutcome(const Loca& loca, const Group& card, TargetFate outcome) {
    // Only an open target is shown at full strength; one that is being held is dimmed as well. The
    // picture has a group of its own, so the caption, which hangs on the card, keeps its full
    // colour.
    Group picture = card.newGroup({.at = kPictureAt, .alpha = outcome == TargetFate::open ? 1 : kSettled});
    const auto caption = [&](std::string_view key, Color color) {
        UI::createLabel(card, {.text = loca(key),
                               .at = kPictureAt,
                               .width = kTargetCard.width - 4,
                               .font = BOLDFONT,
                               .fontSize = 8,
                               .color = color,
                               .shadow = true});
    };
    // An open target gets no caption. The picture's group already exists at this point, so what
    // the caller draws into it later still lies under the caption.
    if (outcome == TargetFate::success) caption("mission_success", theme::kBetter);
    if (outcome == TargetFate::fail) caption("mission_fail", theme::kWorse);
    if (outcome == TargetFate::holding) caption("mission_hold_position", theme::kText);
    return picture;
}

void drawFlag(const Group& layer, NationId nation, Point at, double size) {
    layer.newImage({.file = theme::kFlagSheet, .frame = theme::flagFrame(nation), .at = at, .size = Size{size, size}});
}

void drawUnit(const Battle& battle, const Group& layer, const UnitRecord& unit) {
    constexpr Point kHealthAt{-17, 22};
    constexpr Point kPlateAt{6, 22};
    const auto mark = [&](const std::string& file, int frame, Point at, Size size) {
        layer.newImage({.file = file, .frame = frame, .at = at, .size = size});
    };
    UI::displayUnitPic(battle.catalogue, layer, {.artId = unit.transport, .owner = unit.owner});
    mark("assets/sprite/barBg_sheet.png", 1, kHealthAt, {20, 20});
    // The divisor is at least 1, so a unit with an hpOld of 0 does not divide by zero. With hp 5
    // and hpOld 10 the share is 0.5, which gives frame 6 of the health bar.
    const double health = static_cast<double>(unit.hp) / std::max(unit.hpOld, 1);
    mark("assets/sprite/health_bar.png", roundUp(health * kHealthSteps), kHealthAt, {8, 14});
    mark("assets/unit_hud_2.png", 1, kPlateAt, {30, 18});
    drawFlag(layer, unit.owner, kPlateAt - Point{5, 0}, 14);
    mark("assets/sprite/unit_upgrade_sprite2.png", unit.honor, kPlateAt + Point{8, 0}, {6, 13});
    if (const GeneralRecord* general = battle.generalOf(unit)) {
        mark(theme::kPortraitSheet, general->pic, {19, -9}, {20, 24});
        mark(generalHelper::insigniaSheet(general->nation), general->level, {23, 5}, {11, 11});
    }
}

void drawSite(const Battle& battle, const Group& layer, const HexField& field) {
    const TerrainType& terrain = *field.terrain;
    const Group ground = layer.newGroup();
    // The tiles lie on top of each other at the same place, so their order decides what covers
    // what.
    for (const Tile& tile : tilesOf(battle, field)) {
        ground.newImage({.file = tile.sheet, .frame = tile.frame, .size = Size{37, 40}});
    }
    // A bridge takes precedence over a building on the same field, and a damaged bridge over an
    // intact one. A field with neither shows just its ground and the flag.
    if (terrain.bridge || terrain.damagedBridge) {
        layer.newImage(
            {.file = fmt::format("assets/icons/icon_{}.png", terrain.damagedBridge ? "damagedBridge" : "bridge"),
             .size = Size{24, 24}});
    } else if (field.building) {
        // A special picture replaces the building's usual one, whose frame is the building's id.
        layer.newImage({.file = "assets/building/building_sheet.png",
                        .frame = field.building.specialPic.value_or(field.building.id).value(),
                        .size = Size{44, 44}});
    }
    drawFlag(layer, field.owner, {17, 13}, 14);
}

/// The blocks of one objective.
class Description {
public:
    Description(const Loca& loca, const Battle& battle, const MissionObjective& objective)
        : loca_(loca), battle_(battle), objective_(objective) {}

    // Can be called only on a temporary, because it moves the collected blocks out and leaves the
    // object used up.
    std::vector<ObjectiveBlock> blocks() && {
        const MissionObjective& it = objective_;
        switch (it.typ) {
            // These two kinds give no block, so the briefing does not mention them.
            case ObjectiveTyp::status:
            case ObjectiveTyp::event_destroy_unit: break;
            case ObjectiveTyp::destroy_unit:
                // The two conditions are independent: an objective with both named units and a
                // nation gives two blocks under the same title, and one with neither gives none.
                if (!it.id.empty()) add("mission_destroy_unit", info("mission_destroy_unit_info"), unitCards());
                if (it.nation) {
                    add("mission_destroy_unit", info("mission_destroy_unit_nation_info"), flagCards(it.unitsByNation));
                }
                break;
            case ObjectiveTyp::secure_unit:
                add("mission_secure_unit", info("mission_secure_unit_info"), unitCards());
                break;
            case ObjectiveTyp::secure_convoy:
                add("mission_secure_convoy", info("mission_secure_convoy_info", it.saveAmount), unitCards());
                break;
            case ObjectiveTyp::destroy_convoy:
                add("mission_destroy_convoy", info("mission_destroy_convoy_info", it.destroyAmount), unitCards());
                break;
            case ObjectiveTyp::destroy_targets:
            case ObjectiveTyp::event_destroy_targets:
                // The two kinds share their explanation and cards and differ only in the title.
                add(it.typ == ObjectiveTyp::destroy_targets ? "mission_destroy_unit" : "mission_destroy_spot",
                    info("mission_destroy_targets_info", it.destroyAmount), unitCards());
                break;
            case ObjectiveTyp::collect_ressource:
                add("mission_collect_ressource", info("mission_collect_ressource_info"), stockCards());
                break;
            case ObjectiveTyp::collect_tonnage:
                add("mission_collect_tonnage", info("mission_collect_tonnage_info"),
                    {amountCard("tonnage", it.tonnageValue, it.tonnageNeed)});
                break;
            case ObjectiveTyp::secure_spot:
                // Stays hidden until its first turn: with a startTurn of 5 nothing is shown on
                // turn 4, and the block appears on turn 5.
                if (it.startTurn > battle_.turn()) break;
                add("mission_secure_spot",
                    it.secureAmount ? info("mission_secure_spot_amount_info", it.secureAmount)
                                    : info("mission_secure_spot_info"),
                    cellCards());
                break;
            case ObjectiveTyp::destroy_spot:
                add("mission_destroy_spot", info("mission_destroy_spot_info"), cellCards());
                break;
            case ObjectiveTyp::hold_spot: add("mission_hold_spot", info("mission_hold_spot_info"), cellCards()); break;
            case ObjectiveTyp::hold_spot_time:
                // The second number is the last of the player's turn limits, the one the header
                // marks with a single star when a position is to be held.
                add("mission_hold_spot", info("mission_hold_spot_time_info", it.saveAmount, shortestHold()),
                    cellCards());
                break;
            case ObjectiveTyp::conquer_nation:
                // Without a nation there is nothing to name, so the objective gives no block.
                if (!it.nation) break;
                add("mission_conquer_nation", info("mission_conquer_nation_info"), flagCards(it.allBuildings));
                break;
        }
        return std::move(blocks_);
    }

private:
    void add(std::string_view title, std::string explanation, std::vector<Card> cards) {
        // An empty explanation makes the block leave out the paragraph, while title and cards
        // remain.
        if (!objective_.showInfo) explanation.clear();
        blocks_.push_back({loca_(title), std::move(explanation), std::move(cards), objective_.addTiles});
    }

    [[nodiscard]] std::string info(std::string_view key) const { return loca_(key); }

    /// Nothing for an objective that lacks the amount.
    [[nodiscard]] std::string info(std::string_view key, std::optional<int> amount, int second = 0) const {
        // The numbers go into the text in brackets: an amount of 3 and a second of 5 become "(3)"
        // and "(5)". An amount of 0 still counts as given. The second number is handed over even
        // where the caller leaves it at 0.
        return amount ? loca_(key, fmt::format("({})", *amount), fmt::format("({})", second)) : "";
    }

    [[nodiscard]] int shortestHold() const { return battle_.data.victoryCondition.at(battle_.player()).back(); }

    [[nodiscard]] std::vector<Card> unitCards() const {
        std::vector<Card> cards;
        for (const UnitId id : objective_.id) {
            const UnitRecord* unit = battle_.findUnit(id);
            // An id the battle does not find gives no card, so a block can show fewer cards than
            // the objective has ids, or none.
            if (unit == nullptr) continue;
            const TargetFate outcome = fateOf(*unit, objective_.typ);
            // The captures name the texts and the battle themselves instead of this object, which
            // is gone by the time the card is drawn. The unit is held by pointer and must stay
            // where it is until then.
            cards.push_back({kTargetCard, [&loca = loca_, &battle = battle_, unit, outcome](const Group& card) {
                                 drawUnit(battle, drawOutcome(loca, card, outcome), *unit);
                             }});
        }
        return cards;
    }

    [[nodiscard]] std::vector<Card> cellCards() const {
        std::vector<Card> cards;
        for (const Cell cell : objective_.coords) {
            const HexField* field = battle_.MapData.find(cell);
            // Coordinates without a field on the map are skipped, as unknown units are.
            if (field == nullptr) continue;
            const TargetFate outcome = fateOf(battle_, *field, objective_.typ);
            // Holds the field by pointer under the same condition as the unit cards: the map must
            // not change its fields before the drawing.
            cards.push_back({kTargetCard, [&loca = loca_, &battle = battle_, field, outcome](const Group& card) {
                                 drawSite(battle, drawOutcome(loca, card, outcome), *field);
                                 UI::createLabel(card, {.text = field->building.text,
                                                        .at = {0, kTargetCard.height - 7},
                                                        .width = kTargetCard.width - 2,
                                                        .fontSize = theme::kBodySize});
                             }});
        }
        return cards;
    }

    [[nodiscard]] std::vector<Card> stockCards() const {
        Stock stock = battle_.nation(battle_.player()).stock;
        std::vector<Card> cards;
        for (const auto& [currency, amount] : objective_.amounts) {
            // The icon's name is built from the currency's word and a suffix, so each currency
            // used here needs a picture of that name.
            cards.push_back(amountCard(fmt::format("{}_collect", wordOf(currency)), stock[currency], amount));
        }
        return cards;
    }

    static Card amountCard(const std::string& icon, int reached, int needed) {
        // Everything is captured by value, so this card depends on no battle data and keeps the
        // amounts as they were when it was made.
        return {kAmountCard, [=](const Group& card) {
                    card.newImage({.file = fmt::format("assets/icons/icon_{}.png", icon),
                                   .size = Size{76, 54},
                                   .anchor = anchor::kTop});
                    UI::createLabel(card, {.text = fmt::format("{}/{}", reached, needed),
                                           .at = {0, kAmountCard.height - 6},
                                           .width = kAmountCard.width - 2});
                }};
    }

    static std::vector<Card> flagCards(const std::map<NationId, int>& counts) {
        std::vector<Card> cards;
        cards.reserve(counts.size());
        for (const auto& entry : counts) {
            // The entry is copied into the card, which thus does not need the map of counts any
            // more. Flags come in the order of the map's keys.
            cards.push_back(
                {kFlagCard, [entry](const Group& card) {
                     const double line = kFlagCard.height / 2;
                     drawFlag(card, entry.first, {-12, line}, 22);
                     UI::createLabel(
                         card,
                         {.text = std::to_string(entry.second), .at = {3, line}, .align = Align::left, .fontSize = 11});
                 }});
        }
        return cards;
    }

    const Loca& loca_;
    const Battle& battle_;
    const MissionObjective& objective_;
    std::vector<ObjectiveBlock> blocks_;
};

}  // namespace

// The blocks keep the order of the objectives. The texts and the battle must outlive the returned
// cards, which refer to both.
std::vector<ObjectiveBlock> objectiveBlocks(const Loca& loca, const Battle& battle) {
    std::vector<ObjectiveBlock> blocks;
    for (const MissionObjective& objective : battle.data.targetObjective) {
        if (!objective.appliesTo(battle.player())) continue;
        // The description lives for this statement only, and the blocks are moved out of it, one
        // objective adding none, one or two.
        std::ranges::move(Description(loca, battle, objective).blocks(), std::back_inserter(blocks));
    }
    return blocks;
}

}  // namespace tarkon::briefingHelper
