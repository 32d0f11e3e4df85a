#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/files.hpp"
#include "platform/services/child_process.hpp"
#include "rules/units/price.hpp"
#include "support/temp_folder.hpp"

namespace tarkon::test {

struct TestServerOptions {
    /// Further members of server.json, such as `"reviewMode": true`.
    std::string settings;

    /// The members of its `limits`. Every test client comes from the one loopback address, so by default the limits of
    /// an address are those of a crowd, and the coin log takes any number of lines.
    std::string limits = R"("connectionsPerAddress": 1000, "newAccountsPerAddressAndHour": 1000000, )"
                         R"("wrongLoginsPerAddress": 1000000, "coinLogLinesPerHour": 1000000)";

    /// The campaign graphs beside this file in place of the game's own, whose maps and tables stay.
    bool fixtureCampaigns = true;

    /// Without those: a folder laid out like content/, whose files are added to the game's own or replace them.
    files::Path extraContent;
};

/// The real `tarkon-server` on a free loopback port, with a data folder of its own. What goes wrong in here throws.
class TestServer {
public:
    explicit TestServer(const TestServerOptions& options = {});

    /// Ends it with SIGTERM and returns its exit status.
    int stop();
    void kill();
    /// Starts it again on the same data and the same port.
    void start();

    [[nodiscard]] bool running() { return process_ && !process_->exitStatus(); }
    [[nodiscard]] int processId() const { return process_->id(); }
    [[nodiscard]] int port() const { return port_; }
    [[nodiscard]] std::string url() const;
    [[nodiscard]] const std::string& accessKey() const { return accessKey_; }
    [[nodiscard]] const std::string& certificate() const { return certificate_; }
    [[nodiscard]] files::Path data() const { return folder_ / "data"; }

    /// The folder with the fixture campaigns, which can also serve as `extraContent`.
    static files::Path fixtureContent();
    /// With fixture campaigns or extra content: where the server reads its content at the next start.
    [[nodiscard]] files::Path content() const { return folder_ / "content"; }

    /// Runs a statement behind the server's back, to let time pass or to block an account. Returns the first column.
    std::vector<std::string> sql(const std::string& statement) const;

    /// Sets an account's balances; its game sees them at the next login.
    void setFunds(const std::string& userId, const Price& funds) const;

    /// The mails in the outbox, oldest first.
    [[nodiscard]] std::vector<std::string> outbox() const;
    /// The "123 456" of the newest one.
    [[nodiscard]] std::string lastCode() const;

private:
    void linkFixtureContent() const;
    void layOverContent(const files::Path& source) const;

    TempFolder folder_;
    std::unique_ptr<platform::ChildProcess> process_;
    int port_ = 0;
    std::string accessKey_;
    std::string certificate_;
};

/// The verification code in a mail; empty when it holds none.
std::string codeIn(std::string_view mail);

}  // namespace tarkon::test
