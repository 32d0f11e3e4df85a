/*
 * Drives a TestServer through TestClient calls to check accounts: first start, login, profile
 * loading, access rules, settings, reset and damaged data. Tests on the Accounts alias get a
 * server, a network and a signed-up player from ServerTest, while the plain ones build their own
 * to control settings or startup. A client carries user id, session and token from one call to the
 * next, so the order of calls decides which credentials are current. Where an answer alone proves
 * too little, server.sql reads or alters the stored rows directly.
 */
#include <ctime>

#include "server/fixture.hpp"

namespace tarkon::test {
namespace {

using namespace api;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Accounts = ServerTest;

TEST(FirstStart, MakesEverythingInAnEmptyFolderAndKeepsSecretsToItsOwner) {
    TestServer server({.fixtureCampaigns = false});
    platform::Network network;
    TestClient player(server, network);
    player.signUp();
    EXPECT_THAT(server.accessKey(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));

    for (const auto& entry : std::filesystem::directory_iterator(server.data())) {
        // The certificate is exempt from both checks below; every other entry in the data folder
        // must be closed to group and others.
        if (entry.path().filename() == "certificate.pem") continue;
        using std::filesystem::perms;
        EXPECT_EQ(entry.status().permissions() & (perms::group_all | perms::others_all), perms::none) << entry;
        // Searching for the plain values means that the password, session and token may be stored
        // only in a form that does not contain them as they stand.
        EXPECT_THAT(files::read(entry).value(), AllOf(Not(HasSubstr(player.password)), Not(HasSubstr(player.session)),
                                                      Not(HasSubstr(player.token))))
            << entry;
    }

    // Key, certificate, session and token all outlive a restart.
    EXPECT_EQ(server.stop(), 0);
    // The client does not log in again after the restart, so the empty error below shows that its
    // old session and token still count.
    server.start();
    EXPECT_EQ(errorOf(player.call(UpdateUserBasic{})), "");
}

TEST(FirstStart, RefusesDataThatItWouldDamage) {
    TestServer server;
    server.stop();
    // The schema version is changed while the server is stopped, and start() must throw on a
    // number it does not accept instead of opening the database.
    server.sql("PRAGMA user_version = 99");
    EXPECT_THROW(server.start(), std::runtime_error);

    // Version 1 has to be restored first. Otherwise the second throw could still come from the
    // database and would prove nothing about server.json.
    server.sql("PRAGMA user_version = 1");
    ASSERT_TRUE(files::write(server.data() / "server.json", "{\"accessKey\": "));
    EXPECT_THROW(server.start(), std::runtime_error);
    // The cut-off text must still be there byte for byte: a failed start may not replace the
    // settings with defaults, which would lose the access key.
    EXPECT_EQ(files::read(server.data() / "server.json").value(), "{\"accessKey\": ");
}

TEST_F(Accounts, CreationAndLoginTellTheirFailuresApart) {
    EXPECT_EQ(statusOf(player.call(CreateUser{player.username, "another"})), status::kUserExists);
    EXPECT_EQ(statusOf(player.call(LoginUser{player.username, "another"})), status::kWrongLogin);
    // An unknown name and a wrong password get the same status, so a login answer does not reveal
    // whether the name exists.
    EXPECT_EQ(statusOf(player.call(LoginUser{"nobody", player.password})), status::kWrongLogin);
    EXPECT_EQ(statusOf(player.call(CreateUser{"", "secret"})), status::kBadRequest);
    EXPECT_EQ(player.call(LoginUser{player.username, player.password}).value().user_id, player.userId);

    const UserAnswer own = player.call(GetUser{player.userId}).value();
    EXPECT_EQ(own.username, player.username);
    EXPECT_FALSE(own.password);
    EXPECT_TRUE(player.call(AppOpened{}));
    // ElementsAre with one element checks two things: there is a single account row, and one
    // AppOpened call raised its counter to 1.
    EXPECT_THAT(server.sql("SELECT times_opened FROM account"), ElementsAre("1"));
}

TEST_F(Accounts, ANewAccountHasNoDataUntilItAsksForSome) {
    TestClient fresh(server, network);
    // CreateUser is called directly instead of through signUp(), because the test needs the state
    // between the creation of the account and its first InitData.
    const SessionAnswer created = fresh.call(CreateUser{fresh.username, fresh.password}).value();
    fresh.session = created.session;
    EXPECT_EQ(errorOf(fresh.call(InitData{})), "ERROR, no userID");
    fresh.userId = created.user_id;
    EXPECT_EQ(fresh.call(GetUserData{}).error(), (Error{.error = "no data", .status = 500}));

    ASSERT_TRUE(fresh.call(InitData{.language = "de"}));
    // A second InitData is refused rather than applied. The next line proves it by finding the
    // language still German, not the one that "us" asks for.
    EXPECT_EQ(statusOf(fresh.call(InitData{.language = "us"})), status::kRefused);
    EXPECT_EQ(fresh.profile().basic.language, Language::german);
    EXPECT_EQ(player.profile().basic.language, Language::english);
}

TEST_F(Accounts, TheLoginBringsAPlayableProfileAndBothCatalogues) {
    const UserDataAnswer answer = player.call(GetUserData{}).value();
    EXPECT_EQ(answer.user_basic.coins, 0);
    EXPECT_EQ(answer.user_basic.playerSpeed, 0);
    // A map without a result is listed with 0 stars, not left out; at() would throw on a missing
    // key.
    EXPECT_EQ(answer.user_scenario.at("england").at("england_9_15"), 0);
    // The answer was built before time() is called here, so the clock may have moved on slightly;
    // the margin of one second allows for that.
    EXPECT_GT(answer.restart_versus, std::time(nullptr) - 1);
    EXPECT_FALSE(answer.maintanance_from);
    for (const auto& [artId, level] : answer.user_basic.research) EXPECT_TRUE(answer.unitConfig.contains(artId));

    const GeneralRecord& general = answer.user_userGeneral.at(0);
    EXPECT_EQ(general.name, answer.npcGeneral.at(3).name);
    EXPECT_EQ(general.originId, 3);
    EXPECT_TRUE(general.skills.has(Skill::leader));

    EXPECT_EQ(answer.slotVersusMax, 3);
    for (const SlotGroup group : allOf<SlotGroup>()) {
        ASSERT_EQ(answer.user_versus[group].size(), 1U);
        const VersusSlot& slot = answer.user_versus[group].front();
        // The starting unit of each group must satisfy the slot's own rules, both its group and
        // its year cap, or the new player could not use the slot.
        EXPECT_TRUE(canFightIn(answer.unitConfig.at(slot.unit), group));
        EXPECT_LE(answer.unitConfig.at(slot.unit).year, slot.yearCap());
    }
    // The parsed answer hides the wire format, so this reads the raw body. slotVersusMax travels
    // as a string, and the user records are JSON text inside a JSON string, which is why their
    // quotes appear with backslashes.
    EXPECT_THAT(player.post(GetUserData::kPath, player.bodyOf(GetUserData{})).body,
                AllOf(HasSubstr(R"("slotVersusMax":"3")"), HasSubstr(R"(\"unit_1000\":1)"),
                      HasSubstr(R"(\"activeMap\":false)"), HasSubstr(R"(\"infoData\":[1])")));
}

TEST_F(Accounts, EveryRequestNeedsTheKeyASessionAndTheCallersOwnId) {
    // With ample funds, a purchase that slipped past the checks would not fail for lack of money
    // and would show up in the stored rows.
    server.setFunds(player.userId, {.coins = 9000, .exp = 9000, .science = 9000});
    TestClient intruder = newPlayer();
    TestClient stranger(server, network);
    stranger.session = "made up";
    const auto stored = [this] {
        return server.sql("SELECT user_basic || user_userGeneral || user_versus FROM user_data");
    };
    // The snapshot comes after newPlayer() and setFunds(), since both change user_data and would
    // otherwise make the final comparison fail.
    const auto before = stored();

    const auto requests = everyRequest(player);
    // The fixed count keeps the loop from passing on a short or empty list; it must change
    // together with everyRequest.
    ASSERT_EQ(requests.size(), 26U);
    for (const auto& [path, body] : requests) {
        platform::HttpsRequest wrongKey = player.httpsRequest(path, body);
        // Flipping the lowest bit of the last character keeps the length and changes one
        // character, for example '0' to '1'. It relies on the access key being the first header.
        wrongKey.headers.front().second.back() ^= 1;
        EXPECT_EQ(player.post(wrongKey).status, status::kUnauthorized) << path;
        EXPECT_EQ(stranger.post(path, body).status, status::kUnauthorized) << path;
        // A body without the player's id names no owner, so another valid session may send it and
        // there is nothing to forbid.
        if (body.find(player.userId) == std::string::npos) continue;
        EXPECT_EQ(intruder.post(path, body).status, status::kForbidden) << path;
    }
    EXPECT_EQ(stored(), before);
}

TEST_F(Accounts, ABlockedAccountLearnsOfItAndCanDoNothingElse) {
    server.sql("UPDATE user_data SET user_blocked = 1");
    player.logIn();
    for (const auto& [path, body] : everyRequest(player)) {
        // GetUserData stays open as the one exception, because its answer carries the user_blocked
        // flag that tells the player about the block.
        EXPECT_EQ(player.post(path, body).status, path == GetUserData::kPath ? kAccepted : status::kForbidden) << path;
    }
    EXPECT_TRUE(player.call(GetUserData{}).value().user_blocked);
}

TEST_F(Accounts, ATokenFromBeforeTheLastLoginIsAnsweredWithSession) {
    // The token is copied before logIn() replaces it in the client.
    const std::string stale = player.token;
    player.logIn();
    EXPECT_EQ(player.post(UpdateUserBasic::kPath, player.bodyOf(UpdateUserBasic{.token = stale})).body,
              R"({"result":{"status":"Session"}})");
    EXPECT_TRUE(player.call(GetGameEventData{.token = stale}).error().session);
    EXPECT_TRUE(player.call(UpdateUserGeneral{.token = stale, .generalId = 1}).error().session);
    // The same request without the stale token succeeds, so the refusal above was due to the token
    // alone.
    EXPECT_TRUE(player.call(GetGameEventData{}));
}

TEST_F(Accounts, OfABasicRecordOnlyTheDevicesOwnPartIsTaken) {
    PlayerBasic expected = player.profile().basic;
    expected.music = 0;
    expected.globalSpeed = 4;
    expected.language = Language::french;
    expected.infoData = {1, 19};
    expected.activeMap = "7";
    expected.loadState = LoadState::save;
    expected.choosenNation = 14;
    expected.showRateDate = 1'800'000'000;

    // The copy is taken once the device's own fields are set, so forged differs from expected only
    // in what the server must ignore. Comparing whole records then catches any field that leaks
    // through.
    PlayerBasic forged = expected;
    forged.year = 1940.05;
    for (const PlayerCurrency currency : allOf<PlayerCurrency>()) forged[currency] = 5000;
    forged.research[16] = 11;
    forged.debug = true;
    forged.advertisement = false;
    forged.mail = "me@example.org";
    ASSERT_TRUE(player.call(UpdateUserBasic{.basic = forged}));
    EXPECT_EQ(player.profile().basic, expected);

    // The stored year is still kFirstYear, so 1999 lies beyond it and must not be kept.
    forged.promotionYear = 1999;
    ASSERT_TRUE(player.call(UpdateUserBasic{.basic = forged}));
    const PlayerBasic later = player.profile().basic;
    EXPECT_EQ(later.year, kFirstYear) << "only a recorded result raises it";
    EXPECT_EQ(later.promotionYear, kFirstYear) << "no later than the year";
}

TEST(Operation, SettingsReachTheLoginAndReviewModeAdmitsDebug) {
    TestServer server(
        {.settings = R"("reviewMode": true, "gameVersion": "2.0.0", "maintenanceFrom": 100, "maintenanceTo": 200)"});
    platform::Network network;
    TestClient player(server, network);
    player.signUp();
    PlayerBasic basic;
    // The same flag is dropped for an ordinary server in the test above; here reviewMode lets it
    // through.
    basic.debug = true;
    ASSERT_TRUE(player.call(UpdateUserBasic{.basic = basic}));

    const UserDataAnswer answer = player.call(GetUserData{}).value();
    EXPECT_TRUE(answer.user_basic.debug);
    EXPECT_TRUE(answer.game_review);
    EXPECT_EQ(answer.game_version, "2.0.0");
    EXPECT_EQ(answer.maintanance_from, 100);
    EXPECT_EQ(answer.maintanance_to, 200);
}

TEST_F(Accounts, AResetStartsThatAccountAfreshAndKeepsTheTopScores) {
    TestClient other = newPlayer();
    // The order matters: both report 50 points, and the single top score row expected at the end
    // names player, who reports last. The row therefore belongs to the account that is reset,
    // which is what shows that it survives.
    for (TestClient* client : {&other, &player}) {
        ASSERT_TRUE(client->call(SetGameRound{.scenario = "poland", .nodeID = 1, .nation = 2, .stars = 6}));
        ASSERT_TRUE(client->call(
            InsertHighscore{.scenario = "poland", .map = "polen_1", .nation = 2, .score = 50, .stars = 6}));
        // The quote and the SQL text must be stored as plain data; the query below finds them
        // unchanged in the row of the other account.
        ASSERT_TRUE(client->call(InsertTransaction{.art = "'); DROP TABLE account; --", .newCoins = 400}));
        ASSERT_TRUE(client->call(GetVersusMatch{}));
    }
    ASSERT_TRUE(player.call(ResetAccount{}));

    // The reset makes the token that the client holds stale, yet profile() on the next line still
    // works and shows a fresh record.
    EXPECT_TRUE(player.call(UpdateUserBasic{}).error().session);
    EXPECT_EQ(player.profile().basic.coins, 0);
    EXPECT_TRUE(player.call(GetScenario{}).value().result.empty());
    EXPECT_TRUE(player.call(GetHighscore{.scenario = "poland"}).value().result.empty());
    EXPECT_EQ(player.call(CheckVersusMatch{}).value().status, MatchStatus::none);
    EXPECT_EQ(other.profile().basic.coins, 400);
    EXPECT_THAT(server.sql("SELECT tr_id || tr_art FROM user_transaction"),
                ElementsAre(other.userId + "'); DROP TABLE account; --"));
    EXPECT_THAT(server.sql("SELECT user_id FROM user_topscore"), ElementsAre(player.userId));
}

TEST_F(Accounts, TheChangeLogHasFiveLanguagesAndNothingOfLaterVersions) {
    const ChangeLogAnswer log = player.call(GetChangeLog{"1_2_7_02"}).value();
    for (const char* language : {"de-DE", "en-EN", "es-ES", "fr-FR", "pt-PT"}) {
        EXPECT_THAT(log.at(language).at(0), testing::StartsWith("*"));
    }
    EXPECT_NE(log.at("de-DE"), log.at("en-EN"));
    // An early version still gets its language keys, with empty lists; at() would throw if the key
    // were missing.
    EXPECT_TRUE(player.call(GetChangeLog{"1_0_0_0"}).value().at("en-EN").empty());
}

TEST_F(Accounts, ADamagedProfileFailsItsOwnRequestsOnlyAndIsNotOverwritten) {
    TestClient other = newPlayer();
    // A lone brace is invalid JSON, so the record cannot be parsed. The WHERE clause leaves the
    // other player's row intact for the comparison below.
    server.sql("UPDATE user_data SET user_basic = '{' WHERE user_id = '" + player.userId + "'");
    EXPECT_EQ(errorOf(player.call(GetUserData{})), "The database failed");
    // InitData must not treat an unreadable profile as a missing one, since it would then write a
    // new record over data that might still be repaired.
    EXPECT_FALSE(player.call(InitData{}));
    EXPECT_TRUE(other.call(UpdateUserBasic{}));
    EXPECT_THAT(server.sql("SELECT user_basic FROM user_data"), testing::Contains("{"));
}

}  // namespace
}  // namespace tarkon::test
