#include "game/ui/cost_button.hpp"

#include <algorithm>
#include <vector>

#include "base/numbers.hpp"
#include "game/app/app.hpp"

namespace tarkon::UI {
namespace {

constexpr double kEndPadding = 4;

struct Cost {
    std::string icon;
    int amount = 0;
    int balance = 0;
};

/// In the order in which they are drawn.
std::vector<Cost> costsOf(const CostButtonOptions& options, const PlayerData& player) {
    const PlayerBasic& basic = player.basic;
    const EventCost& event = options.showEvent;
    const auto inWallet = [&](PlayerCurrency currency) {
        return Cost{premiumIcon(std::string(wordOf(currency))), options.price[currency], basic[currency]};
    };
    std::vector<Cost> costs = {
        {"assets/icons/icon_gold.png", options.stockPrice.gold, options.stock.gold},
        {"assets/icons/icon_material.png", options.stockPrice.material, options.stock.material},
        {"assets/icons/icon_fuel.png", options.stockPrice.supply, options.stock.supply},
        inWallet(PlayerCurrency::coins),
        inWallet(PlayerCurrency::exp),
        inWallet(PlayerCurrency::science),
        inWallet(PlayerCurrency::premium),
        {premiumIcon("versus"), options.showVersus, player.versusScore},
        inWallet(PlayerCurrency::medals),
        inWallet(PlayerCurrency::prestige),
        {premiumIcon(event.eventName + "Event"), event.amount,
         event.eventCoins ? basic[*event.eventCoins] : event.amount},
    };
    std::erase_if(costs, [](const Cost& cost) { return cost.amount <= 0; });
    return costs;
}

/// An icon over its amount, in a column of the button.
void drawCost(const Group& button, const Cost& cost, Rect column) {
    const double iconSize = column.height() * 0.48;
    button.newImage({.file = cost.icon,
                     .at = {column.center().x, column.top + column.height() * 0.36},
                     .size = Size{iconSize, iconSize}});
    createLabel(button, {.text = showSeperator(cost.amount),
                         .at = {column.center().x, column.top + column.height() * 0.77},
                         .width = column.width() - 1,
                         .fontSize = std::min(8.0, column.height() * 0.24),
                         .shadow = true});
}

}  // namespace

std::string premiumIcon(const std::string& currency) {
    return "assets/icons/premium_" + currency + ".png";
}

Button createPremiumButton(const App& app, const Group& container, const CostButtonOptions& options) {
    const std::vector<Cost> costs = costsOf(options, app.playerData);
    const bool affordable = std::ranges::all_of(costs, [](const Cost& cost) { return cost.amount <= cost.balance; });

    const Rect face = Rect::around({}, options.size);
    const double columnWidth = std::max(face.height() * 0.56, 22.0);
    const double ticketWidth = options.freeTrain ? face.height() * 0.75 : 0;
    const double priceWidth = columnWidth * static_cast<double>(costs.size()) + ticketWidth;
    const double indent = priceWidth > 0 ? priceWidth + 2 * kEndPadding - 2 : 0;
    Button button = createButton(container, {.text = options.text,
                                             .at = options.at,
                                             .size = options.size,
                                             .buttonImage = options.image,
                                             .fontSize = options.fontSize,
                                             .captionIndent = indent,
                                             .active = affordable && !options.locked,
                                             .onTap = options.onTap,
                                             .name = options.name});

    double left = face.left + kEndPadding;
    for (const Cost& cost : costs) {
        drawCost(button, cost, {left, face.top, left + columnWidth, face.bottom});
        left += columnWidth;
    }
    if (options.freeTrain) {
        button.newImage({.file = premiumIcon("free"),
                         .at = {left, 0},
                         .size = Size{ticketWidth, ticketWidth},
                         .anchor = anchor::kLeft});
    }
    if (indent > 0) {
        const double x = face.left + indent;
        createLine(button, {x, face.top + 5}, {x, face.bottom - 5}, {theme::kHairline, kBlack.withAlpha(0.35)});
    }
    return button;
}

}  // namespace tarkon::UI
