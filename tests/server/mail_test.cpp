/*
 * Checks how a mailed code links an address to an account, brings the account to a second device
 * and unlinks it again, and how the mail itself goes out. The tests on accounts ask for a code,
 * take it from the server's outbox helpers and enter it with the same or another client. The SMTP
 * tests instead point the server at a small mail server played in a second thread and examine what
 * it was told. Lifetimes and hourly limits are tested by moving stored times back.
 */
#include <future>

#include "server/fixture.hpp"
#include "server/loopback.hpp"

namespace tarkon::test {
namespace {

using namespace api;
using testing::AllOf;
using testing::HasSubstr;

constexpr const char* kAddress = "erika@example.org";

class MailLink : public ServerTest {
protected:
    static Reply<SecureCodeAnswer> ask(TestClient& client, SecureTyp typ, std::string address = kAddress) {
        return client.call(InsertSecureCode{.secureMail = std::move(address), .secureTyp = typ});
    }
    Reply<VerifyAnswer> enterCode(TestClient& client) {
        // Takes the latest code at the time of the call, so an `ask` by another client in between
        // changes what is entered.
        return client.call(VerifyAccount{kAddress, server.lastCode()});
    }
    void link(TestClient& client) {
        // A failed assertion here leaves this helper only, not the test that called it.
        ASSERT_TRUE(ask(client, SecureTyp::link));
        ASSERT_EQ(enterCode(client).value().typ, SecureTyp::link);
    }
};

TEST_F(MailLink, AnAddressMovesTheAccountToASecondDeviceAndTheFirstKeepsWorking) {
    link(player);
    EXPECT_EQ(player.profile().basic.mail, kAddress);
    // The code was used up by the link, so entering it again finds nothing.
    EXPECT_EQ(enterCode(player).error().info, "No secure entry found");

    TestClient second = newPlayer();
    TestClient bystander = newPlayer();
    // The address was linked in small letters; a different case still finds the account.
    ASSERT_TRUE(ask(second, SecureTyp::login, "Erika@Example.org"));
    EXPECT_EQ(statusOf(second.call(GetUser{player.userId})), status::kForbidden);
    // The code is right but was asked for by another client. The failed try does not use it up, as
    // the next line succeeds with it.
    EXPECT_FALSE(enterCode(bystander));
    EXPECT_EQ(enterCode(second).value().user_id, player.userId);
    EXPECT_EQ(statusOf(bystander.call(GetUser{player.userId})), status::kForbidden);

    // The entered code opens the account's data for one request; the same request is refused
    // straight afterwards.
    const UserAnswer account = second.call(GetUser{player.userId}).value();
    EXPECT_EQ(statusOf(second.call(GetUser{player.userId})), status::kForbidden);
    EXPECT_THAT(account.password.value(), testing::MatchesRegex("[0-9a-f]{32}"));
    second.username = account.username;
    second.password = *account.password;
    second.logIn();
    EXPECT_EQ(second.userId, player.userId);
    EXPECT_TRUE(player.call(UpdateUserBasic{}));
    // The first device's password still works beside the one handed to the second.
    EXPECT_TRUE(player.call(LoginUser{player.username, player.password}));

    EXPECT_EQ(statusOf(ask(bystander, SecureTyp::unlink)), status::kForbidden);
    ASSERT_TRUE(ask(second, SecureTyp::unlink));
    EXPECT_EQ(enterCode(second).value().typ, SecureTyp::unlink);
    EXPECT_FALSE(player.profile().basic.mail);
    // After the unlinking the address is free for another account.
    link(bystander);
}

TEST_F(MailLink, AnAddressBelongsToOneAccountAtMost) {
    TestClient other = newPlayer();
    ASSERT_TRUE(ask(other, SecureTyp::link));
    // Kept here because `link` below has a newer code mailed.
    const std::string earlierCode = server.lastCode();
    link(player);

    // The code is genuine and belongs to this client, but the address has gone to the player
    // since, so the link fails at this last step.
    EXPECT_EQ(other.call(VerifyAccount{kAddress, earlierCode}).error().info, "Update failed");
    EXPECT_EQ(
        other.post(InsertSecureCode::kPath, other.bodyOf(InsertSecureCode{.secureMail = "ERIKA@example.org"})).body,
        R"({"result":1})");
    EXPECT_TRUE(ask(other, SecureTyp::link).value().addressInUse);
    // The two first requests were mailed; the two for an address already in use were answered
    // without a mail.
    EXPECT_EQ(server.outbox().size(), 2U);
}

TEST_F(MailLink, NothingIsMailedToAnUnsoundAddressOrForALoginToNoAccount) {
    // Line breaks would start a new header or mail command, and a comma would add a second
    // recipient.
    for (const char* address : {"", "erika", "@example.org", "a@example.org\r\nBcc: b@example.org", "a b@example.org",
                                "a@example.org,b@example.org", "a>\r\nDATA\r\n@example.org", "\"a@b@example.org"}) {
        EXPECT_EQ(statusOf(ask(player, SecureTyp::link, address)), status::kBadRequest) << address;
    }
    EXPECT_EQ(statusOf(ask(player, SecureTyp::login)), status::kNotFound);
    EXPECT_TRUE(server.outbox().empty());
}

TEST_F(MailLink, ACodeLastsFiveWrongTriesAndFifteenMinutes) {
    const auto guessWrongly = [this](int times) {
        while (times-- > 0)
            EXPECT_EQ(player.call(VerifyAccount{kAddress, "12 3456"}).error().info, "No secure entry found");
    };
    ASSERT_TRUE(ask(player, SecureTyp::link));
    guessWrongly(5);
    // Even the right code fails after five wrong tries.
    EXPECT_FALSE(enterCode(player));

    ASSERT_TRUE(ask(player, SecureTyp::link));
    server.sql("UPDATE user_secure SET expires = expires - 15 * 60");
    EXPECT_FALSE(enterCode(player));

    ASSERT_TRUE(ask(player, SecureTyp::link));
    // 840 of the 900 seconds are gone, and the four wrong tries below leave one, so the right code
    // still passes just inside both limits.
    server.sql("UPDATE user_secure SET expires = expires - 14 * 60");
    guessWrongly(4);
    EXPECT_TRUE(enterCode(player));
}

TEST_F(MailLink, SendingIsLimitedForEachAccountAndEachAddress) {
    TestClient other = newPlayer();
    // Six mails use up the account's limit and the address's at once. The next three lines
    // separate them: same account with a new address, new account with the same address, then both
    // new.
    for (int mail = 0; mail < 6; ++mail) ASSERT_TRUE(ask(player, SecureTyp::link));
    EXPECT_EQ(statusOf(ask(player, SecureTyp::link, "else@example.org")), status::kTooManyRequests);
    EXPECT_EQ(statusOf(ask(other, SecureTyp::link)), status::kTooManyRequests);
    EXPECT_TRUE(ask(other, SecureTyp::link, "else@example.org"));

    server.sql("UPDATE mail_sent SET sent = sent - 3601");
    EXPECT_TRUE(ask(player, SecureTyp::link));
}

/// Plays a mail server without TLS for one connection and returns all that it was told.
std::string receiveMail(const Socket& listener) {
    const Socket peer = listener.accept();
    peer.write("220 localhost\r\n");
    std::string told;
    bool inData = false;
    // `readLine` gives an empty text when the peer closes or stays silent beyond the socket's
    // patience, so the loop ends either way.
    for (std::string line = peer.readLine(); !line.empty(); line = peer.readLine()) {
        told += line;
        // Lines of the message get no reply. The lone dot that ends it falls through, clears
        // `inData` and is answered with 250.
        if (inData && line != ".\r\n") continue;
        inData = line == "DATA\r\n";
        if (line.starts_with("EHLO"))
            peer.write("250-localhost\r\n250 AUTH PLAIN\r\n");
        else if (line.starts_with("AUTH"))
            peer.write("334 \r\n");
        else if (line.starts_with("AGdhbWUAc2VjcmV0"))
            peer.write("235 welcome\r\n");  // game and secret
        else
            peer.write(inData ? "354 go on\r\n" : line == "QUIT\r\n" ? "221 bye\r\n" : "250 fine\r\n");
    }
    return told;
}

struct SmtpExchange {
    explicit SmtpExchange(bool requireTls)
        : server(
              {.settings = fmt::format(R"("mail": {{"url": "smtp://127.0.0.1:{}", "requireTls": {}, "username": "game",
                                   "password": "secret", "sender": "no-reply@example.com",
                                   "headerPicture": "https://example.com/head.png"}})",
                                       listener.listen(), requireTls)}) {
        player.signUp();
        // The mail server must run beside the call, which waits for its answer while the server
        // delivers the mail. `get` then waits for the end of the conversation.
        auto mailServer = std::async(std::launch::async, receiveMail, std::cref(listener));
        reply = player.call(InsertSecureCode{.secureMail = kAddress});
        told = mailServer.get();
    }

    // Declared before `server`, whose settings need the port that `listen` returns.
    Socket listener;
    TestServer server;
    platform::Network network;
    TestClient player{server, network};
    Reply<SecureCodeAnswer> reply;
    std::string told;
};

TEST(Smtp, TheCodeReachesAMailServer) {
    SmtpExchange exchange(false);
    ASSERT_TRUE(exchange.reply);
    EXPECT_THAT(exchange.told,
                AllOf(HasSubstr("MAIL FROM:<no-reply@example.com>"), HasSubstr("RCPT TO:<erika@example.org>"),
                      HasSubstr("Subject: Tarkon-ID-Verification\r\n"), HasSubstr("https://example.com/head.png"),
                      HasSubstr("Please use the following code to verify your account.")));
    EXPECT_TRUE(exchange.player.call(VerifyAccount{kAddress, codeIn(exchange.told)}));
    EXPECT_TRUE(exchange.server.outbox().empty());
}

TEST(Smtp, AMailServerWithoutTheRequiredTlsIsToldNothingAndThePlayerLearnsOfIt) {
    const SmtpExchange exchange(true);
    EXPECT_EQ(statusOf(exchange.reply), status::kFailed);
    // The connection may be opened and greeted, but neither the login nor the recipient may be
    // sent over it.
    EXPECT_THAT(exchange.told, testing::Not(testing::AnyOf(HasSubstr("AUTH"), HasSubstr("erika"))));
}

}  // namespace
}  // namespace tarkon::test
