/*
 * Judges a finished battle, asks the server for the map's event data, shows the result and reports
 * it. Calls that must be answered wait in one queue, calls_: callNext sends the front one, an
 * answer removes it and sends the next, and a failure leaves it there for a retry. The first
 * answer fills campaign_ and node_, decides which reports join the queue and builds the panel. A
 * press on that panel leads to another scene or to the offer of a replay.
 */
#include <deque>

#include <fmt/core.h>

#include "game/battle/battle_overlay.hpp"
#include "game/mission/briefing_panel.hpp"
#include "game/mission/result_banner.hpp"
#include "game/ui/celebration.hpp"
#include "game/ui/dialog.hpp"
#include "game/ui/waiting.hpp"
#include "profile/node_graph.hpp"

namespace tarkon {
namespace {

constexpr Millis kCloseDelay = 200;

/// The end of a battle: it asks the server what the map pays, shows the outcome and reports it.
class PopupEndRound : public BattleOverlay<> {
public:
    using BattleOverlay::BattleOverlay;

private:
    [[nodiscard]] const ScenarioConfig& config() const { return screen().config(); }
    [[nodiscard]] std::string campaignKey() const {
        return config().mapCampaign.empty() ? "none" : config().mapCampaign;
    }

    // The battle is judged before anything is sent, because showEndRound reads result_ when the
    // answer comes. The question goes through calls_ like the reports, so it can be retried as
    // well.
    void create() override {
        result_ = judgeMission(battle());
        calls_.emplace_back([this] {
            app.skyHelper.getEndRoundData(campaignKey(), config().mapName,
                                          waiting<GameEventData>([this](const auto& data) { showEndRound(data); }));
        });
        callNext();
    }

    void showEndRound(GameEventData data) {
        const EventFilterResult earlier =
            filterEventData(config().mapName, {battle().player()}, data, {.filterNode = true});
        campaign_ = data.eventTable.config;
        node_ = earlier.node;
        const Payout reward = rewardAbove(earlier.oldStars());

        const Group panel = view().newGroup({.name = "result"});
        // Paints nothing but covers the stage, so that a press beside the banner also reaches the
        // panel.
        panel.newRect({.at = stage().center(), .size = stage().size(), .fill = platform::kTransparent});
        showResultBanner(loca, panel, result_, reward, campaign_.eventName);
        briefingHelper::showContinueLine(loca, panel);
        panel.onPress([this] { beginClosing(); });

        // The order of queueing is the order of sending: versus match, player data, paid round,
        // high score. The high score has to stay last, since its call is never taken off the queue
        // and would hold up whatever stood behind it.
        if (result_.matchStars && config().match_id) endVersusMatch(*result_.matchStars);
        if (result_.won) reportVictory(reward, earlier.oldStars());
        if (result_.stars > 0) calls_.emplace_back([this] { addHighscore(); });
    }

    // Pays nothing for a defeat or when the map has no node. A node without a reward or an extra
    // reward counts as having an empty one.
    [[nodiscard]] Payout rewardAbove(int oldStars) const {
        if (!result_.won || !node_) return {};
        return missionReward(config().missionMode,
                             {.stars = result_.stars,
                              .oldStars = oldStars,
                              .reward = node_->reward.value_or(NodeReward{}).payout(),
                              .extraReward = node_->extraReward.value_or(NodeReward{}).payout()},
                             node_->mapMinimumStars);
    }

    // The reports.

    void endVersusMatch(int stars) {
        // Zero stars report a loss, one or more a win. The stars are copied into the call, which
        // may run after this method has returned.
        calls_.emplace_back([this, stars] {
            app.skyHelper.endVersusMatch(
                {.matchID = *config().match_id,
                 .status = stars > 0 ? api::MatchOutcome::win : api::MatchOutcome::loose,
                 .stars = stars},
                waiting<api::ScoreAnswer>([this](const auto& score) { showHighlight(score); }));
        });
    }

    void showHighlight(const api::ScoreAnswer& score) {
        UI::showSuccessEffect(app, view(),
                              {.showCurrency = "versus",
                               .showVersus = true,
                               .showBackgroundRing = false,
                               .footerTextFontSize = 25,
                               .footerStroke = true,
                               .footerAnimation = UI::CounterOptions{
                                   .startPoint = score.oldScore, .endPoint = score.newScore.value_or(0), .steps = 30}});
    }

    // The year and the rating counter change here at once and not inside the queued calls, so a
    // retry repeats a request without counting twice. A win that pays nothing but raises the year
    // sends updateUser alone; a win that pays sends updateUser and then setGameRound.
    void reportVictory(const Payout& reward, int oldStars) {
        const bool yearRose = reachYear(app.playerData.basic, config().scenarioYear);
        if (reward.any()) countTowardsRating();
        if (yearRose || reward.any()) calls_.emplace_back([this] { app.skyHelper.updateUser(waiting<api::Done>()); });
        if (reward.any()) calls_.emplace_back([this, reward, oldStars] { setGameRound(reward, oldStars); });
    }

    // Counts paid victories down to zero; from then on each one stores the date instead. With
    // showRate at 2, two victories bring it to 1 and 0, and the third sets showRateDate.
    void countTowardsRating() {
        PlayerBasic& basic = app.playerData.basic;
        if (basic.showRate > 0) {
            --basic.showRate;
        } else {
            basic.showRate = 0;
            basic.showRateDate = app.now();
        }
    }

    // Queued only when there is a reward, and rewardAbove gives none without a node, so node_
    // holds a value here.
    void setGameRound(const Payout& reward, int oldStars) {
        api::SetGameRound round{.scenario = campaign_.eventName,
                                .nodeID = node_->id,
                                .nation = battle().player(),
                                .stars = result_.stars,
                                .oldStars = oldStars};
        if (!campaign_.eventMap.empty()) round.map = campaign_.eventMap;
        // The coins are read once when the round is sent and again when its answer is in, so the
        // transaction holds both sides of the payout. It goes out beside the queue and does not
        // hold up the next report.
        const auto logCoins = [this, reward, oldCoins = app.playerData.basic.coins](const api::RewardAnswer&) {
            app.skyHelper.insertTransaction({.art = fmt::format("Map played {} gained Coins: {} gained stars: {}",
                                                                config().mapName, reward.coins, result_.stars),
                                             .oldCoins = oldCoins,
                                             .newCoins = app.playerData.basic.coins});
        };
        app.skyHelper.setGameRound(std::move(round), waiting<api::RewardAnswer>(logCoins));
    }

    /// The last report, and the only one that the player need not wait for.
    void addHighscore() {
        app.skyHelper.addHighscore({.scenario = campaignKey(),
                                    .map = config().mapName,
                                    .nation = battle().player(),
                                    .score = result_.score,
                                    .stars = result_.stars});
    }

    // The calls go out one after the other, so that one that fails can be made again without repeating the others.

    void callNext() {
        if (!calls_.empty()) calls_.front()();
    }

    // Each queued call that others follow must pass this on with its request, or the queue stops
    // at it.
    template <class Answer>
    Waiting<Answer> waiting(std::function<void(const Answer&)> onAnswer = {}) {
        return {.scene = this,
                .onAnswer =
                    [this, onAnswer](const Answer& answer) {
                        // Off the queue before onAnswer runs: showEndRound adds its reports there,
                        // and callNext then sends the first of them.
                        calls_.pop_front();
                        if (onAnswer) onAnswer(answer);
                        callNext();
                    },
                .onFailure = [this](const api::Error& error) { offerRetry(error); }};
    }

    void offerRetry(const api::Error& error) {
        UI::showConfirmBox(app, view(),
                           {.headline = loca("mission_result_unreported"),
                            .text = failureText(loca, error),
                            .buttonName1 = loca("confirm_button_2"),
                            .buttonName2 = loca("mission_result_retry"),
                            .onButton1 = [this] { giveUp(); },
                            .onButton2 = [this] { retry(); }});
    }

    // The failed call is still at the front, so it goes out again, while those already answered
    // are gone from the queue.
    void retry() {
        std::ignore = app.backend.locateServer();  // If there is none, the call fails and says so.
        callNext();
    }

    void giveUp() {
        app.gotoScene(viewWelcome);
        app.watchdog.checkConnection();
    }

    // The way on.

    void beginClosing() {
        UI::createBlockContext(view(), BlockContext::kDimmed);
        after(kCloseDelay, [this] {
            // A lost versus match goes back to the versus screen without the offer of a replay; a
            // won one leaves like any other victory.
            if (config().scenarioTyp == ScenarioTyp::versus && !result_.won) return app.gotoScene(viewVersus);
            result_.won ? leaveAsVictor() : offerReplay();
        });
    }

    // The first that applies decides: the campaign's own return screen, then the conquest map,
    // then the campaign, which is told the finished node.
    void leaveAsVictor() {
        if (!campaign_.eventReturn.empty()) return followRoute(app, route::ToScreen{campaign_.eventReturn});
        if (!campaign_.eventMap.empty()) return app.gotoScene(viewConquest);
        returnToCampaign(node_ ? std::optional(node_->id) : std::nullopt);
    }

    // nodeDone is empty when the player turns down a replay, since that battle completed no node.
    void returnToCampaign(std::optional<int> nodeDone) {
        if (config().mapCampaign.empty()) return app.gotoScene(viewWelcome);
        app.gotoScene(viewEvent, {.choosenCampaign = campaign_.eventName, .nodeDone = nodeDone});
    }

    void offerReplay() {
        app.playerData.basic.loadState = LoadState::data;
        UI::showConfirmBox(app, view(),
                           {.typ = UI::ConfirmTyp::proceed,
                            .text = loca("confirm_question_2"),
                            .buttonName1 = loca("confirm_button_5"),
                            .buttonName2 = loca("confirm_button_4"),
                            .onButton1 = [this] { app.gotoScene(viewLoad); },
                            .onButton2 = [this] { returnToCampaign(std::nullopt); }});
    }

    MissionResult result_;
    GameEventConfig campaign_;
    std::optional<GameEventNode> node_;
    std::deque<std::function<void()>> calls_;  ///< The first is under way, or has failed.
};

}  // namespace

void definePopupEndRound(App& app) {
    define<PopupEndRound>(app, popupEndRound);
}

}  // namespace tarkon
