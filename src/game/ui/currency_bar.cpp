#include "game/ui/currency_bar.hpp"

#include <utility>

#include "base/numbers.hpp"
#include "game/app/app.hpp"

namespace tarkon::UI {
namespace {

constexpr const char* kVersusBar = "versusEvent_bar";
constexpr double kGap = 4;

/// A bar's picture, and the room for the amount beside its emblem.
struct BarShape {
    Size size;
    double amountLeft = 0;
    double amountRight = 0;
};

constexpr BarShape kPlainShape{{60, 24}, 3, 42};
constexpr BarShape kVersusShape{{86, 24}, 22, 80};

std::string barOf(PlayerCurrency currency) {
    std::string word(wordOf(currency));
    if (currency == PlayerCurrency::coins || currency == PlayerCurrency::medals) word.pop_back();
    const std::string_view campaignEnding = "Coins";
    if (word.ends_with(campaignEnding)) word = word.substr(0, word.size() - campaignEnding.size()) + "Event";
    return word + "_bar";
}

}  // namespace

PremiumTyp::PremiumTyp(PlayerCurrency currency) : PremiumTyp(barOf(currency), currency) {}

PremiumTyp::PremiumTyp(std::string eventPremiumBar, PlayerCurrency eventCoins) : image(std::move(eventPremiumBar)) {
    amount = [eventCoins, versus = image == kVersusBar](const PlayerData& player) {
        return versus ? player.versusScore : player.basic.balance(eventCoins);
    };
}

PremiumTyp::PremiumTyp(std::string bar, int PlayerData::*field) : image(std::move(bar)), amount(field) {}

PremiumTyp PremiumTyp::versusEnergy() {
    return {"versusEnergy_bar", &PlayerData::versusEnergy};
}

PremiumTyp PremiumTyp::versusScore() {
    return {kVersusBar, &PlayerData::versusScore};
}

void PremiumBars::refresh() const {
    for (const Action& refresher : refreshers_) refresher();
}

PremiumBars showPremiumBar(const App& app, const Group& container, const std::vector<PremiumTyp>& bars, Point at) {
    const double scale = app.settings.DEVICE == Device::phone ? 1.07 : 0.8;
    PremiumBars row;
    row.group_ = container.newGroup({.at = at});
    double left = 0;
    for (const PremiumTyp& bar : bars) {
        const BarShape& shape = bar.image == kVersusBar ? kVersusShape : kPlainShape;
        row.group_.newImage({.file = "assets/" + bar.image + ".png",
                             .at = {left, 0},
                             .size = shape.size * scale,
                             .anchor = anchor::kLeft});
        const Text text = createLabel(row.group_, {.at = {left + shape.amountRight * scale, 0},
                                                   .width = (shape.amountRight - shape.amountLeft) * scale,
                                                   .align = Align::right,
                                                   .fontSize = 9 * scale,
                                                   .name = bar.image});
        row.refreshers_.emplace_back(
            [text, &player = app.playerData, amount = bar.amount] { text.setText(showSeperator(amount(player))); });
        left += shape.size.width * scale + kGap;
    }
    row.refresh();
    return row;
}

}  // namespace tarkon::UI
