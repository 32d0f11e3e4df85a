/*
 * Takes an account through a chain of server requests in which each reply handler starts the next
 * step. Failed logins and existing users lead to each other, so a counter ends the circle. The
 * session has to be open before the profile requests go out, since they carry its user ID. A
 * loaded profile passes the checks for a block, maintenance and version before the welcome scene
 * opens.
 */
#include "game/online/login_chain.hpp"

#include <tuple>

#include "base/log.hpp"
#include "base/version.hpp"
#include "game/ui/links.hpp"
#include "game/ui/tooltip.hpp"

namespace tarkon {
namespace {

constexpr int kMostLogins = 3;
constexpr double kStepShare = 0.4;
constexpr Millis kStepPause = 500;
constexpr Millis kTimeToReadError = 2500;

std::string lowerCase(std::string text) {
    // `std::tolower` is undefined for negative values other than EOF, and a plain char can be
    // negative, hence the cast.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

bool isUnderMaintenance(const api::UserDataAnswer& answer, std::int64_t now) {
    // Both ends are exclusive: from 100 to 200, 150 is inside and 200 is not. A missing end counts
    // as 0, so the answer is false then, and a caller that gets true may read `maintanance_to`.
    return answer.maintanance_from && *answer.maintanance_from < now && now < answer.maintanance_to.value_or(0);
}

}  // namespace

LoginChain::LoginChain(GameScene& scene, ProgressBar& progressBar, Credentials account)
    : scene_(scene), app_(scene.app), progressBar_(progressBar), account_(std::move(account)) {}

template <class Request>
void LoginChain::ask(const Request& request, void (LoginChain::*onReply)(const api::Reply<typename Request::Answer>&)) {
    // The handler is bound to a bare `this`, so it goes through the scene's guard rather than
    // straight to the backend.
    app_.backend.send(request, scene_.guard(std::bind_front(onReply, this)));
}

void LoginChain::initCoreUser(ChooseOption chooseOption) {
    chooseOption == ChooseOption::create ? createUser() : logIn();
}

void LoginChain::createUser() {
    ask(api::CreateUser{account_.username, account_.password}, &LoginChain::onUserCreated);
}

void LoginChain::onUserCreated(const api::Reply<api::SessionAnswer>& reply) {
    if (!reply) {
        fail("Error: can't create user (Error 600)", reply.error());
        // An account that exists already only needs a login; other errors end the chain.
        return reply.error().status == api::status::kUserExists ? logIn() : giveUp();
    }
    progressBar_.setText("Create user ...");
    openSession(*reply);
    initData();
}

void LoginChain::initData() {
    ask(api::InitData{.userID = app_.session.USERID, .language = lowerCase(app_.host.system.country)},
        &LoginChain::onDataCreated);
}

void LoginChain::onDataCreated(const api::Reply<api::Done>& reply) {
    if (!reply) {
        fail("Error: can't create data (Error 600)", reply.error());
        return giveUp();
    }
    progressBar_.setText("Create data ...");
    profileIsNew_ = true;
    logIn();
}

void LoginChain::logIn() {
    // Counts over the life of the chain and is not reset by a success: the fourth call gives up.
    if (++logins_ > kMostLogins) return giveUp();
    ask(api::LoginUser{account_.username, account_.password}, &LoginChain::onLoggedIn);
}

void LoginChain::onLoggedIn(const api::Reply<api::SessionAnswer>& reply) {
    if (!reply) {
        fail("Error: can't login user (Error 601)", reply.error());
        return createUser();
    }
    openSession(*reply);
    progressBar_.advance(kStepShare, "Login user succsess ...");
    scene_.after(kStepPause, [this] { getUserData(); });
}

void LoginChain::getUserData() {
    // Nothing of an earlier profile is left if the request fails.
    app_.playerData = {};
    app_.playerData.basic.loadState = LoadState::data;
    ask(api::GetUserData{app_.session.USERID}, &LoginChain::onUserData);
}

void LoginChain::onUserData(const api::Reply<api::UserDataAnswer>& reply) {
    if (!reply) {
        fail("Error: Can't get UserData (Error:501)", reply.error());
        return reply.error().error == api::kNoData ? initData() : giveUp();
    }
    // The chain stops at the notice, with nothing stored and no scene scheduled.
    if (reply->user_blocked) return showBlockedNotice();
    progressBar_.setText("Loading data ...");
    takeProfile(*reply);
    // The profile is taken before these checks because `mustUpdate` reads the debug level, which
    // the profile may have set.
    if (isUnderMaintenance(*reply, app_.now())) return app_.gotoScene(viewMaintanance, {*reply->maintanance_to});
    if (mustUpdate(reply->game_version)) return app_.gotoScene(viewVersion);
    handOver();
}

void LoginChain::openSession(const api::SessionAnswer& answer) {
    app_.session.USERID = answer.user_id;
    app_.backend.setSession(answer.session);
}

void LoginChain::takeProfile(const api::UserDataAnswer& answer) {
    app_.playerData = api::makePlayerData(answer, app_.now());
    app_.catalogue.unitSpecs = answer.unitConfig;
    app_.catalogue.npcGeneral = answer.npcGeneral;

    const PlayerBasic& basic = app_.playerData.basic;
    app_.session.USERMAIL = basic.mail;
    // These two work one way: a profile can switch debugging on and advertisements off, but not
    // the reverse.
    if (basic.debug) app_.settings.DEBUG = DebugLevel::on;
    if (!basic.advertisement) app_.settings.ADVERTISEMENT = false;
    chooseLanguage();
    // Comes after the choice of language, since the start states are written with that language's
    // table.
    writeStartStates();
}

void LoginChain::chooseLanguage() {
    std::optional<Language>& language = app_.playerData.basic.language;
    const Language shown = app_.loca.language();
    // The server guesses a new profile's language from the country, and knows only German and English.
    if (profileIsNew_ && shown != Language::english && language != shown) {
        // Set before the call, which sends `playerData.basic`. With French shown and English
        // guessed, French is stored; with English shown, the guess stays and the game switches to
        // it.
        language = shown;
        app_.skyHelper.updateUser();
    }
    language = language.value_or(shown);
    app_.loca.choose(*language);
}

void LoginChain::writeStartStates() const {
    // Each failure is on the console already; its map cannot be started until a later login writes it.
    std::ignore = app_.savedGames.writeStartStates(app_.loca.table(), app_.stage.width());
}

bool LoginChain::mustUpdate(const std::string& serverVersion) const {
    const auto server = splitVersion(serverVersion);
    // A server version that cannot be split, or is no newer than this program's, asks for no
    // update. `VERSION` itself must be one that can be split.
    if (!server || server->numbers() <= splitVersion(VERSION)->numbers()) return false;
    // In the simulator a newer server only brings a warning, unless the debug level asks for the
    // check.
    if (app_.host.system.environment != "simulator" || app_.settings.DEBUG == DebugLevel::versionCheck) return true;
    UI::showInfoTooltip(
        app_.stage.top(),
        {.header = "TESTSERVER",
         .text = "DANGER: There is a version mismatch, be careful and check the server and client version!",
         .width = 250,
         .fontSize = 14,
         .delay = 100});
    return false;
}

void LoginChain::showBlockedNotice() const {
    const std::string text = fmt::format(
        "Dear customer,\n\nwe are sorry but this account is currently disabled/banned. Please contact the support if "
        "you "
        "like to enable this account again. (Support only in english or german)\n\n{}\nGame ID: {}",
        app_.settings.links.supportMail, UI::shortUserId(app_));
    UI::showInfoTooltip(
        scene_.view(), {.header = "ACCOUNT DISABLED/BANNED", .text = text, .width = 250, .fontSize = 12, .delay = 100});
}

void LoginChain::handOver() {
    // The answer is ignored, so a failure here does not hold up the game.
    app_.backend.send(api::AppOpened{}, [](const api::Reply<api::Done>&) {});
    progressBar_.advance(kStepShare, "Start game ...");
    scene_.after(kStepPause, [this] { app_.gotoScene(viewWelcome); });
}

void LoginChain::fail(const char* caption, const api::Error& error) {
    log::info("{}: {}", caption, error.error);
    progressBar_.setText(caption);
}

void LoginChain::giveUp() {
    scene_.after(kTimeToReadError, [this] { app_.gotoScene(viewConnect); });
}

}  // namespace tarkon
