#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "base/result.hpp"

namespace tarkon::server {

/// A complete POST.
struct HttpRequest {
    std::string path;
    std::string accessKey;
    std::string authorization;
    std::string body;
};

struct HttpResponse {
    int status = 200;
    std::string body;  ///< JSON
};

/// The HTTPS transport. It takes JSON POSTs of bounded size and refuses everything else itself.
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
    };

    static constexpr std::size_t kMaxBodyBytes = 256 * 1024;

    static Result<std::unique_ptr<HttpServer>> start(Options options, Handler handler);

    /// Refuses new requests and waits for the answers to those that the handler has taken.
    virtual ~HttpServer() = default;

    [[nodiscard]] virtual int port() const = 0;
};

}  // namespace tarkon::server
