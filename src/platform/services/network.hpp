#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/result.hpp"
#include "base/scheduler.hpp"

namespace tarkon::platform {

struct HttpsRequest {
    std::string url;  ///< Only "https:". Redirections are not followed.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    Millis timeOut = 30'000;  ///< For the whole exchange.

    /// A certificate in PEM form, to be trusted in place of the system's authorities. The host name is checked either
    /// way.
    std::string trustedCertificate;
};

/// Whatever the server answered, an error status included.
struct HttpsResponse {
    int status = 0;
    std::string body;
};

/// HTTPS requests and connection probes. They run side by side on a thread of their own, which sleeps while there are
/// none; each is answered exactly once, from a later `poll`. For use on the event thread.
class Network {
public:
    /// `wake` is called, on another thread, whenever `poll` has something new to deliver.
    explicit Network(std::function<void()> wake = {});

    /// Abandons what is under way, at once and unanswered.
    ~Network();

    /// The answer fails when no response arrived. A loopback address is never reached through a proxy.
    void post(const HttpsRequest& request, std::function<void(Result<HttpsResponse>)> onAnswer);

    /// Opens a TCP connection and closes it again.
    void probe(const std::string& host, int port, Millis timeOut, std::function<void(bool connected)> onAnswer);

    /// Delivers the answers that have arrived. A handler may ask for more, but must not destroy this object.
    void poll();

    /// Blocks, delivering answers, until none is outstanding. False when `limit` of real time was not enough.
    bool drain(Millis limit);

    [[nodiscard]] bool idle() const { return handlers_.empty(); }

private:
    class Worker;

    std::unique_ptr<Worker> worker_;
    std::map<int, std::function<void(Result<HttpsResponse>)>> handlers_;
    int lastId_ = 0;
};

}  // namespace tarkon::platform
