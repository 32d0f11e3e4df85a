/*
 * Plays the linking, login and unlinking of an account by taps and typed text, with the server's
 * outbox in place of a mailbox. An address goes in first and the mailed code second, because the
 * code to type is read from the server at the moment it is needed. Where a second device is
 * played, two playthroughs share one server, so what one of them links the other can find.
 */
#include <gtest/gtest.h>

#include "support/campaign_content.hpp"

namespace tarkon::test {
namespace {

constexpr const char* kAddress = "general@example.org";

// Drops any overlay before the tap on "setup", so it can also be called from a screen where a
// popup is still up.
void openPanels(Playthrough& game) {
    game.stage.scenes().hideOverlay();
    game.tap("setup");
    game.reach(popupSetup);
    game.tap("TARKON Play ID");
}

void send(Playthrough& game, const char* field, std::string_view text) {
    game.tap(field);
    game.type(text);
    game.tapText("mail.send");
}

// The code may be grouped by spaces in the mail; they are taken out so that the bare code is
// typed.
void sendMailedCode(Playthrough& game) {
    std::string code = game.server().lastCode();
    std::erase(code, ' ');
    send(game, "codeField", code);
}

TEST(AccountPanels, AnAddressTakesTheGameToASecondDeviceAndIsUnlinkedThere) {
    for (PlayOptions viewing : kViewings) {
        Playthrough first(viewing);
        first.editProfile([](PlayerData& player) { player.basic.coins = 777; });
        openPanels(first);
        first.picture("account_register");
        send(first, "mailField", kAddress);
        first.picture("account_code");
        sendMailedCode(first);
        EXPECT_TRUE(first.sees(kAddress));
        first.picture("account_welcome");

        // The second playthrough borrows the server of the first, which therefore has to be
        // declared earlier and destroyed later.
        viewing.sharedServer = &first.server();
        Playthrough second(viewing);
        openPanels(second);
        second.tapText("mail.login");
        second.picture("account_login");
        send(second, "mailField", kAddress);
        sendMailedCode(second);
        ASSERT_EQ(second.screenName(), "viewIntro");
        ASSERT_TRUE(second.reach(viewWelcome));
        EXPECT_EQ(second.app().session.USERID, first.app().session.USERID);
        EXPECT_TRUE(second.sees("777"));

        openPanels(second);
        second.tapText("mail.delete");
        second.picture("account_unlink");
        second.tapText("mail.delete");
        sendMailedCode(second);
        EXPECT_TRUE(second.sees("Tarkon ID - Regist"));
        // The first device learns of the unlinking by logging in again; a missing address and an
        // empty one both count as unlinked.
        ASSERT_TRUE(first.logInAgain());
        EXPECT_EQ(first.app().session.USERMAIL.value_or(""), "");
    }
}

TEST(AccountPanels, ABadAddressATakenOneAndAWrongCodeAreToldAndChangeNothing) {
    for (const PlayOptions& viewing : kViewings) {
        Playthrough told(viewing);
        openPanels(told);
        send(told, "mailField", "general");
        EXPECT_NE(told.find("mailError").value().text, "");
        // The refusal has to come before anything is mailed, hence the empty outbox.
        EXPECT_TRUE(told.server().outbox().empty());
        told.picture("account_bad_address");
    }

    Playthrough game;
    openPanels(game);
    send(game, "mailField", "general");
    send(game, "mailField", "@example.org");  // The field keeps what was refused; this completes it.
    send(game, "codeField", "12");
    EXPECT_TRUE(game.sees(game.loca("mail.code_refused")));
    EXPECT_FALSE(game.app().session.USERMAIL);
    game.takeErrors();
    send(game, "mailField", kAddress);
    sendMailedCode(game);
    ASSERT_EQ(game.app().session.USERMAIL, kAddress);

    Playthrough other({.sharedServer = &game.server()});
    openPanels(other);
    send(other, "mailField", kAddress);
    EXPECT_TRUE(other.sees(other.loca("mail.address_in_use")));
    EXPECT_TRUE(other.sees("Tarkon ID - Regist"));
    other.tap("close");
    other.advance(1000);
    EXPECT_EQ(other.overlayName(), "");
}

}  // namespace
}  // namespace tarkon::test
