#pragma once

#include <functional>
#include <optional>
#include <string>

#include "profile/api/account.hpp"
#include "profile/api/campaigns.hpp"
#include "profile/api/matches.hpp"
#include "profile/api/purchases.hpp"

namespace tarkon {

class App;
class GameScene;
class Loca;

/// What covers the screen while a call is under way.
enum class Spinner { blocking, plain, none };

/// Who waits for a call, and how it goes on. Nothing runs once that scene has been left, and its spinner goes with it.
///
///     app.skyHelper.getScenario({this, [this](const CampaignOverview& overview) { loadCampaign(overview); }});
template <class Answer = api::Done>
struct Waiting {
    GameScene* scene = nullptr;  ///< Without one there is no spinner and no continuation.
    std::function<void(const Answer&)> onAnswer;
    /// Without one, a short notice tells the player. It does not run when the session has expired: the connect screen
    /// follows then.
    std::function<void(const api::Error&)> onFailure;
    Spinner spinner = Spinner::blocking;
};

/// A failure in the player's words.
std::string failureText(const Loca& loca, const api::Error& error);

/// A general's place in a battle, when he is improved from there.
struct GeneralInBattle {
    GeneralId mapGeneralId = 0;
    UnitId unitId = 0;
};

/// The calls of the game server. `userID` and `token` of a request are filled in here.
///
/// A success changes `playerData` as the server changed its own copy, whether or not the scene still waits; then the
/// screen refreshes its counters and the continuation runs. A failure changes nothing. So a screen never takes a price
/// or grants a reward itself, and has nothing to undo.
class SkyHelper {
public:
    explicit SkyHelper(App& app) : app_(app) {}

    /// Sends the settings and the years of `playerData.basic`, after the caller has changed them.
    void updateUser(Waiting<> waiting = {});
    /// A line for the coin log. `addNewSkill` writes its own.
    void insertTransaction(api::InsertTransaction line);
    /// The intro screen follows a success.
    void resetAccount(Waiting<> waiting = {});
    /// Up to the running version.
    void getchangeLog(Waiting<api::ChangeLogAnswer> waiting);

    void getScenario(Waiting<CampaignOverview> waiting);
    void showConquestMaps(Waiting<ConquestData> waiting);

    struct EventDataOptions {
        std::string scenario;
        std::optional<int> nodeDone;                  ///< Handed on in the answer.
        std::optional<GameEventHighlight> highlight;  ///< Handed on if there is something to celebrate.
    };
    void getGameEventData(const EventDataOptions& options, Waiting<GameEventData> waiting);
    void getEndRoundData(std::string scenario, std::string map, Waiting<GameEventData> waiting);
    void setGameRound(api::SetGameRound round, Waiting<api::RewardAnswer> waiting = {});
    void setGameEventOffer(std::string scenario, int nodeID, Waiting<api::RewardAnswer> waiting);
    void addHighscore(api::InsertHighscore score);
    void getHighscore(std::string scenario, Waiting<api::HighscoreAnswer> waiting);

    // `generalId` is a place among the player's generals.
    void hireUserGeneral(GeneralId catalogueId, Waiting<GeneralRecord> waiting);
    void updateUserGeneral(int generalId, api::GeneralPurchase art, Waiting<api::GeneralAnswer> waiting,
                           std::optional<GeneralInBattle> inBattle = std::nullopt);
    void addNewSkill(int generalId, Waiting<GeneralRecord> waiting);
    void graduateUserGeneral(int generalId, Waiting<GeneralRecord> waiting);
    void updateUserScience(ArtId artId, api::SciencePurchase art, Waiting<> waiting);

    void upgradeSlot(const SlotAction& action, Waiting<api::SlotAnswer> waiting);
    void checkVersusMatch(Waiting<VersusState> waiting);
    /// A new match takes its energy.
    void getVersusMatch(Waiting<api::MatchAnswer> waiting);
    void endVersusMatch(api::EndVersusMatch result, Waiting<api::ScoreAnswer> waiting);

    /// Has a code mailed to the address.
    void getVerificationToken(std::string mail, api::SecureTyp typ, Waiting<api::SecureCodeAnswer> waiting);
    /// Sets or clears `USERMAIL`. A "login" code switches the device to the other account: the intro screen follows, in
    /// place of the continuation.
    void verifyAccount(const std::string& mail, std::string code, const Waiting<api::VerifyAnswer>& waiting);

private:
    template <class Request>
    using TakeOver = std::function<void(typename Request::Answer&)>;

    template <class Request>
    void call(Request request, Waiting<typename Request::Answer> waiting, TakeOver<Request> takeOver = {});
    void getCoreUserData(std::string userID, Waiting<api::UserAnswer> waiting);

    App& app_;
};

}  // namespace tarkon
