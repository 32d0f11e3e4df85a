/*
 * Draws the outcome of a battle as one layer around the screen's centre: a banner with the
 * verdict, a picture of stars and a row of small figures. figuresOf decides which figures there
 * are, and showResultBanner spreads them evenly, so the row stays centred whatever their number.
 */
#include "game/mission/result_banner.hpp"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "base/numbers.hpp"
#include "game/ui/cost_button.hpp"

namespace tarkon {
namespace {

// From the screen's centre.
constexpr double kBannerLine = -52;
constexpr double kStarsLine = 32;
constexpr double kRowLine = 74;

constexpr double kTitleShare = 0.62;  ///< Of the banner's width: the room between its wreaths.
constexpr double kRowStep = 70;
constexpr int kLostFrame = 1;
constexpr int kNoStarsFrame = 2;

struct Figure {
    std::string name;
    std::string icon;
    std::string text;
};

// Starts with the turns and adds an amount only if it is above zero, so the list is never empty.
// With 12 as the last turn, a win in turn 9 reads "9/12", and time running out in turn 13 reads
// "12/12".
std::vector<Figure> figuresOf(const MissionResult& result, const Payout& reward, const std::string& eventName) {
    // A mission whose time ran out is judged in the round after its last turn, which the player never played.
    const int played = std::min(result.turn, result.lastTurn);
    std::vector<Figure> figures = {
        {"turns", "assets/icons/time_normal.png", fmt::format("{}/{}", played, result.lastTurn)}};
    const auto addAmount = [&](const std::string& currency, int amount) {
        if (amount > 0) figures.push_back({currency, UI::premiumIcon(currency), showSeperator(amount)});
    };
    // The campaign's own currency: an eventName of "winter" gives "winterEvent" for both the icon
    // and the label's name.
    addAmount(eventName + "Event", reward.eventCoins);
    addAmount("coins", reward.coins);
    addAmount("exp", reward.exp);
    addAmount("science", reward.science);
    if (result.score > 0) figures.push_back({"score", "assets/icons/batch_normal.png", showSeperator(result.score)});
    return figures;
}

}  // namespace

void showResultBanner(const Loca& loca, const Group& container, const MissionResult& result, const Payout& reward,
                      const std::string& eventName) {
    const Rect screen = container.stage()->area();
    const Group layer = container.newGroup({.at = screen.center()});
    // The picture's own size is needed to scale it by one factor to the screen's width, which
    // keeps its proportions.
    const Size banner = container.stage()->pictureSize("assets/popup_endGame.png");
    layer.newImage({.file = "assets/popup_endGame.png",
                    .at = {0, kBannerLine},
                    .size = banner * (screen.width() / banner.width),
                    .desaturate = result.won ? 0.0 : 1.0});
    UI::createLabel(layer, {.text = loca(result.won ? "mission_result_success" : "mission_result_fail"),
                            .at = {0, kBannerLine},
                            .width = screen.width() * kTitleShare,
                            .font = "warisover.ttf",
                            .fontSize = 50,
                            .color = result.won ? theme::kHeadline : theme::kText,
                            .shadow = true});
    // A victory with 3 stars shows frame 5 and one without stars frame 2; a defeat shows frame 1
    // whatever its stars.
    layer.newImage({.file = "assets/sprite/star_sprite.png",
                    .frame = result.won ? kNoStarsFrame + result.stars : kLostFrame,
                    .at = {0, kStarsLine},
                    .size = Size{198, 30},
                    .name = "stars"});

    const std::vector<Figure> figures = figuresOf(result, reward, eventName);
    // Three figures stand at -70, 0 and 70, four at -105, -35, 35 and 105. The subtraction is
    // unsigned and relies on the turns being in the list.
    double x = -kRowStep * static_cast<double>(figures.size() - 1) / 2;
    for (const Figure& figure : figures) {
        layer.newImage({.file = figure.icon, .at = {x, kRowLine}, .size = Size{26, 26}});
        UI::createLabel(layer, {.text = figure.text,
                                .at = {x, kRowLine + 23},
                                .width = kRowStep - 4,
                                .fontSize = 11,
                                .shadow = true,
                                .name = "result_" + figure.name});
        x += kRowStep;
    }
}

}  // namespace tarkon
