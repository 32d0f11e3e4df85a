#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "base/random.hpp"
#include "server/content.hpp"
#include "server/data_folder.hpp"
#include "server/http_server.hpp"
#include "server/methods/methods.hpp"
#include "server/quota.hpp"
#include "server/store/database_thread.hpp"
#include "server/work_queue.hpp"

namespace tarkon::server {

/// Takes a request from the transport to its method and the answer back. It reads the body on the I/O thread, checks
/// who may ask on the database thread, and answers only once what the method wrote is on the disk.
class Router {
public:
    Router(DataFolder folder, Content content, std::unique_ptr<store::Database> database);

    /// Every request must have been answered before the router is destroyed.
    void handle(const HttpRequest& request, const HttpServer::Respond& respond);

private:
    using Respond = HttpServer::Respond;
    using Route = std::function<void(const HttpRequest&, const Respond&)>;

    /// Runs `work` in a transaction, then hands its answer to `next` or its refusal to the client.
    template <class Work, class Next>
    void transact(const Respond& respond, Work work, Next next);

    /// A route to the `serve` for this request, whose answer `next` receives together with the `Respond`.
    template <class Request, class Next>
    void add(Next next);
    template <class... Requests>
    void addPlain();

    /// A route that needs no session, because it opens one.
    template <class Request>
    void addEntry(void (Router::*enter)(const Request&, const std::string& peer, const Respond&));

    void createUser(const api::CreateUser& request, const std::string& peer, const Respond& respond);
    void loginUser(const api::LoginUser& request, const std::string& peer, const Respond& respond);
    void answerLookUp(const AccountLookUp& found, const Respond& respond);
    void mailCode(const std::optional<CodeToMail>& mail, const Respond& respond);
    void withHash(std::string password, std::string salt, const Respond& respond,
                  std::function<void(const std::string& hash)> next);

    const DataFolder folder_;
    const Content content_;
    Random random_;
    std::map<std::string_view, Route> routes_;

    // Against guessing and floods.
    Quota wrongLoginsOfAccount_;
    Quota wrongLoginsOfAddress_;
    Quota newAccountsOfAddress_;

    store::DatabaseThread database_;
    WorkQueue hashing_;
    WorkQueue mailing_;
};

}  // namespace tarkon::server
