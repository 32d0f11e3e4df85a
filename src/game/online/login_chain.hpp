#pragma once

#include <string>

#include "game/app/credential_store.hpp"
#include "game/app/screen.hpp"
#include "game/ui/progress_bar.hpp"

namespace tarkon {

enum class ChooseOption { create, login };

/// Turns the device's account into a loaded profile, and leads on to the main menu or a gate screen:
///
///     create user -> create profile -> log in -> load profile -> checks
///          ^--------- unknown user -------'           '-- no profile yet: create profile
///
/// It belongs to the scene that shows its progress, and ends with it.
class LoginChain {
public:
    LoginChain(GameScene& scene, ProgressBar& progressBar, Credentials account);

    void initCoreUser(ChooseOption chooseOption);

private:
    template <class Request>
    void ask(const Request& request, void (LoginChain::*onReply)(const api::Reply<typename Request::Answer>&));

    void createUser();
    void onUserCreated(const api::Reply<api::SessionAnswer>& reply);
    void initData();
    void onDataCreated(const api::Reply<api::Done>& reply);
    void logIn();
    void onLoggedIn(const api::Reply<api::SessionAnswer>& reply);
    void getUserData();
    void onUserData(const api::Reply<api::UserDataAnswer>& reply);

    void openSession(const api::SessionAnswer& answer);
    void takeProfile(const api::UserDataAnswer& answer);
    void chooseLanguage();
    void writeStartStates() const;
    [[nodiscard]] bool mustUpdate(const std::string& serverVersion) const;
    void showBlockedNotice() const;
    void handOver();
    void fail(const char* caption, const api::Error& error);
    void giveUp();

    GameScene& scene_;
    App& app_;
    ProgressBar& progressBar_;
    Credentials account_;
    int logins_ = 0;
    bool profileIsNew_ = false;
};

}  // namespace tarkon
