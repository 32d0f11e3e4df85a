/*
 * Puts the server through kills, a stop under load, mutated and malformed requests and idle
 * connections, and checks that it keeps its data and goes on answering. The load tests start 32
 * chains in which the callback of one answer sends the next request, and `network.drain` runs them
 * until no chain goes on. The malformed and idle cases go round the client and write to raw
 * connections. Most cases close with an ordinary request or a look into the database, as an answer
 * alone would not show the server's state.
 */
#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <deque>
#include <set>
#include <sstream>
#include <thread>

#include <openssl/ssl.h>

#include "base/random.hpp"
#include "server/fixture.hpp"
#include "server/loopback.hpp"

namespace tarkon::test {
namespace {

using namespace api;
using testing::HasSubstr;
using testing::StartsWith;
using Hardship = ServerTest;

/// The processor time that a process has used, in seconds.
double processorTime(int processId) {
    std::istringstream fields(files::read(fmt::format("/proc/{}/stat", processId)).value());
    // Splitting at blanks puts user and system time at indices 13 and 14, as long as the process
    // name holds no blank. Both count clock ticks: 150 and 50 at 100 ticks a second make 2.0
    // seconds.
    const std::vector<std::string> stat(std::istream_iterator<std::string>(fields), {});
    return (std::stod(stat.at(13)) + std::stod(stat.at(14))) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

/// Mostly keeps the JSON sound and swaps a value for an awkward one, so that the methods themselves are reached.
std::string mutate(std::string text, Random& random) {
    static constexpr std::array kAwkward = {
        "0",          "-1",          "2",           "3",        "7",
        "2147483647", "-2147483648", "1e308",       "0.5",      "99999999999999999999",
        "null",       "true",        "[]",          "{}",       "[[1]]",
        "\"\"",       "\"\\u0000\"", "\"../../x\"", "\"';--\"", "\"unlimited\""};
    // The text must not be empty, or the range would end at -1.
    const auto anywhere = [&] {
        return static_cast<std::size_t>(random.between(0, static_cast<int>(text.size()) - 1));
    };
    const std::size_t at = anywhere();
    // Cases 0 to 3 cut, erase, repeat or overwrite bytes and mostly break the JSON; the other
    // numbers go on to the swap of a value.
    switch (random.between(0, 9)) {
        case 0: return text.substr(0, at);
        case 1: return text.erase(at, random.between(1, 8));
        case 2: return text.insert(at, text.substr(anywhere(), 20));
        case 3: text[at] = static_cast<char>(random.between(0, 255)); return text;
        default: break;
    }
    // In `{"a":1,"b":2}` a start at 0 finds the colon at 4, so the 1 from 5 up to 6 is replaced.
    // From 11 on there is no further colon: `npos + 1` wraps to 0 and the replacement covers
    // `{"a":1`. Without an end, `replace` stops at the end of the text.
    const std::size_t value = text.find(':', at) + 1;
    const std::size_t end = text.find_first_of(",}", value);
    return text.replace(value, end - value, kAwkward[random.between(0, kAwkward.size() - 1)]);
}

TEST_F(Hardship, KilledUnderLoadItLosesNoAcknowledgedWrite) {
    std::set<std::string> acknowledged;
    int sent = 0;
    // The thresholds are totals over all rounds, since `acknowledged` and `sent` carry on. Each
    // `art` is thus unique, and a later round also checks the rows of the earlier ones.
    for (const std::size_t killAfter : {150, 400, 900}) {
        std::function<void()> write = [&] {
            const std::string art = std::to_string(++sent);
            // `art` is captured by value because `sent` has moved on by the time the answer comes.
            player.send(InsertTransaction{.art = art}, [&, art](const Reply<Done>& reply) {
                if (reply) acknowledged.insert(art);
                // Several answers may arrive past the threshold; `running()` keeps the kill to one
                // a round. The same test then lets the chains run out, so that `drain` can return.
                if (acknowledged.size() >= killAfter && server.running()) server.kill();
                if (reply && server.running()) write();
            });
        };
        for (int connection = 0; connection < 32; ++connection) write();
        ASSERT_TRUE(network.drain(kPatience));
        ASSERT_GE(acknowledged.size(), killAfter);

        server.start();
        const std::vector<std::string> rows = server.sql("SELECT tr_art FROM user_transaction ORDER BY tr_art");
        // `includes` needs both sides sorted alike: the query and the set both order as text, "10"
        // before "2". Extra rows are allowed, for a write may be stored and its answer lost in the
        // kill.
        EXPECT_TRUE(std::ranges::includes(rows, acknowledged));
        EXPECT_THAT(server.sql("PRAGMA integrity_check"), testing::ElementsAre("ok"));
    }
}

TEST_F(Hardship, StoppedUnderLoadItEndsCleanly) {
    int answered = 0;
    std::function<void()> write = [&] {
        player.send(UpdateUserBasic{}, [&](const Reply<Done>& reply) {
            // Equality, not a minimum, so the signal goes out once. Failed replies count too but
            // end their chain. The teardown checks the exit value.
            if (++answered == 200) ::kill(server.processId(), SIGTERM);
            if (reply) write();
        });
    };
    for (int connection = 0; connection < 32; ++connection) write();
    ASSERT_TRUE(network.drain(kPatience));
    EXPECT_GE(answered, 200);
}

TEST_F(Hardship, TenThousandMutatedRequestsAreAllAnsweredInForm) {
    server.setFunds(player.userId, {.coins = 90'000, .exp = 90'000, .science = 9000, .premium = 90, .prestige = 9000});
    auto requests = everyRequest(player);
    // These two renew the token, which would shield the methods that carry it. They take their turn last.
    const auto renewing = std::partition(requests.begin(), requests.end(), [](const auto& request) {
        return request.first != GetUserData::kPath && request.first != ResetAccount::kPath;
    });
    // Taken before the two additions below, which may reallocate the vector and invalidate
    // `renewing`.
    const int firstKinds = static_cast<int>(renewing - requests.begin());
    requests.emplace_back(LoginUser::kPath, json::dump(LoginUser{"nobody", "secret"}));
    requests.emplace_back(CreateUser::kPath, json::dump(CreateUser{"somebody", "secret"}));

    Random random(6);
    int sent = 0;
    std::map<int, int> statuses;
    std::function<void()> sendNext = [&] {
        if (sent == 10'000) return;
        // Requests 1 to 9699 draw from the first kinds, the last 301 from all of them, logins and
        // sign-ups included.
        const int kinds = ++sent < 9700 ? firstKinds : static_cast<int>(requests.size());
        const auto& [path, sound] = requests[random.between(0, kinds - 1)];
        const std::string body = mutate(sound, random);
        network.post(player.httpsRequest(path, body), [&, path = path, body](const auto& response) {
            // A failed assertion leaves this callback only: its chain ends and the others go on.
            ASSERT_TRUE(response) << path << ' ' << body;
            ASSERT_LT(response->status, 500) << path << ' ' << body;
            ASSERT_NE(statusOf(readReply<json::Raw>(response->body)), status::kUnreadable) << path << ' ' << body;
            ++statuses[response->status];
            sendNext();
        });
    };
    for (int connection = 0; connection < 32; ++connection) sendNext();
    ASSERT_TRUE(network.drain(4 * kPatience));

    EXPECT_EQ(sent, 10'000);
    EXPECT_GT(statuses[kAccepted], 400) << "the methods themselves are reached";
    EXPECT_GT(statuses[status::kRefused], 100);
    // A renewed token may have replaced the one the player holds, so a login comes before the last
    // call.
    player.logIn();
    EXPECT_TRUE(player.call(GetScenario{}));
}

TEST_F(Hardship, OversizedChunkedDeepAndForeignRequestsAreRefused) {
    const std::string_view path = InsertTransaction::kPath;
    const std::string head = headOf(player.httpsRequest(path, ""), path);
    const auto answerTo = [this](const std::string& bytes) {
        RawConnection connection(server.port());
        connection.write(bytes);
        return connection.readAll();
    };
    const auto chunked = [&head](std::string_view body, std::size_t size) {
        std::string bytes = head + "Transfer-Encoding: chunked\r\n\r\n";
        for (std::size_t at = 0; at < body.size(); at += size) {
            // The size is that of the piece itself, in hexadecimal, as the last may be shorter: 20
            // bytes in sevens go out as 7, 7 and 6, then the closing 0.
            bytes += fmt::format("{:x}\r\n{}\r\n", body.substr(at, size).size(), body.substr(at, size));
        }
        return bytes + "0\r\n\r\n";
    };

    // Sound chunks are accepted, which shows that the refusals below are not due to the encoding.
    // This also stores the first of the two rows counted at the end.
    EXPECT_THAT(answerTo(chunked(player.bodyOf(InsertTransaction{}), 7)), HasSubstr(R"({"result":)"));
    EXPECT_THAT(answerTo(chunked(std::string(1 << 20, ' '), 4096)), StartsWith("HTTP/1.1 413"));
    EXPECT_THAT(answerTo(chunked(std::string(20 << 20, ' '), 65536)), testing::Not(HasSubstr("result")));
    EXPECT_THAT(answerTo(head + "Content-Length: 999999999999\r\n\r\n"), StartsWith("HTTP/1.1 413"));
    EXPECT_THAT(answerTo("GET / HTTP/1.1\r\nHost: a\r\n\r\n"), StartsWith("HTTP/1.1 405"));
    for (const std::string& rubbish :
         {head + "Transfer-Encoding: chunked\r\n\r\nzz\r\n", head + std::string(100'000, 'x'),
          head + "Content-Length: -5\r\n\r\n", std::string("\x01\xff\r\n\r\n")}) {
        EXPECT_THAT(answerTo(rubbish), testing::Not(HasSubstr("result")));
    }
    EXPECT_EQ(player.post(path, std::string(100'000, '[') + std::string(100'000, ']')).status, status::kBadRequest);
    EXPECT_EQ(player.post("/api/tarkonVosk/../../server.json", "{}").status, status::kNotFound);

    // A client that leaves before its answer, and one that speaks no TLS.
    const std::string login = json::dump(LoginUser{player.username, player.password});
    // The temporary connection is destroyed at the end of this statement, right after writing and
    // without reading.
    RawConnection(server.port())
        .write(fmt::format("{}Content-Length: {}\r\n\r\n{}", headOf(player.httpsRequest("", ""), LoginUser::kPath),
                           login.size(), login));
    const Socket plain;
    plain.connect(server.port());
    plain.write(head + "\r\n");

    EXPECT_TRUE(player.call(InsertTransaction{}));
    // One row from the sound chunked request and one from the call above; the refused requests
    // left none.
    EXPECT_THAT(server.sql("SELECT count(*) FROM user_transaction"), testing::ElementsAre("2"));
}

TEST_F(Hardship, FiveHundredIdleConnectionsNeitherStallNorBusyIt) {
    // Neither type can be copied or moved, which a growing vector would require; a deque leaves
    // its elements in place.
    std::deque<Socket> silent;
    std::deque<RawConnection> halfway;
    for (int count = 0; count < 250; ++count) {
        silent.emplace_back().connect(server.port());
        // Half of the plain sockets send the start of a TLS record and no more. With the others
        // that makes four stages of 125 each: silent, within the handshake, after it, and within a
        // body.
        if (count % 2 == 0) silent.back().write("\x16\x03\x01");
        halfway.emplace_back(server.port());
        if (count % 2 == 0) halfway.back().write("POST /users/login HTTP/1.1\r\nContent-Length: 50\r\n\r\n{");
    }

    platform::Network freshConnections;
    TestClient newcomer(server, freshConnections);
    newcomer.signUp();

    const double before = processorTime(server.processId());
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // A tenth of a second in half a second is a fifth of one core, which a loop polling without
    // pause would exceed.
    EXPECT_LT(processorTime(server.processId()) - before, 0.1);
}

}  // namespace
}  // namespace tarkon::test
