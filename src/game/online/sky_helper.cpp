/*
 * Sends the game's requests to the server and repeats each confirmed change in the local
 * `playerData`. The public methods build a request and, where local data must change, a take-over
 * function; `call` does the rest for them all. On success the take-over runs first, then the
 * counters are refreshed, then the waiting scene's continuation runs, so the continuation sees the
 * new state. Prices are charged locally only after the server has accepted, and a difference is
 * logged rather than undone.
 */
#include "game/online/sky_helper.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "base/version.hpp"
#include "game/app/screen.hpp"
#include "game/ui/tooltip.hpp"
#include "game/ui/waiting.hpp"
#include "profile/api/bounds.hpp"
#include "profile/headquarters.hpp"
#include "profile/research.hpp"

namespace tarkon {
namespace {

using OnFailure = std::function<void(const api::Error&)>;

constexpr std::string_view kBalancesDiffer = "The balances differ from the server's until the next login";

Object coverWait(GameScene& scene, Spinner kind) {
    // The empty Object stands for no spinner; `call` removes it like a real one.
    if (kind == Spinner::none) return {};
    Object spinner = UI::generateSpinner(scene.stage(), {.blockContext = kind == Spinner::blocking});
    // The scene takes the spinner on, so that it goes when the scene is left before the answer
    // arrives.
    scene.adopt(spinner);
    return spinner;
}

void reportFailure(App& app, std::string_view path, const api::Error& error, const OnFailure& onFailure) {
    log::error("Error: {} ({})", error.error, path);
    // Comes before `onFailure`, so a caller's handler does not run for a lost session.
    if (error.session || error.status == api::status::kUnauthorized) return app.gotoScene(viewConnect);
    if (onFailure) return onFailure(error);
    UI::showNotice(app.stage, failureText(app.loca, error));
}

/// The server has charged its own copy, so a balance here that falls short was out of date.
void charge(PlayerBasic& basic, const Price& price) {
    // The caller goes on after a failed payment, because the server has already granted what was
    // bought.
    if (!basic.pay(price)) log::error("{}", kBalancesDiffer);
}

/// Pays for a general's improvement and stores the result.
void improve(PlayerData& player, int generalId, Price (*priceOf)(const GeneralRecord&), const GeneralRecord& improved) {
    GeneralRecord* general = player.general(generalId);
    // Without such a general nothing is charged either.
    if (general == nullptr) return;
    // The price is worked out from the old record, so this has to happen before the record is
    // replaced.
    charge(player.basic, priceOf(*general));
    *general = improved;
}

/// The device is ahead of the server in what it changes itself, and keeps that.
void takeReward(PlayerData& player, const api::RewardAnswer& answer) {
    if (answer.user_basic) {
        // The server's record replaces the whole of `basic`; the lines below then put back what
        // the device keeps.
        const PlayerBasic own = std::exchange(player.basic, *answer.user_basic);
        // Assigns through the base class, so only the `PlayerSettings` part of the old record is
        // copied back.
        static_cast<PlayerSettings&>(player.basic) = own;
        // The later year wins: with 1943 here and 1942 in the answer, 1943 stays.
        player.basic.year = std::max(player.basic.year, own.year);
        player.basic.promotionYear = std::max(player.basic.promotionYear, own.promotionYear);
        player.basic.mail = own.mail;
    }
    if (answer.user_userGeneral) player.userGeneral = *answer.user_userGeneral;
}

}  // namespace

std::string failureText(const Loca& loca, const api::Error& error) {
    // The status is looked at before the error text, and what matches none of the cases counts as
    // refused.
    if (error.status == api::status::kUnreadable) return loca("notice_no_answer");
    if (error.status == api::status::kTooManyRequests) return loca("notice_too_often");
    return loca(error.error == kNotEnoughFunds ? "notice_no_funds" : "notice_refused");
}

// Sends a request and handles its answer for the methods below. `takeOver` runs on success even
// when no scene waits, so it holds the changes that must not be lost; `onAnswer` is for the screen
// alone. `takeOver` gets the answer as a mutable reference and may complete it before the scene
// sees it.
template <class Request>
void SkyHelper::call(Request request, Waiting<typename Request::Answer> waiting, TakeOver<Request> takeOver) {
    // Decided at compile time: a request type without the field skips the line, and a value that
    // the caller put there is overwritten.
    if constexpr (requires { request.userID; }) request.userID = app_.session.USERID;
    if constexpr (requires { request.token; }) request.token = app_.playerData.token;

    // A scene's view exists until the scene is left.
    const Object waiter = waiting.scene != nullptr ? waiting.scene->view() : Object();
    const Object spinner = waiting.scene != nullptr && waiter ? coverWait(*waiting.scene, waiting.spinner) : Object();
    // The lambda takes the reply by value because the bounds check may replace it with a refusal.
    app_.backend.send(request, [this, waiter, spinner, waiting = std::move(waiting),
                                takeOver = std::move(takeOver)](api::Reply<typename Request::Answer> reply) {
        spinner.remove();
        // An answer that is a general alone reads as a general of a save does, so its bounds are applied here.
        if constexpr (std::is_same_v<typename Request::Answer, GeneralRecord>) {
            // Has to come before the take-over, or a general with values out of bounds would reach
            // `playerData`. The refusal then goes the way of any other failed reply.
            if (const auto fault = reply ? api::beyondBounds(*reply) : std::nullopt) {
                reply = api::refuse(api::status::kUnreadable, "The server's answer cannot be read: " + *fault);
            }
        }
        // When the scene is gone its handler is left out, and the player gets the general notice
        // instead. This also holds for calls sent without a scene, such as a line for the coin
        // log.
        if (!reply) return reportFailure(app_, Request::kPath, reply.error(), waiter ? waiting.onFailure : nullptr);
        if (takeOver) {
            takeOver(*reply);
            app_.screen().refreshCounters();
        }
        if (waiter && waiting.onAnswer) waiting.onAnswer(*reply);
    });
}

void SkyHelper::updateUser(Waiting<> waiting) {
    call(api::UpdateUserBasic{.basic = app_.playerData.basic}, std::move(waiting));
}

void SkyHelper::insertTransaction(api::InsertTransaction line) {
    call(std::move(line), {});
}

void SkyHelper::resetAccount(Waiting<> waiting) {
    call(api::ResetAccount{}, std::move(waiting), [this](api::Done&) {
        // Part of the take-over, so the profile is emptied even if the scene that asked has been
        // left, and stays as it is after a failure.
        app_.gotoScene(viewIntro);
        app_.playerData = {};
    });
}

void SkyHelper::getchangeLog(Waiting<api::ChangeLogAnswer> waiting) {
    call(api::GetChangeLog{.version = convertVersion(*splitVersion(VERSION))}, std::move(waiting));
}

void SkyHelper::getScenario(Waiting<CampaignOverview> waiting) {
    call(api::GetScenario{}, std::move(waiting));
}

void SkyHelper::showConquestMaps(Waiting<ConquestData> waiting) {
    call(api::ShowConquestMaps{}, std::move(waiting));
}

void SkyHelper::getGameEventData(const EventDataOptions& options, Waiting<GameEventData> waiting) {
    // The options are captured as a copy, since the caller's object may be gone when the answer
    // arrives.
    call(api::GetGameEventData{.scenario = options.scenario}, std::move(waiting), [options](GameEventData& data) {
        const auto& highlight = options.highlight;
        data.eventTable.nodeDone = options.nodeDone;
        // A highlight with neither an extra reward nor a reward to show is dropped here.
        if (highlight && (highlight->extraReward || highlight->rewardShow)) data.highlight = highlight;
    });
}

void SkyHelper::getEndRoundData(std::string scenario, std::string map, Waiting<GameEventData> waiting) {
    call(api::GetGameEventData{.scenario = std::move(scenario), .map = std::move(map)}, std::move(waiting));
}

void SkyHelper::setGameRound(api::SetGameRound round, Waiting<api::RewardAnswer> waiting) {
    // `std::ref` matters: `std::bind_front` would otherwise store a copy of the player data, and
    // the reward would be written to that copy.
    call(std::move(round), std::move(waiting), std::bind_front(takeReward, std::ref(app_.playerData)));
}

void SkyHelper::setGameEventOffer(std::string scenario, int nodeID, Waiting<api::RewardAnswer> waiting) {
    call(api::SetGameEventOffer{.scenario = std::move(scenario), .nodeID = nodeID, .data = app_.playerData.basic},
         std::move(waiting), std::bind_front(takeReward, std::ref(app_.playerData)));
}

void SkyHelper::addHighscore(api::InsertHighscore score) {
    call(std::move(score), {});
}

void SkyHelper::getHighscore(std::string scenario, Waiting<api::HighscoreAnswer> waiting) {
    call(api::GetHighscore{.scenario = std::move(scenario)}, std::move(waiting));
}

void SkyHelper::hireUserGeneral(GeneralId catalogueId, Waiting<GeneralRecord> waiting) {
    call(api::HireUserGeneral{.generalId = catalogueId}, std::move(waiting), [this](const GeneralRecord& hired) {
        // The general comes from the server's answer, not from the local catalogue.
        if (!takeOnGeneral(app_.playerData, hired)) log::error("{}", kBalancesDiffer);
    });
}

void SkyHelper::updateUserGeneral(int generalId, api::GeneralPurchase art, Waiting<api::GeneralAnswer> waiting,
                                  std::optional<GeneralInBattle> inBattle) {
    api::UpdateUserGeneral request{.generalId = generalId, .art = art, .generalData = app_.playerData.userGeneral};
    // Both places in the battle are sent together or not at all.
    if (inBattle) {
        request.mapGeneralId = inBattle->mapGeneralId;
        request.unitId = inBattle->unitId;
    }
    // Must match the purchase in the request, as this function decides what is charged locally.
    // Everything other than `addLevel` costs the training price.
    const auto priceOf = art == api::GeneralPurchase::addLevel ? promotionPrice : trainingPrice;
    call(std::move(request), std::move(waiting), [this, generalId, priceOf](const api::GeneralAnswer& answer) {
        improve(app_.playerData, generalId, priceOf, answer.generalData);
    });
}

void SkyHelper::addNewSkill(int generalId, Waiting<GeneralRecord> waiting) {
    call(api::AddNewSkill{.generalId = generalId}, std::move(waiting), [this, generalId](const GeneralRecord& taught) {
        // The balance is read before and after the payment, so the log line shows what was really
        // taken here. With 500 coins and a price of 120 it reads 500, 120 and 380; if the general
        // is not found, the cost is 0.
        const int oldCoins = app_.playerData.basic.coins;
        improve(app_.playerData, generalId, skillPrice, taught);
        const int newCoins = app_.playerData.basic.coins;
        insertTransaction({.art = fmt::format("AddNewSkill to General: {}", generalId),
                           .oldCoins = oldCoins,
                           .costCoins = oldCoins - newCoins,
                           .newCoins = newCoins});
    });
}

void SkyHelper::graduateUserGeneral(int generalId, Waiting<GeneralRecord> waiting) {
    call(api::GraduateUserGeneral{.generalId = generalId}, std::move(waiting),
         std::bind_front(improve, std::ref(app_.playerData), generalId, graduationPrice));
}

void SkyHelper::updateUserScience(ArtId artId, api::SciencePurchase art, Waiting<> waiting) {
    // The server's answer carries no data, so the same purchase is carried out on the local
    // profile once it has succeeded.
    const auto buy = art == api::SciencePurchase::trainScience ? trainUnit : researchUnit;
    call(api::UpdateUserScience{.artId = artId, .art = art}, std::move(waiting), [this, artId, buy](api::Done&) {
        const Result<> bought = buy(app_.playerData.basic, app_.catalogue.unitSpecs, artId);
        if (!bought) log::error("The research differs from the server's until the next login: {}", bought.error());
    });
}

void SkyHelper::upgradeSlot(const SlotAction& action, Waiting<api::SlotAnswer> waiting) {
    call(api::UpgradeSlot{.action = action}, std::move(waiting), [this](const api::SlotAnswer& answer) {
        app_.playerData.versus = answer.user_versus;
        // The cost comes with the answer and is not worked out here.
        charge(app_.playerData.basic, {.prestige = answer.prestigeCost});
    });
}

void SkyHelper::checkVersusMatch(Waiting<VersusState> waiting) {
    call(api::CheckVersusMatch{}, std::move(waiting), [&player = app_.playerData](const VersusState& state) {
        // A value that the answer leaves out keeps its present state.
        player.versusScore = state.user_score.value_or(player.versusScore);
        player.versusEnergy = state.user_versus_energy.value_or(player.versusEnergy);
    });
}

void SkyHelper::getVersusMatch(Waiting<api::MatchAnswer> waiting) {
    call(api::GetVersusMatch{}, std::move(waiting), [&player = app_.playerData](const api::MatchAnswer& match) {
        // A match that is loaded again costs nothing. The energy stops at 0 when less is left than
        // a battle takes.
        if (!match.load) player.versusEnergy = std::max(player.versusEnergy - kVersusBattleEnergy, 0);
    });
}

void SkyHelper::endVersusMatch(api::EndVersusMatch result, Waiting<api::ScoreAnswer> waiting) {
    call(std::move(result), std::move(waiting), [&player = app_.playerData](const api::ScoreAnswer& score) {
        player.versusScore = score.newScore.value_or(player.versusScore);
    });
}

void SkyHelper::getVerificationToken(std::string mail, api::SecureTyp typ, Waiting<api::SecureCodeAnswer> waiting) {
    call(api::InsertSecureCode{.secureMail = std::move(mail), .secureTyp = typ}, std::move(waiting));
}

void SkyHelper::verifyAccount(const std::string& mail, std::string code, const Waiting<api::VerifyAnswer>& waiting) {
    Waiting<api::VerifyAnswer> verifying = waiting;
    // Wraps the caller's continuation; the copy in `verifying` keeps its scene, spinner and
    // failure handler. As a continuation it runs only while the scene waits, so a login code
    // switches no account after the scene has been left.
    verifying.onAnswer = [this, waiting](const api::VerifyAnswer& answer) {
        if (answer.typ == api::SecureTyp::login) {
            // Passes on no `onAnswer`, since the intro scene follows.
            getCoreUserData(answer.user_id, {.scene = waiting.scene, .onFailure = waiting.onFailure});
        } else if (waiting.onAnswer) {
            waiting.onAnswer(answer);
        }
    };
    call(api::VerifyAccount{.mail = mail, .code = std::move(code)}, std::move(verifying),
         [this, mail](const api::VerifyAnswer& answer) {
             // Runs before the continuation above. For a login the mail is left alone; a link
             // stores the address, and the other kinds clear it.
             if (answer.typ == api::SecureTyp::login) return;
             app_.session.USERMAIL = answer.typ == api::SecureTyp::link ? std::optional(mail) : std::nullopt;
             app_.playerData.basic.mail = app_.session.USERMAIL;
         });
}

void SkyHelper::getCoreUserData(std::string userID, Waiting<api::UserAnswer> waiting) {
    call(api::GetUser{.user_id = std::move(userID)}, std::move(waiting), [this](const api::UserAnswer& account) {
        // No password comes for the account that the device has already.
        if (account.password && !app_.credentials.save({account.username, *account.password})) {
            UI::showNotice(app_.stage, app_.loca("notice_account_not_stored"));
        }
        app_.gotoScene(viewIntro);
    });
}

}  // namespace tarkon
