/*
 * Turns a campaign node's rewards into pictures: one icon beside the node, a row for a dialog, and
 * celebration effects once something has been granted. Tables of Kind decide which currencies
 * count in each place and in what order; iconsOf runs a reward through such a table and keeps the
 * amounts that are not zero. Generals and elite units take another path: generalOf and holdsUnit
 * first check them against the app's data. The one running state is the right edge that a Row
 * moves on with each picture.
 */
#include "game/screens/campaign/rewards.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "base/numbers.hpp"
#include "game/app/app.hpp"
#include "game/ui/celebration.hpp"
#include "game/ui/cost_button.hpp"
#include "game/ui/unit_pictures.hpp"
#include "game/units/general_card.hpp"
#include "game/units/stat_block.hpp"

namespace tarkon::eventgameHelper {
namespace {

// Ties a currency to the icon that shows it, so that the tables below can be plain lists whose
// order carries the meaning.
struct Kind {
    std::optional<PlayerCurrency> currency;  ///< Absent for the coins of the node's own campaign.
    std::string_view icon;                   ///< As for `UI::premiumIcon`; that of the own campaign is its name.

    [[nodiscard]] int amountIn(const NodeReward& reward) const {
        return currency ? reward[*currency] : reward.eventCoins;
    }
};

constexpr Kind kCoins{PlayerCurrency::coins, "coins"};
constexpr Kind kExp{PlayerCurrency::exp, "exp"};
constexpr Kind kScience{PlayerCurrency::science, "science"};
constexpr Kind kPremium{PlayerCurrency::premium, "premium"};
constexpr Kind kMedals{PlayerCurrency::medals, "medals"};
constexpr Kind kPrestige{PlayerCurrency::prestige, "prestige"};
// The empty icon is never shown: iconsOf builds the name from the event instead, so that "poland"
// gives "polandEvent".
constexpr Kind kEventCoins{std::nullopt, ""};
constexpr Kind kPoland{PlayerCurrency::polandCoins, "polandEvent"};
constexpr Kind kNorway{PlayerCurrency::norwayCoins, "norwayEvent"};
constexpr Kind kFrance{PlayerCurrency::franceCoins, "franceEvent"};
constexpr Kind kEngland{PlayerCurrency::englandCoins, "englandEvent"};
constexpr Kind kFreeTrain{PlayerCurrency::freeTrain, "free"};

// A dialog lists these from left to right.
constexpr std::array kExtraRow = {kEventCoins, kPoland,  kNorway,  kFrance, kEngland,  kCoins,
                                  kExp,        kScience, kPremium, kMedals, kPrestige, kFreeTrain};
// The coins of the four named campaigns are left out, so a plain reward that holds them gets no
// icon for them here.
constexpr std::array kPlainRow = {kEventCoins, kCoins, kExp, kScience, kPremium, kMedals, kPrestige, kFreeTrain};

// Of these, only the last that a reward holds is shown.
constexpr std::array kBesideNode = {kCoins,      kExp,    kScience, kPremium, kMedals,  kPrestige,
                                    kEventCoins, kPoland, kNorway,  kFrance,  kEngland, kFreeTrain};
// The order is a ranking, and it differs from the one beside a node: here premium beats medals,
// there medals beat premium. Named campaign coins and free trains are missing, so an extra reward
// of just these gets no currency effect.
constexpr std::array kExtraCelebrated = {kCoins, kExp, kScience, kMedals, kPremium, kPrestige, kEventCoins};
constexpr std::array kPlainCelebrated = {kCoins, kExp, kScience, kEventCoins};

constexpr double kExtraIconSize = 42;
constexpr double kPlainIconSize = 32;
constexpr double kAmountHeight = 12;
constexpr double kPinScale = 0.86;
constexpr double kUnitScale = 0.72;

// Keeps the order of `kinds`, which is what lets callers take back() as the highest ranking icon.
// The result is empty when the reward holds none of them.
std::vector<RewardIcon> iconsOf(const NodeReward& reward, std::span<const Kind> kinds, const std::string& eventName) {
    std::vector<RewardIcon> icons;
    for (const Kind& kind : kinds) {
        const int amount = kind.amountIn(reward);
        if (amount == 0) continue;
        icons.push_back({kind.currency ? std::string(kind.icon) : eventName + "Event", showSeperator(amount)});
    }
    return icons;
}

// A reward without a general looks up key 0 and so gives null as long as the map has no such
// entry. The pointer leads into the player's data and must not outlive that entry.
const GeneralRecord* generalOf(const App& app, const NodeReward& reward) {
    const auto general = app.playerData.npcGeneral.find(reward.general.value_or(0));
    return general != app.playerData.npcGeneral.end() ? &general->second : nullptr;
}

// A true result also means that unitElite is set, so callers may dereference it without a further
// check.
bool holdsUnit(const App& app, const NodeReward& reward) {
    return reward.unitElite && app.catalogue.unitSpecs.contains(*reward.unitElite);
}

/// Pictures side by side, centred on one line.
class Row {
public:
    Row(App& app, const Group& container) : app_(app), group_(container.newGroup({.name = "rewards"})) {}

    [[nodiscard]] const Group& group() const { return group_; }

    // A general, or failing that a unit, stands for the whole extra reward: the method returns at
    // once and leaves out poster, currencies and reset icon. An absent prize comes back as an
    // empty Group, which tests as false and lets the next step run.
    void addExtra(const NodeReward& reward, const std::string& eventName) {
        if (const Group pin = showRewardGeneral(app_, group_, reward))
            return add(pin, kPrizeWidth, kRewardRowHeight / 2);
        if (const Group unit = showRewardUnit(app_, group_, reward))
            return add(unit, kPrizeWidth, kRewardRowHeight / 2);
        addCampaign(reward);
        for (RewardIcon icon : iconsOf(reward, kExtraRow, eventName)) {
            // The loop takes each icon by value because this changes its amount: 3 free trains
            // read "x3".
            if (icon.currency == kFreeTrain.icon) icon.amount.insert(0, "x");
            addIcon(icon, kExtraIconSize);
        }
        if (reward.resetCommercialNode) addIcon({.currency = "commercialReset"}, kExtraIconSize);
    }

    void addPlain(const NodeReward& reward, const std::string& eventName) {
        addCampaign(reward);
        for (const RewardIcon& icon : iconsOf(reward, kPlainRow, eventName)) addIcon(icon, kPlainIconSize);
    }

private:
    // Pictures are drawn around their centre, so x is the free edge plus half the width. From 0, a
    // prize 72 wide is centred at 36 and the next picture starts at 80.
    void add(const Group& picture, double width, double y) {
        constexpr double kGap = 8;
        picture.setPosition({right_ + width / 2, y});
        right_ += width + kGap;
    }

    /// Icons of either size stand on one line, so that their amounts read as one line too.
    void addIcon(const RewardIcon& icon, double size) {
        // This is the y of the amounts, 27 + 27 = 54. An icon of 42 then sits at 54 - 27 = 27 and
        // one of 32 at 54 - 22 = 32; showRewardIcon puts the label 27 or 22 below, which is 54
        // both times.
        constexpr double kAmountLine = (kRewardRowHeight - kAmountHeight) / 2 + (kExtraIconSize + kAmountHeight) / 2;
        add(showRewardIcon(group_, icon, size), size, kAmountLine - (size + kAmountHeight) / 2);
    }

    void addCampaign(const NodeReward& reward) {
        constexpr Size kPoster{91, kRewardRowHeight};
        if (reward.campaign.empty()) return;
        const Group poster = group_.newGroup();
        poster.newImage({.file = "assets/events/" + reward.campaign + "_starter_image.jpg", .size = kPoster});
        UI::createLabel(poster, {.text = app_.loca.table()(reward.campaignText),
                                 .at = {0, kPoster.height / 2 - 6},
                                 .width = kPoster.width - 6,
                                 .fontSize = theme::kBodySize,
                                 .shadow = true});
        add(poster, kPoster.width, kRewardRowHeight / 2);
    }

    App& app_;
    Group group_;
    double right_ = 0;
};

void celebrateLast(App& app, const Group& container, const std::vector<RewardIcon>& icons) {
    if (icons.empty()) return;
    UI::showSuccessEffect(
        app, container,
        {.showCurrency = icons.back().currency, .showBackgroundRing = false, .footerText = icons.back().amount});
}

}  // namespace

std::optional<RewardIcon> leadingIcon(const NodeReward& extraReward, const std::string& eventName) {
    // The reset comes before any currency and has no amount, so showRewardIcon draws it without a
    // label.
    if (extraReward.resetCommercialNode) return RewardIcon{.currency = "resetCommercial"};
    const std::vector<RewardIcon> icons = iconsOf(extraReward, kBesideNode, eventName);
    return icons.empty() ? std::nullopt : std::optional(icons.back());
}

Group showRewardIcon(const Group& container, const RewardIcon& icon, double size) {
    Group group = container.newGroup();
    group.newImage({.file = UI::premiumIcon(icon.currency), .size = Size{size, size}});
    if (!icon.amount.empty()) {
        UI::createLabel(group, {.text = icon.amount,
                                .at = {0, (size + kAmountHeight) / 2},
                                .width = size + 6,
                                .fontSize = 8,
                                .shadow = true});
    }
    return group;
}

Group showRewardGeneral(App& app, const Group& container, const NodeReward& extraReward) {
    const GeneralRecord* general = generalOf(app, extraReward);
    if (general == nullptr) return {};
    Group prize = container.newGroup();
    generalHelper::showGeneralPin(app, prize, *general, {});
    prize.setScale(kPinScale);
    return prize;
}

// The same contract as for the general: an empty Group, with nothing added to the container, when
// there is no unit to show.
Group showRewardUnit(App& app, const Group& container, const NodeReward& extraReward) {
    if (!holdsUnit(app, extraReward)) return {};
    Group prize = container.newGroup();
    unitHelper::showUnit(app, prize, *extraReward.unitElite, {});
    prize.setScale(kUnitScale);
    return prize;
}

// The extra reward comes first and the plain one continues to its right in the same Row. A node
// with neither still yields a group, just an empty one.
Group showRewardRow(App& app, const Group& container, const GameEventNode& node, const std::string& eventName) {
    Row row(app, container);
    if (node.extraReward) row.addExtra(*node.extraReward, eventName);
    if (node.reward) row.addPlain(*node.reward, eventName);
    return row.group();
}

void celebrate(App& app, const Group& container, const GameEventHighlight& highlight, const std::string& eventName) {
    // The plain reward has its turn only when there is no extra one, and then only if the
    // highlight asks for it through rewardShow.
    if (!highlight.extraReward) {
        if (highlight.rewardShow && highlight.reward) {
            celebrateLast(app, container, iconsOf(*highlight.reward, kPlainCelebrated, eventName));
        }
        return;
    }
    const NodeReward& extra = *highlight.extraReward;
    const std::string header = app.loca("showGeneral_new_general");
    // Unlike in the row, general, unit and currency do not exclude each other here: an extra
    // reward with all three starts three effects, the currency last and thus on top.
    if (const GeneralRecord* general = generalOf(app, extra)) {
        UI::showSuccessEffect(app, container,
                              {.showGeneral = general->pic, .headerText = header, .footerText = general->name});
    }
    if (holdsUnit(app, extra)) {
        UI::showSuccessEffect(
            app, container,
            {.showUnit = extra.unitElite, .headerText = header, .footerText = UI::showUnitName(app, *extra.unitElite)});
    }
    celebrateLast(app, container, iconsOf(extra, kExtraCelebrated, eventName));
}

}  // namespace tarkon::eventgameHelper
