#include "game/ui/currency_bar.hpp"

#include <cmath>
#include <utility>

#include "base/numbers.hpp"
#include "game/app/app.hpp"

namespace tarkon::UI {
namespace {

constexpr const char* kVersusBar = "versusEvent_bar";
constexpr Size kVersusSize{86, 24};

// Every bar is drawn at 0.8 of its size, and on a phone at a third more again.
constexpr double kScale = 0.8;
constexpr double kPhoneGrowth = 1.34;
/// From the end of the bar before to the middle of this one's picture.
constexpr double kSpacing = 55;
constexpr double kPhoneSpacing = 58;
constexpr double kSpaceText = 27;  // 22 at the scale of 1
constexpr double kPhoneTextCloser = 4;
constexpr double kPhoneFontGrowth = 2;

constexpr double kAmountWidth = 75;
constexpr double kVersusAmountWidth = 100;
/// The versus score's emblem is narrower, so its amount stands further right.
constexpr double kVersusShift = 5;
constexpr double kPhoneVersusShift = 10;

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
        return versus ? player.versusScore : player.basic[eventCoins];
    };
}

PremiumTyp::PremiumTyp(std::string bar, int PlayerData::*field) : image(std::move(bar)), amount(field) {}

PremiumTyp PremiumTyp::versusEnergy() {
    return {"versusEnergy_bar", &PlayerData::versusEnergy};
}

PremiumTyp PremiumTyp::versusScore() {
    return {kVersusBar, &PlayerData::versusScore};
}

void PremiumBars::refresh(bool groupDigits) const {
    for (const auto& refresher : refreshers_) refresher(groupDigits);
}

PremiumBar showPremiumBar(const App& app, const Group& container, PremiumBarOptions options) {
    const bool phone = app.settings.DEVICE == Device::phone;
    const bool versus = options.premiumTyp.image == kVersusBar;
    if (versus) options.size = kVersusSize;
    double fontSize = options.fontSize.value_or(std::floor((app.settings.FONTSIZE - 1) * kScale));
    double spaceText = options.spaceText.value_or(kSpaceText);

    // A row's first bar keeps clear of what a notch or a rounded corner hides; a phone's larger bar, half as far.
    const platform::SafeArea& inset = app.host.system.safeArea;
    const double scale = phone ? kPhoneGrowth * kScale : kScale;
    const Size picture{std::floor(options.size.width * scale), std::floor(options.size.height * scale)};
    const double start = !options.firstElement ? (phone ? kPhoneSpacing : kSpacing)
                         : phone               ? inset.left / 2
                                               : inset.left;
    const double drop = options.firstElement && phone ? inset.top / 2 : 0;
    const Point middle{options.x + picture.width / 2 + start, options.y + picture.height / 2 + drop};
    if (phone) {
        fontSize += kPhoneFontGrowth;
        spaceText -= kPhoneTextCloser;
    }
    container.newImage({.file = "assets/" + options.premiumTyp.image + ".png", .at = middle, .size = picture});

    const double shift = !versus ? 0 : phone ? kPhoneVersusShift : kVersusShift;
    const double boxWidth = versus ? kVersusAmountWidth : kAmountWidth;
    const double boxMiddle = middle.x - spaceText + shift;
    const Text amount = createLabel(container, {.text = showSeperator(options.premiumTyp.amount(app.playerData)),
                                                .at = {boxMiddle + boxWidth / 2, middle.y},
                                                .width = boxWidth,
                                                .align = Align::right,
                                                .fontSize = fontSize,
                                                .name = options.premiumTyp.image});
    return {amount, boxMiddle};
}

PremiumBars showPremiumBars(const App& app, const Group& container, const std::vector<PremiumTyp>& bars) {
    PremiumBars row;
    row.group_ = container.newGroup();
    std::optional<double> after;
    for (const PremiumTyp& bar : bars) {
        const PremiumBar shown =
            showPremiumBar(app, row.group_, {.premiumTyp = bar, .x = after.value_or(0), .firstElement = !after});
        row.refreshers_.emplace_back([text = shown.amount, &player = app.playerData, amount = bar.amount](bool group) {
            text.setText(group ? showSeperator(amount(player)) : std::to_string(amount(player)));
        });
        after = shown.x;
    }
    return row;
}

}  // namespace tarkon::UI
