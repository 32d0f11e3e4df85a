/*
 * Finds the route for a request's path and carries the request across threads to its answer.
 * Session routes look up the caller and run `serve` in one database transaction; registration and
 * login reserve quota places and leave the password hash to a worker thread, outside any
 * transaction. The steps are chained through callbacks that run after the route has returned, so
 * whatever a later step needs must be captured by value, and each path has to end in one call of
 * `respond`.
 */
#include "server/router.hpp"

#include <array>
#include <ctime>

#include "base/cipher.hpp"
#include "base/log.hpp"
#include "server/mailer.hpp"
#include "server/secrets.hpp"

namespace tarkon::server {
namespace {

namespace status = api::status;

constexpr int kHashThreads = 3;
// Bounds the backlog: once the queue refuses a job, the client gets a busy answer instead of a
// long wait.
constexpr std::size_t kMostWaitingHashes = 512;
constexpr int kMailThreads = 2;
constexpr std::size_t kMostWaitingMails = 16;
constexpr std::size_t kLongestCredential = 256;

/// The statuses of the account service lie beyond those of HTTP.
int httpStatusOf(const api::Error& error) {
    // An error with `session` set travels as HTTP 200, so the client learns of it from the body
    // alone. The body is written from the unchanged error in every case; only the HTTP status is
    // mapped here.
    if (error.session) return 200;
    if (error.status == status::kUserExists) return status::kRefused;
    return error.status == status::kWrongLogin ? status::kUnauthorized : error.status;
}

// Overload resolution prefers this to the template below for a refusal. A Reply has to be
// unwrapped first, as transact() does, or it would be wrapped as if it were an answer.
HttpResponse responseTo(const tl::unexpected<api::Error>& refusal) {
    return {.status = httpStatusOf(refusal.value()), .body = api::writeError(refusal.value())};
}

template <class Answer>
HttpResponse responseTo(Answer answer) {
    return {.body = api::writeReply(Reply<Answer>(std::move(answer)))};
}

HttpResponse busy() {
    return responseTo(refuse(status::kBusy, "The server is busy"));
}

// The scheme must match exactly, including case and the single space. Without it the session is
// empty, and the request still goes on to findCaller(), which decides.
std::string sessionOf(const HttpRequest& request) {
    constexpr std::string_view kScheme = "Bearer ";
    return request.authorization.starts_with(kScheme) ? request.authorization.substr(kScheme.size()) : "";
}

template <class Request>
Result<Request> readBody(const HttpRequest& request) {
    // An absent body counts as an empty object, so that a request without fields needs none. A
    // parse error is returned rather than answered here, which lets add() check the session before
    // it reports the error.
    return json::parse<Request>(request.body.empty() ? "{}" : std::string_view(request.body));
}

/// Whether this caller may make this request.
template <class Request>
Reply<void> admit(const store::Caller& caller, const Result<Request>& request) {
    // A blocked account can still fetch its user data, but nothing else. This comes before the
    // body is examined, so a blocked caller gets the same refusal whether the body parses or not.
    if (caller.blocked && !std::is_same_v<Request, api::GetUserData>) {
        return refuse(status::kForbidden, "The account is blocked");
    }
    // Must stay ahead of the checks below, which dereference the request.
    if (!request) return refuse(status::kBadRequest, request.error());
    // Decided at compile time: a request type without a `userID` member skips the check, and
    // likewise for `token` below. Adding a member of either name to a request therefore switches
    // its check on.
    if constexpr (requires { request->userID; }) {
        if (request->userID.empty()) return refuse(status::kBadRequest, "ERROR, no userID");
        if (request->userID != caller.userId) return refuse(status::kForbidden, kNotYourAccount);
    }
    if constexpr (requires { request->token; }) {
        if (!caller.holdsToken(request->token)) return api::sessionExpired();
    }
    return {};
}

bool isCredential(std::string_view text) {
    // The limit is in bytes, not characters. It also bounds the user names that become keys in the
    // login quota.
    return !text.empty() && text.size() <= kLongestCredential;
}

tl::unexpected<api::Error> wrongLogin() {
    return refuse(status::kWrongLogin, "The user name or the password is wrong");
}

/// The salt of a name that has no account: the same at every try, and told apart from a real one by no one without the
/// access key.
std::string standInSalt(const Settings& settings, std::string_view username) {
    constexpr std::size_t kSaltDigits = 32;
    return cipher::toBase64(cipher::sha256(fmt::format("{}\n{}", settings.accessKey, username)).substr(0, kSaltDigits));
}

/// The last step of a request whose answer needs no further work.
auto sendTo(const HttpServer::Respond& respond) {
    return [respond](auto answer) { respond(responseTo(std::move(answer))); };
}

}  // namespace

// `work` fills the shared reply and `finish` reads it once the outcome of the transaction is
// known, so a success is not announced before it is stored. The database thread is not told of a
// refusal: returning one does not by itself undo what `work` wrote before it.
template <class Work, class Next>
void Router::transact(const Respond& respond, Work work, Next next) {
    const auto reply = std::make_shared<std::invoke_result_t<Work, store::Database&>>();
    database_.submit({.work = [reply, work = std::move(work)](store::Database& db) { *reply = work(db); },
                      .finish =
                          [reply, respond, next = std::move(next)](bool stored) {
                              if (!stored) return respond(responseTo(refuse(status::kFailed, "The database failed")));
                              if (!*reply) return respond(responseTo(tl::unexpected(reply->error())));
                              next(std::move(**reply));
                          }});
}

// The request type selects both the path and the `serve` overload. Session and body are taken out
// of `http` at once, because the work runs later and must not refer to it.
template <class Request, class Next>
void Router::add(Next next) {
    using Served = decltype(serve(std::declval<Call>(), Request{}));
    routes_[Request::kPath] = [this, next](const HttpRequest& http, const Respond& respond) {
        auto work = [this, session = sessionOf(http),
                     request = readBody<Request>(http)](store::Database& db) -> Served {
            // The look-up shares the transaction with `serve`, so the caller's block and token
            // cannot change between the check and the work.
            const std::optional<store::Caller> caller = store::findCaller(db, session);
            if (!caller) return refuse(status::kUnauthorized, "Not logged in");
            if (const auto admitted = admit(*caller, request); !admitted) return tl::unexpected(admitted.error());
            return serve(Call{db, *caller, folder_.settings, content_, random_, std::time(nullptr)}, *request);
        };
        transact(respond, std::move(work), [next, respond](auto answer) { next(std::move(answer), respond); });
    };
}

template <class... Requests>
void Router::addPlain() {
    const auto send = [](auto answer, const Respond& respond) { respond(responseTo(std::move(answer))); };
    (add<Requests>(send), ...);
}

// Missing or overlong credentials are turned away here, before they cost a quota place or a hash.
// The parsed request lives only until `enter` returns, so the entry methods copy what their
// callbacks need.
template <class Request>
void Router::addEntry(void (Router::*enter)(const Request&, const std::string& peer, const Respond&)) {
    routes_[Request::kPath] = [this, enter](const HttpRequest& http, const Respond& respond) {
        const Result<Request> request = readBody<Request>(http);
        if (!request || !isCredential(request->username) || !isCredential(request->password)) {
            return respond(responseTo(refuse(status::kBadRequest, "A user name and a password are needed")));
        }
        (this->*enter)(*request, http.peer, respond);
    };
}

// Members are initialised in the order of their declaration, and the quotas read their limits from
// folder_, which must therefore stay declared ahead of them. The quotas also precede the database
// and the queues, whose pending callbacks can hold places that refer back to them.
Router::Router(DataFolder folder, Content content, std::unique_ptr<store::Database> database)
    : folder_(std::move(folder)),
      content_(std::move(content)),
      random_(Random::fromClock()),
      wrongLoginsOfAccount_(folder_.settings.limits.wrongLoginsPerAccount,
                            std::chrono::seconds(folder_.settings.limits.wrongLoginSeconds)),
      wrongLoginsOfAddress_(folder_.settings.limits.wrongLoginsPerAddress,
                            std::chrono::seconds(folder_.settings.limits.wrongLoginSeconds)),
      newAccountsOfAddress_(folder_.settings.limits.newAccountsPerAddressAndHour, std::chrono::hours(1)),
      database_(std::move(database)),
      hashing_(kHashThreads, kMostWaitingHashes),
      mailing_(kMailThreads, kMostWaitingMails) {
    using namespace api;
    // The route table is filled only during construction and merely read afterwards, so handle()
    // needs no lock for it.
    addEntry(&Router::createUser);
    addEntry(&Router::loginUser);
    add<GetUser>(std::bind_front(&Router::answerLookUp, this));
    add<InsertSecureCode>(std::bind_front(&Router::mailCode, this));
    add<GetUserData>([this](UserDataAnswer answer, const Respond& respond) {
        HttpResponse response = responseTo(std::move(answer));
        // Splices the catalogue as ready-made text into the inner object: {"r":{"a":1}} becomes
        // {"r":{"a":1,...}}. This relies on the body ending in two adjacent braces and on the
        // inner object having at least one member before the comma.
        response.body.insert(response.body.rfind("}}"), ',' + content_.catalogueMembers());
        respond(std::move(response));
    });
    addPlain<AppOpened, InitData, ResetAccount, UpdateUserBasic, InsertTransaction, GetChangeLog, VerifyAccount>();
    addPlain<UpdateUserGeneral, AddNewSkill, HireUserGeneral, GraduateUserGeneral, UpdateUserScience>();
    addPlain<GetScenario, ShowConquestMaps, GetGameEventData, SetGameRound, SetGameEventOffer>();
    addPlain<InsertHighscore, GetHighscore, UpgradeSlot, CheckVersusMatch, GetVersusMatch, EndVersusMatch>();
}

void Router::handle(const HttpRequest& request, const Respond& respond) {
    // Checked before the path, so that a caller without the key cannot find out which methods
    // exist.
    if (!isSameSecret(request.accessKey, folder_.settings.accessKey)) {
        return respond(responseTo(refuse(status::kUnauthorized, "The access key is wrong")));
    }
    const auto route = routes_.find(request.path);
    if (route == routes_.end()) return respond(responseTo(refuse(status::kNotFound, "There is no such method")));
    route->second(request, respond);
}

// `next` runs on the hashing thread. If the queue is full it never runs: the client is told that
// the server is busy, and any quota places captured in `next` are given back when the job is
// destroyed.
void Router::withHash(std::string password, std::string salt, const Respond& respond,
                      std::function<void(const std::string&)> next) {
    auto job = [password = std::move(password), salt = std::move(salt), next = std::move(next)] {
        next(hashPassword(password, salt));
    };
    if (!hashing_.offer(std::move(job))) respond(busy());
}

void Router::createUser(const api::CreateUser& request, const std::string& peer, const Respond& respond) {
    // Reserved before the costly hash, so parallel registrations from one address cannot slip past
    // the limit. The place is a shared pointer because std::function needs callbacks that can be
    // copied.
    std::shared_ptr<Quota::Place> place = newAccountsOfAddress_.hold(peer);
    if (!place) return respond(responseTo(refuse(status::kTooManyRequests, "Too many new accounts; try again later")));
    const store::Account account{.userId = cipher::uuid(), .username = request.username, .salt = newSalt()};
    withHash(request.password, account.salt, respond, [this, account, place, respond](const std::string& hash) {
        const auto create = [account, place, hash](store::Database& db) -> Reply<api::SessionAnswer> {
            // The insert itself decides whether the name is free. Of two registrations racing for
            // one name, both may be hashed, but only one gets a row; the other gives its place
            // back and does not count against the address.
            if (!store::addAccount(db, account, std::time(nullptr))) {
                place->giveBack();
                return refuse(status::kUserExists, "The user exists already");
            }
            place->count();
            return api::SessionAnswer{account.userId,
                                      store::openSession(db, store::addDevice(db, account.userId, hash))};
        };
        transact(respond, create, sendTo(respond));
    });
}

/// An unknown name costs a hash and a look-up like a known one, so that the time of the answer does not tell them
/// apart. Too many wrong passwords for the account, or from the address, lock it for a while; a try counts from its
/// start until it is known to be right.
void Router::loginUser(const api::LoginUser& request, const std::string& peer, const Respond& respond) {
    const std::string& username = request.username;
    // If only one of the two places is granted, the other is given back as the array goes out of
    // scope.
    const std::array places = {wrongLoginsOfAccount_.hold(username), wrongLoginsOfAddress_.hold(peer)};
    if (!places[0] || !places[1]) {
        return respond(responseTo(refuse(status::kTooManyRequests, "Too many wrong logins; try again later")));
    }
    const auto findAccount = [this, username](store::Database& db) -> Reply<store::Account> {
        std::optional<store::Account> account = store::accountNamed(db, username);
        // An unknown name must not become a refusal here: transact() would answer at once and skip
        // the hash.
        if (!account) return store::Account{.username = username, .salt = standInSalt(folder_.settings, username)};
        return std::move(*account);
    };
    // The salt is read in one transaction and the device looked up in another, so the database
    // thread does not wait for the hash in between.
    const auto check = [this, password = request.password, places, respond](const store::Account& account) {
        withHash(password, account.salt, respond, [this, account, places, respond](const std::string& hash) {
            const auto logIn = [this, account, places, hash](store::Database& db) -> Reply<api::SessionAnswer> {
                const std::optional<store::DeviceId> device = store::findDevice(db, account.userId, hash);
                // A wrong password counts against both the account and the address; a right one
                // frees both places.
                for (const auto& place : places) device ? place->giveBack() : place->count();
                if (!device) return wrongLogin();
                // Clears only the account's earlier wrong tries. Those of the address stay, so a
                // login to one account does not wipe out failures on others.
                wrongLoginsOfAccount_.forget(account.username);
                return api::SessionAnswer{account.userId, store::openSession(db, *device)};
            };
            transact(respond, logIn, sendTo(respond));
        });
    };
    transact(respond, findAccount, check);
}

void Router::answerLookUp(const AccountLookUp& found, const Respond& respond) {
    api::UserAnswer answer{.user_id = found.account.userId, .username = found.account.username};
    if (!found.grantsPassword) return respond(responseTo(answer));
    // Hashed with the account's existing salt, since loginUser() computes one hash and compares it
    // with all devices. Only the hash is stored; the plain password goes out once, after the
    // device row is on the disk.
    answer.password = newPassword();
    withHash(*answer.password, found.account.salt, respond, [this, answer, respond](const std::string& hash) {
        const auto enrol = [answer, hash](store::Database& db) -> Reply<api::UserAnswer> {
            store::addDevice(db, answer.user_id, hash);
            return answer;
        };
        transact(respond, enrol, sendTo(respond));
    });
}

void Router::mailCode(const std::optional<CodeToMail>& mail, const Respond& respond) {
    if (!mail) return respond(responseTo(api::SecureCodeAnswer{.addressInUse = true}));
    // Runs on the mail threads, after the transaction has ended, so a slow mail server holds up
    // neither the database nor the hashing.
    const auto send = [this, mail = *mail, respond] {
        const Result<> sent = sendVerificationMail(folder_, mail.recipient, mail.code);
        if (sent) return respond(responseTo(api::SecureCodeAnswer{}));
        log::error("A verification mail was not sent: {}", sent.error());
        respond(responseTo(refuse(status::kFailed, "The mail could not be sent")));
    };
    if (!mailing_.offer(send)) respond(busy());
}

}  // namespace tarkon::server
