/*
 * Posts and probes through a Network against sockets on the loopback interface, so that results
 * come from real connections and real TLS handshakes. One kind of server leaves its connections
 * unanswered; the other builds on it with a certificate and a thread that echoes requests.
 * Callbacks arrive while the test thread is inside drain or poll, which is why they can write to
 * plain local variables. The cases cover what must succeed, what must be refused, time-outs, and a
 * shutdown with a request still open.
 */
#include "platform/services/network.hpp"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <unistd.h>

namespace tarkon::platform {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using namespace std::chrono_literals;

constexpr Millis kPatience = 10'000;

/// A loopback port that takes connections and says nothing.
class Listener {
public:
    // No port is named, so it is zero and the system picks a free one, which getsockname then
    // reads back. After listen the kernel completes TCP connections by itself, so a client
    // connects although nothing here calls accept.
    Listener() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        ::listen(socket, SOMAXCONN);
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    ~Listener() { ::close(socket); }

    // A host other than "localhost" reaches the same port, but does not match the name in the
    // certificate of an EchoServer.
    [[nodiscard]] std::string url(std::string_view host = "localhost") const {
        return fmt::format("https://{}:{}/call", host, port);
    }

    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
};

/// Answers a request that ends in "}" with status 418 and the request itself, under its own certificate for
/// "localhost".
class EchoServer : public Listener {
public:
    EchoServer() {
        // A client that refuses the certificate closes its end, and a write to that connection
        // would otherwise end the test process with SIGPIPE.
        std::signal(SIGPIPE, SIG_IGN);
        makeCertificate();
        // Started last, because the thread uses the context that makeCertificate has just filled.
        thread_ = std::thread([this] {
            // Clients are served one after another. The loop ends when accept fails, which the
            // shutdown in the destructor brings about.
            for (int client; (client = ::accept(socket, nullptr, nullptr)) >= 0; ::close(client)) serve(client);
        });
    }
    ~EchoServer() {
        ::shutdown(socket, SHUT_RDWR);
        // The thread must be over before the context it uses is freed. The base class closes the
        // socket only after that.
        thread_.join();
        SSL_CTX_free(context_);
    }

    std::string certificate;

private:
    // The certificate is its own issuer and signed with its own key, so a client can trust it only
    // by being handed its text. It is valid from a minute ago for an hour, which leaves room for
    // rounding at the start.
    void makeCertificate() {
        EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
        X509* signedKey = X509_new();
        X509_gmtime_adj(X509_getm_notBefore(signedKey), -60);
        X509_gmtime_adj(X509_getm_notAfter(signedKey), 3600);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(signedKey), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
        X509_set_issuer_name(signedKey, X509_get_subject_name(signedKey));
        X509_set_pubkey(signedKey, key);
        X509_sign(signedKey, key, EVP_sha256());
        // The context takes its own references to certificate and key, so both can be freed below.
        SSL_CTX_use_certificate(context_, signedKey);
        SSL_CTX_use_PrivateKey(context_, key);

        BIO* text = BIO_new(BIO_s_mem());
        PEM_write_bio_X509(text, signedKey);
        certificate.resize(BIO_pending(text));
        BIO_read(text, certificate.data(), static_cast<int>(certificate.size()));
        BIO_free(text);
        X509_free(signedKey);
        EVP_PKEY_free(key);
    }

    void serve(int client) {
        SSL* session = SSL_new(context_);
        SSL_set_fd(session, client);
        SSL_set_accept_state(session);
        std::string request;
        // The connection stays open after the request, so reading on past its end would block; the
        // first "}" counts as the end. A body may therefore hold just one, as its last character.
        // If the handshake fails, SSL_read returns no byte and the loop ends too.
        for (char letter; !request.ends_with('}') && SSL_read(session, &letter, 1) > 0;) request += letter;
        const std::string reply = fmt::format("HTTP/1.1 418 Echo\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
                                              request.size(), request);
        SSL_write(session, reply.data(), static_cast<int>(reply.size()));
        SSL_free(session);
    }

    SSL_CTX* context_ = SSL_CTX_new(TLS_server_method());
    std::thread thread_;
};

// The answer starts as a failure, so a callback that never comes shows as "unanswered". The
// callback writes to a local variable, hence the drain before returning.
Result<HttpsResponse> exchange(Network& network, const HttpsRequest& request) {
    Result<HttpsResponse> answer = failure("unanswered");
    network.post(request, [&](Result<HttpsResponse> outcome) { answer = std::move(outcome); });
    EXPECT_TRUE(network.drain(kPatience));
    return answer;
}

TEST(Network, PostsToLoopbackPastAnyProxy) {
    // A request sent to this proxy would get no reply. The no_proxy entry names a different host,
    // so it does not exempt the loopback address by itself.
    const Listener proxy;
    ::setenv("https_proxy", fmt::format("http://127.0.0.1:{}", proxy.port).c_str(), 1);
    ::setenv("no_proxy", "elsewhere.invalid", 1);
    const EchoServer server;
    Network network;

    const auto answer = exchange(network, {.url = server.url(),
                                           .headers = {{"X-Key", "abc"}},
                                           .body = R"({"town":"Łódź"})",
                                           .trustedCertificate = server.certificate});

    ASSERT_TRUE(answer) << answer.error();
    // An HTTP error status still counts as an answer, not as a failure.
    EXPECT_EQ(answer->status, 418);
    EXPECT_THAT(answer->body,
                AllOf(StartsWith("POST /call "), HasSubstr("\r\nX-Key: abc\r\n"), EndsWith(R"({"town":"Łódź"})")));
    const auto byAddress =
        exchange(network, {.url = server.url("127.0.0.1"), .trustedCertificate = server.certificate});
    EXPECT_THAT(byAddress.error(), HasSubstr("host name"));
}

TEST(Network, RefusesWhatIsNotSafe) {
    const EchoServer server;
    // It has the same host name but a different key, so only the certificate can tell the two
    // apart.
    const EchoServer stranger;
    const std::string& own = server.certificate;
    const std::map<std::string, HttpsRequest> cases = {
        {"unknown to the system", {.url = server.url()}},
        {"another certificate", {.url = server.url(), .trustedCertificate = stranger.certificate}},
        {"a damaged certificate", {.url = server.url(), .trustedCertificate = "rubbish"}},
        {"a smuggled header", {.url = server.url(), .headers = {{"A", "1\r\nB: 2"}}, .trustedCertificate = own}},
        {"no encryption", {.url = fmt::format("http://localhost:{}/", server.port)}},
        {"a local file", {.url = "file:///etc/passwd"}},
    };
    Network network;
    // This request must succeed first. It shows that the server and its certificate work, so the
    // refusals below have their causes in the cases themselves.
    ASSERT_TRUE(exchange(network, {.url = server.url(), .body = "{}", .trustedCertificate = own}));
    for (auto [name, request] : cases) {
        // With the closing brace the server would answer a request that got through, and the
        // expectation below would fail at once.
        request.body = "{}";
        EXPECT_FALSE(exchange(network, request)) << name;
    }
}

TEST(Network, WakesTheEventThreadAndAnswersOnlyFromPoll) {
    const Listener silent;
    std::atomic<bool> woken = false;
    Network network([&] {
        woken = true;
        woken.notify_one();
    });
    std::string error;
    // The connection is made but the handshake gets no reply, so the time-out ends the request.
    network.post({.url = silent.url(), .timeOut = 30}, [&](const auto& answer) { error = answer.error(); });

    woken.wait(false);
    // The request has ended by now, yet its callback must wait for poll.
    EXPECT_EQ(error, "");
    network.poll();
    EXPECT_THAT(error, HasSubstr("time"));
    EXPECT_TRUE(network.idle());
}

TEST(Network, ASlowRequestHoldsUpNeitherProbesNorQuitting) {
    const Listener silent;
    // The temporary listener is closed at the end of this statement, which leaves a port number
    // that refuses connections.
    const int closedPort = Listener().port;
    const auto start = std::chrono::steady_clock::now();
    std::map<int, bool> connected;
    {
        Network network;
        // This callback must not run, not even when the Network is destroyed with the request
        // pending at the end of the block.
        network.post({.url = silent.url()}, [](const auto&) { ADD_FAILURE() << "answered"; });
        for (const int port : {silent.port, closedPort}) {
            network.probe("127.0.0.1", port, kPatience, [&, port](bool result) { connected[port] = result; });
        }
        while (connected.size() < 2) network.drain(5);
    }
    EXPECT_EQ(connected, (std::map<int, bool>{{silent.port, true}, {closedPort, false}}));
    // The time includes the destructor of the Network. The limit equals kPatience, so waiting out
    // a single probe would already exceed it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

}  // namespace
}  // namespace tarkon::platform
