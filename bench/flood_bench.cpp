#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <openssl/ssl.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/server/test_client.hpp"

// A flood of connections that never finish a request, from many loopback addresses, while newcomers sign up and log
// in. It needs about 16,000 open files; the bench raises its own limit as far as the system lets it and says so when
// that is too low. Everything stays on 127.0.0.0/8 and ends by itself within about a minute.

namespace tarkon::test {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kSilent = 10'000;
constexpr int kTrickling = 5'000;
constexpr int kSilentAddresses = 200;  // 50 connections each, below the limit of an address
constexpr int kTricklingAddresses = 100;
constexpr int kTricklingThreads = 20;
constexpr auto kTrickleEvery = 2s;
constexpr auto kMostWarmUp = 45s;
constexpr int kNewcomers = 10;
constexpr rlim_t kFilesNeeded = kSilent + kTrickling + 1000;

sockaddr_in loopback(std::uint32_t host, int port) {
    return {.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {htonl(host)}};
}

/// A socket from that loopback address to the server, connected or under way; -1 when none could be made.
int connectFrom(std::uint32_t host, int port, bool blocking) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | (blocking ? 0 : SOCK_NONBLOCK), 0);
    if (socket < 0) return -1;
    sockaddr_in own = loopback(host, 0);
    sockaddr_in server = loopback(INADDR_LOOPBACK, port);
    if (blocking) {
        const timeval patience{.tv_sec = 3};
        ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    }
    const bool made = ::bind(socket, reinterpret_cast<sockaddr*>(&own), sizeof own) == 0 &&
                      (::connect(socket, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0 ||
                       (!blocking && errno == EINPROGRESS));
    if (made) return socket;
    ::close(socket);
    return -1;
}

/// Connections that send nothing at all. One that the server closes is opened again at once.
class SilentFlood {
public:
    explicit SilentFlood(int port) : port_(port), epoll_(::epoll_create1(EPOLL_CLOEXEC)), sockets_(kSilent, -1) {
        for (int slot = 0; slot < kSilent; ++slot) open(slot);
        thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
    }
    ~SilentFlood() {
        thread_.request_stop();
        thread_.join();
        for (const int socket : sockets_) ::close(socket);
        ::close(epoll_);
    }

    [[nodiscard]] int reopened() const { return reopened_; }
    [[nodiscard]] int open() const {
        return static_cast<int>(std::ranges::count_if(sockets_, [](int socket) { return socket >= 0; }));
    }

private:
    void open(int slot) {
        const std::uint32_t host = (127U << 24) + 10 + static_cast<std::uint32_t>(slot % kSilentAddresses);
        sockets_[slot] = connectFrom(host, port_, false);
        if (sockets_[slot] < 0) return;
        ++open_;
        epoll_event event{.events = EPOLLIN | EPOLLRDHUP, .data = {.u32 = static_cast<std::uint32_t>(slot)}};
        ::epoll_ctl(epoll_, EPOLL_CTL_ADD, sockets_[slot], &event);
    }

    void run(const std::stop_token& stop) {
        std::vector<epoll_event> events(1024);
        while (!stop.stop_requested()) {
            const int count = ::epoll_wait(epoll_, events.data(), static_cast<int>(events.size()), 100);
            for (int index = 0; index < count; ++index) {
                const auto slot = static_cast<int>(events[index].data.u32);
                ::close(std::exchange(sockets_[slot], -1));
                --open_;
                open(slot);
                ++reopened_;
            }
            for (int slot = 0; slot < kSilent; ++slot) {
                if (sockets_[slot] < 0) open(slot);
            }
        }
    }

    const int port_;
    const int epoll_;
    std::vector<int> sockets_;
    std::atomic<int> open_ = 0;
    std::atomic<int> reopened_ = 0;
    std::jthread thread_;
};

/// TLS connections that send the head of a login one byte every two seconds, each from its handshake on. One that the
/// server closes is opened again.
class TricklingFlood {
public:
    explicit TricklingFlood(int port) : port_(port), context_(SSL_CTX_new(TLS_client_method())) {
        for (int part = 0; part < kTricklingThreads; ++part) {
            threads_.emplace_back([this, part](const std::stop_token& stop) { run(stop, part); });
        }
    }
    ~TricklingFlood() {
        for (std::jthread& thread : threads_) thread.request_stop();
        threads_.clear();
        SSL_CTX_free(context_);
    }

    [[nodiscard]] int open() const { return open_; }
    [[nodiscard]] int reopened() const { return reopened_; }

private:
    struct Connection {
        int socket = -1;
        SSL* tls = nullptr;
        std::size_t sent = 0;
    };

    static constexpr std::string_view kHead =
        "POST /users/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: 50\r\n\r\n";

    bool connect(Connection& connection, int slot) {
        const std::uint32_t host =
            (127U << 24) + (1U << 8) + 1 + static_cast<std::uint32_t>(slot % kTricklingAddresses);
        connection.socket = connectFrom(host, port_, true);
        if (connection.socket < 0) return false;
        connection.tls = SSL_new(context_);
        SSL_set_fd(connection.tls, connection.socket);
        connection.sent = 0;
        if (SSL_connect(connection.tls) == 1) return true;
        drop(connection);
        return false;
    }

    static void drop(Connection& connection) {
        if (connection.tls != nullptr) SSL_free(std::exchange(connection.tls, nullptr));
        if (connection.socket >= 0) ::close(std::exchange(connection.socket, -1));
    }

    /// Each round: a byte to every open connection, then new ones for those that were closed, as time allows.
    void run(const std::stop_token& stop, int part) {
        std::vector<Connection> connections(kTrickling / kTricklingThreads);
        const int first = part * static_cast<int>(connections.size());
        while (!stop.stop_requested()) {
            const Clock::time_point next = Clock::now() + kTrickleEvery;
            for (Connection& connection : connections) {
                if (connection.tls == nullptr) continue;
                const char byte = kHead[connection.sent++ % kHead.size()];
                if (SSL_write(connection.tls, &byte, 1) > 0) continue;
                drop(connection);
                --open_;
                ++reopened_;
            }
            for (std::size_t index = 0; index < connections.size() && Clock::now() < next; ++index) {
                if (connections[index].tls == nullptr && connect(connections[index], first + static_cast<int>(index))) {
                    ++open_;
                }
            }
            while (!stop.stop_requested() && Clock::now() < next) std::this_thread::sleep_for(50ms);
        }
        for (Connection& connection : connections) drop(connection);
    }

    const int port_;
    SSL_CTX* context_;
    std::atomic<int> open_ = 0;
    std::atomic<int> reopened_ = 0;
    std::vector<std::jthread> threads_;
};

void raiseFileLimit(benchmark::State& state) {
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::max(limit.rlim_cur, std::min(limit.rlim_max, kFilesNeeded));
    ::setrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur < kFilesNeeded) state.SkipWithError("the bench needs an open-file limit of 16,000");
}

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Newcomers sign up and log in, each on fresh connections, while the flood runs.
void signUpDuringAFlood(benchmark::State& state) {
    std::signal(SIGPIPE, SIG_IGN);  // A closed connection is told by the failed write.
    raiseFileLimit(state);
    TestServer server({.limits = ""});
    std::vector<double> millis;
    for ([[maybe_unused]] auto run : state) {
        const SilentFlood silent(server.port());
        const TricklingFlood trickling(server.port());
        const Clock::time_point start = Clock::now();
        while (trickling.open() < kTrickling * 9 / 10 && Clock::now() < start + kMostWarmUp)
            std::this_thread::sleep_for(500ms);
        state.counters["trickling_open"] = trickling.open();
        state.counters["silent_open"] = silent.open();
        for (int newcomer = 0; newcomer < kNewcomers; ++newcomer) {
            platform::Network network;
            TestClient client(server, network);
            const Clock::time_point begin = Clock::now();
            try {
                client.signUp();
                client.logIn();
                millis.push_back(millisSince(begin));
            } catch (const std::exception& error) {
                state.SkipWithError(error.what());
                break;
            }
            std::this_thread::sleep_for(500ms);
        }
        state.counters["silent_reopened"] = silent.reopened();
        state.counters["trickling_reopened"] = trickling.reopened();
        state.counters["warm_up_s"] = millisSince(start) / 1000;
    }
    if (millis.empty()) return;
    std::ranges::sort(millis);
    state.counters["signUp_and_logIn_median_ms"] = millis[millis.size() / 2];
    state.counters["signUp_and_logIn_worst_ms"] = millis.back();
}
BENCHMARK(signUpDuringAFlood)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarkon::test
