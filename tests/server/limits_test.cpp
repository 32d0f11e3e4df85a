/*
 * Checks the limits on logins, sign-ups, log lines, mail-free connections and request bodies, each
 * with a fixture that starts the server with small limits given as a piece of JSON settings. A
 * test uses a limit up, expects the next request to be refused, and then shows who is not
 * affected: another account, another address, or the same one once the time has passed. Time
 * passes by sleeping or by moving stored times back in the database. Bursts are sent without
 * waiting and counted after `network.drain`.
 */
#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <thread>

#include <arpa/inet.h>

#include "server/fixture.hpp"
#include "server/http_server.hpp"
#include "server/loopback.hpp"

// What one account or one address may ask for. Every test client comes from 127.0.0.1; a raw connection from another
// loopback address stands for a player elsewhere.

namespace tarkon::test {
namespace {

using namespace api;
using namespace std::chrono_literals;
using testing::StartsWith;
using Accounts = ServerTest;

/// A whole request from 127.0.0.`host`, and the head of its answer.
std::string postFrom(const TestClient& client, int port, int host, std::string_view path, const std::string& body) {
    RawConnection connection(port, host);
    connection.write(
        fmt::format("{}Content-Length: {}\r\n\r\n{}", headOf(client.httpsRequest(path, ""), path), body.size(), body));
    // Reads until the server hangs up, which the `Connection: close` in the head asks for.
    return connection.readAll();
}

class Logins : public ServerTest {
protected:
    Logins()
        : ServerTest({.limits = R"("wrongLoginsPerAccount": 3, "wrongLoginsPerAddress": 6, "wrongLoginSeconds": 2)"}) {}

    int logIn(const std::string& username, const std::string& password) {
        return statusOf(player.call(LoginUser{username, password}));
    }
};

TEST_F(Logins, WrongPasswordsLockTheAccountForAWhileAndNoOtherOne) {
    TestClient other = newPlayer();
    // Three tries reach the account's limit but only half of the address's six, so the other
    // account can still log in from the same address.
    for (int wrong = 0; wrong < 3; ++wrong) EXPECT_EQ(logIn(player.username, "guessed"), status::kWrongLogin);
    EXPECT_EQ(logIn(player.username, player.password), status::kTooManyRequests) << "even the right one, for now";
    EXPECT_EQ(logIn(other.username, other.password), kAccepted);

    // Just over the two seconds set for this fixture.
    std::this_thread::sleep_for(2100ms);
    EXPECT_EQ(logIn(player.username, player.password), kAccepted);
    EXPECT_EQ(logIn(player.username, "guessed"), status::kWrongLogin) << "a login starts the count afresh";
}

TEST_F(Logins, WrongPasswordsLockTheAddressButNotAPlayerElsewhere) {
    // A new name each time keeps every account below its own limit of three; only the count of the
    // address reaches six.
    for (int wrong = 0; wrong < 6; ++wrong)
        EXPECT_EQ(logIn(fmt::format("name{}", wrong), "guessed"), status::kWrongLogin);
    EXPECT_EQ(logIn(player.username, player.password), status::kTooManyRequests);
    const std::string login = json::dump(LoginUser{player.username, player.password});
    EXPECT_THAT(postFrom(player, server.port(), 2, LoginUser::kPath, login), StartsWith("HTTP/1.1 200"));
}

/// Tries that are still being checked count as well, or a burst of them would all pass before the first was found
/// wrong. The same holds for new accounts.
TEST_F(Logins, ABurstOfTriesGetsNoMoreThanTheLimit) {
    std::map<int, int> answers;
    for (int guess = 0; guess < 12; ++guess) {
        player.send(LoginUser{player.username, fmt::format("guess{}", guess)},
                    [&answers](const auto& reply) { ++answers[statusOf(reply)]; });
    }
    ASSERT_TRUE(network.drain(kPatience));
    // Of twelve tries sent at once three are checked and nine turned away, the same as if they had
    // come one by one.
    EXPECT_EQ(answers[status::kWrongLogin], 3);
    EXPECT_EQ(answers[status::kTooManyRequests], 9);
}

/// Limits wide enough that the timing below locks nothing.
class LoginTimes : public ServerTest {
protected:
    // The test makes ten wrong tries from one address, five of them for the known name.
    LoginTimes() : ServerTest({.limits = R"("wrongLoginsPerAccount": 100, "wrongLoginsPerAddress": 100)"}) {}

    double secondsFor(const std::string& username) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(statusOf(player.call(LoginUser{username, "guessed"})), status::kWrongLogin);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

/// A hash is the bulk of a login's work; an unknown name that skipped it would be answered many times faster. The
/// tries alternate and the fastest of each counts, since a busy machine only ever adds time.
TEST_F(LoginTimes, AnUnknownNameTakesAsLongAsAKnownOne) {
    // Larger than any real measurement, so the first try replaces it.
    double known = 1e9;
    double unknown = 1e9;
    for (int attempt = 0; attempt < 5; ++attempt) {
        known = std::min(known, secondsFor(player.username));
        unknown = std::min(unknown, secondsFor("nobody"));
    }
    // Half leaves room for noise: if the known name takes 80 ms, the unknown one must take more
    // than 40 ms.
    EXPECT_GT(unknown, known / 2) << known << " s for a known name";
}

class Growth : public ServerTest {
protected:
    // The fixture's own player signs up under these limits too and uses one of the two accounts.
    Growth()
        : ServerTest({.limits = R"("newAccountsPerAddressAndHour": 2, "coinLogLineLength": 20, )"
                                R"("coinLogLinesPerHour": 5, "coinLogRowsKept": 3)"}) {}
};

TEST_F(Growth, AnAddressMakesSoManyAccountsAnHour) {
    TestClient second = newPlayer();
    TestClient third(server, network);
    // `third` has its name and password without having signed up; this is the third account from
    // 127.0.0.1.
    EXPECT_EQ(statusOf(third.call(CreateUser{third.username, third.password})), status::kTooManyRequests);
    EXPECT_EQ(statusOf(second.call(LoginUser{second.username, second.password})), kAccepted) << "logins go on";
    const std::string created = json::dump(CreateUser{third.username, third.password});
    // The same name goes through from another address, so the refused try has not taken it.
    EXPECT_THAT(postFrom(player, server.port(), 2, CreateUser::kPath, created), StartsWith("HTTP/1.1 200"));
}

TEST_F(Growth, ABurstOfSignUpsMakesNoMoreAccountsThanTheLimit) {
    // The clients must outlive their pending answers, and a deque leaves them in place as it
    // grows.
    std::deque<TestClient> newcomers;
    int created = 0;
    for (int count = 0; count < 10; ++count) {
        TestClient& newcomer = newcomers.emplace_back(server, network);
        newcomer.send(CreateUser{newcomer.username, newcomer.password},
                      [&created](const auto& reply) { created += reply ? 1 : 0; });
    }
    ASSERT_TRUE(network.drain(kPatience));
    EXPECT_EQ(created, 1) << "the player's own account counts";
}

TEST_F(Growth, TheCoinLogTakesShortLinesSoManyAnHourAndKeepsTheNewest) {
    TestClient other = newPlayer();
    const auto line = [](TestClient& client, const std::string& art) {
        return statusOf(client.call(InsertTransaction{.art = art}));
    };
    // One character over the limit of 20. It does not count towards the hour, as the five lines
    // that follow are all accepted.
    EXPECT_EQ(line(player, std::string(21, 'x')), status::kBadRequest);
    for (int count = 1; count <= 5; ++count) EXPECT_EQ(line(player, std::to_string(count)), kAccepted);
    EXPECT_EQ(line(player, "6"), status::kTooManyRequests);
    EXPECT_EQ(line(other, "other"), kAccepted);

    // Makes every line older than an hour, so the hourly count starts again without a wait.
    server.sql("UPDATE user_transaction SET tr_time = tr_time - 3601");
    EXPECT_EQ(line(player, "7"), kAccepted);
    // "6" was refused, so the newest three are 4, 5 and 7. The other account's line, written after
    // 5, takes none of these places: the rows are kept for each account.
    EXPECT_THAT(server.sql("SELECT tr_art FROM user_transaction WHERE tr_id = '" + player.userId + "' ORDER BY rowid"),
                testing::ElementsAre("4", "5", "7"));
}

/// The limits of an address hold for a whole IPv6 network, whose devices pick their addresses freely.
TEST(Peers, AreAnIpv4AddressOrAnIpv6Network) {
    const auto peerOfText = [](int family, const char* text) {
        // Large enough and aligned for both families, so one buffer can be viewed as either;
        // zeroed, as only the family and the address are filled in.
        sockaddr_storage storage{};
        storage.ss_family = static_cast<sa_family_t>(family);
        void* bytes = family == AF_INET ? static_cast<void*>(&reinterpret_cast<sockaddr_in&>(storage).sin_addr)
                                        : static_cast<void*>(&reinterpret_cast<sockaddr_in6&>(storage).sin6_addr);
        EXPECT_EQ(::inet_pton(family, text, bytes), 1) << text;
        return server::peerOf(reinterpret_cast<const sockaddr&>(storage));
    };
    EXPECT_EQ(peerOfText(AF_INET, "127.0.0.2"), "127.0.0.2");
    // An IPv4 address in its IPv6 form counts as the plain one, or a player would have two counts.
    EXPECT_EQ(peerOfText(AF_INET6, "::ffff:127.0.0.2"), "127.0.0.2");
    // The first four groups make up the 64 bits that are kept, so the next address gives the same
    // peer and `1:3` another.
    EXPECT_EQ(peerOfText(AF_INET6, "2001:db8:1:2::5"), "2001:db8:1:2::/64");
    EXPECT_EQ(peerOfText(AF_INET6, "2001:db8:1:2:ab:cd:ef:1"), "2001:db8:1:2::/64");
    EXPECT_EQ(peerOfText(AF_INET6, "2001:db8:1:3::5"), "2001:db8:1:3::/64");
    EXPECT_EQ(peerOfText(AF_INET6, "::1"), "::/64");
}

class Connections : public ServerTest {
protected:
    Connections()
        : ServerTest({.limits = R"("connectionsPerAddress": 8, "requestSeconds": 1, "unfinishedBodyMebibytes": 1)"}) {}

    /// Whether the server has closed the connection, within the socket's patience.
    static bool closed(const Socket& socket) {
        char byte = 0;
        // Only an orderly close gives 0. A byte received gives 1, and an error or the end of the
        // socket's patience gives -1; both count as not closed.
        return ::recv(socket.descriptor(), &byte, 1, 0) == 0;
    }
};

TEST_F(Connections, AnAddressHoldsSoManyAndNoneOutstaysItsTimeUnfinished) {
    std::deque<Socket> silent;
    for (int count = 0; count < 8; ++count) silent.emplace_back().connectFrom(3, server.port());
    const Socket ninth;
    ninth.connectFrom(3, server.port());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(closed(ninth));
    // Well below the one second after which an unfinished request is closed anyway, so the limit
    // on connections must be the cause.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms) << "refused at once";

    RawConnection trickling(server.port(), 4);
    const std::string head = headOf(player.httpsRequest(InsertTransaction::kPath, ""), InsertTransaction::kPath);
    bool open = true;
    // The head has more than fifty bytes, so at ten a second it would take over five seconds; the
    // limit of one second must cut it off first. A write just after the close may still succeed,
    // but a later one fails and ends the loop.
    for (std::size_t at = 0; open && at < head.size(); ++at) {
        open = trickling.write(head.substr(at, 1));
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_FALSE(open) << "a byte now and then does not keep it open";
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);

    TestClient newcomer = newPlayer();
    EXPECT_TRUE(newcomer.call(GetScenario{}));
    for (const Socket& socket : silent) EXPECT_TRUE(closed(socket));
}

class Bodies : public ServerTest {
protected:
    Bodies() : ServerTest({.limits = R"("unfinishedBodyMebibytes": 1)"}) {}
};

TEST_F(Bodies, OfUnfinishedRequestsShareABoundedStore) {
    const std::string head = headOf(player.httpsRequest(InsertTransaction::kPath, ""), InsertTransaction::kPath);
    const std::string piece(20'000, ' ');
    std::deque<RawConnection> loaders;
    // Eight different addresses, so that the shared store is what limits them and not a count for
    // one address.
    for (int host = 10; host < 18; ++host) {
        RawConnection& loader = loaders.emplace_back(server.port(), host);
        loader.write(head + "Content-Length: 250000\r\n\r\n");
        // Ten pieces of 20,000 bytes leave each body 50,000 short of its stated length. Together
        // they are 1.6 million bytes against 1,048,576. A failed write ends the loop.
        for (int chunk = 0; chunk < 10 && loader.write(piece); ++chunk) {
        }
    }
    int answered = 0;
    for (RawConnection& loader : loaders) {
        // 50,000 / 3 + 1 is 16,667, and three of these make 50,001: enough to complete the body,
        // where the rounded-down 16,666 would leave it two bytes short.
        for (int chunk = 0; chunk < 3 && loader.write(piece.substr(0, 50'000 / 3 + 1)); ++chunk) {
        }
        // A connection closed without an answer reads as empty and is not counted.
        answered += loader.readAll().empty() ? 0 : 1;
    }
    EXPECT_LE(answered, 6) << "8 bodies of 200 kB do not fit into 1 MiB together";
    EXPECT_GE(answered, 1);
    // Once the loaders are done, an ordinary request finds room again.
    EXPECT_TRUE(player.call(InsertTransaction{.art = "genuine"}));
}

}  // namespace
}  // namespace tarkon::test
