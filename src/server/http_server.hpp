#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "base/result.hpp"

struct sockaddr;

namespace tarkon::server {

/// A complete POST.
struct HttpRequest {
    std::string path;
    std::string accessKey;
    std::string authorization;
    std::string body;
    std::string peer;  ///< The client's numeric address, as `peerOf` gives it.
};

struct HttpResponse {
    int status = 200;
    std::string body;  ///< JSON
};

/// What the limits of one address count by: an IPv4 address, also one mapped into IPv6, or the network of an IPv6
/// one, "2001:db8:1:2::/64", since a single device may pick any address of its network.
std::string peerOf(const sockaddr& address);

/// The HTTPS transport. It takes JSON POSTs of bounded size and refuses everything else itself. A connection that does
/// not send a whole request in time is closed, and when connections run short the oldest of those that are waiting for
/// one make room, so that a flood of silent or trickling clients cannot keep a player out.
class HttpServer {
public:
    /// Answers one request, from any thread. Only the first call counts; when the last copy is dropped unused, the
    /// client is told that the server failed.
    using Respond = std::function<void(HttpResponse)>;

    /// Runs on an I/O thread and must not block.
    using Handler = std::function<void(HttpRequest, Respond)>;

    struct Options {
        std::string address;  ///< a numeric IPv4 or IPv6 address
        int port = 0;         ///< 0 picks a free one
        std::string certificatePem;
        std::string keyPem;

        int connectionsPerAddress = 64;
        /// From a connection's start, or its last answer, until its next request is whole.
        int requestSeconds = 10;
        /// Of the bodies of all requests that are still arriving.
        std::size_t unfinishedBodyBytes = 64 << 20;
    };

    static constexpr std::size_t kMaxBodyBytes = 256 * 1024;

    static Result<std::unique_ptr<HttpServer>> start(Options options, Handler handler);

    /// Refuses new requests and waits for the answers to those that the handler has taken.
    virtual ~HttpServer() = default;

    [[nodiscard]] virtual int port() const = 0;
};

}  // namespace tarkon::server
