/*
 * Serves POST requests over TLS with libmicrohttpd and passes each whole one to a handler, which
 * may answer later and from another thread. The library's callbacks gather the body in an
 * Exchange; the connection then sleeps until its answer wakes it. Beside them, the thread of a
 * Watch shuts down connections that take too long over a request. Two counters let the destructor
 * wait for open answers before it stops the library. Callbacks run on several I/O threads, so what
 * connections share is atomic or guarded by a mutex.
 */
#include "server/http_server.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include <arpa/inet.h>
#include <microhttpd.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include "base/log.hpp"

namespace tarkon::server {
namespace {

// The library's own limit on silence. It also ends a connection whose client stops taking in its
// answer, which the watch does not time.
constexpr unsigned kIdleSeconds = 60;
constexpr unsigned kMaxIoThreads = 4;
constexpr rlim_t kMaxConnections = 10'000;
// Descriptors left over for whatever else the process opens.
constexpr rlim_t kSpareDescriptors = 64;
// The longest that stopping waits for finished answers to be sent, so a slow client cannot hold it
// up.
constexpr auto kFlushTime = std::chrono::seconds(2);
// A deadline can be overrun by about this much: one of 10 seconds takes effect by about 10.25.
constexpr auto kWatchInterval = std::chrono::milliseconds(250);
/// Connections kept free below the limit, so that a newcomer always finds room.
constexpr unsigned kRoomForNewcomers = 256;

using Clock = std::chrono::steady_clock;

/// A body of unknown length can only be refused once it has ended. Past this size the connection is dropped instead.
constexpr std::size_t kMaxDiscardedBytes = 64 * HttpServer::kMaxBodyBytes;

// `error` goes into the JSON unescaped, so it must hold no quotation marks, backslashes or control
// characters.
HttpResponse refusal(int status, std::string_view error) {
    return {status, fmt::format(R"({{"error":"{}","status":{}}})", error, status)};
}

HttpResponse tooLarge() {
    return refusal(MHD_HTTP_CONTENT_TOO_LARGE, "The request is too large");
}

std::string header(MHD_Connection* connection, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value != nullptr ? value : "";
}

// The library sends after this function has returned and `answer` is gone, so it must copy the
// body. Destroying the response gives up only the reference held here; a queued one keeps its own.
MHD_Result send(MHD_Connection* connection, HttpResponse answer) {
    MHD_Response* response =
        MHD_create_response_from_buffer(answer.body.size(), answer.body.data(), MHD_RESPMEM_MUST_COPY);
    if (response == nullptr) return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "application/json");
    const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(answer.status), response);
    MHD_destroy_response(response);
    return queued;
}

/// As many connections as the process may have descriptors for, after asking for all it can get.
unsigned connectionLimit() {
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    // The outer max keeps a soft limit that is already higher. A soft limit of 1024 under a hard
    // one of 4096 is raised to 4096, which leaves 4032 connections.
    limit.rlim_cur = std::max(limit.rlim_cur, std::min(limit.rlim_max, kMaxConnections + kSpareDescriptors));
    ::setrlimit(RLIMIT_NOFILE, &limit);
    // The result lies between 64 and 9936. The lower bound also keeps the subtraction from
    // wrapping around below zero.
    return static_cast<unsigned>(std::clamp(limit.rlim_cur, 2 * kSpareDescriptors, kMaxConnections) -
                                 kSpareDescriptors);
}

// Takes numeric addresses only and looks up no names. Both references view the same storage, and
// the family set in it tells `listen` which kind it got. The port must already lie within 16 bits.
std::optional<sockaddr_storage> socketAddress(const std::string& address, int port) {
    sockaddr_storage storage{};
    auto& v4 = reinterpret_cast<sockaddr_in&>(storage);
    auto& v6 = reinterpret_cast<sockaddr_in6&>(storage);
    if (::inet_pton(AF_INET, address.c_str(), &v4.sin_addr) == 1) {
        v4.sin_family = AF_INET;
        v4.sin_port = htons(static_cast<std::uint16_t>(port));
    } else if (::inet_pton(AF_INET6, address.c_str(), &v6.sin6_addr) == 1) {
        v6.sin6_family = AF_INET6;
        v6.sin6_port = htons(static_cast<std::uint16_t>(port));
    } else {
        return std::nullopt;
    }
    return storage;
}

/// The connections that are waiting for a whole request, oldest first: since their start, or since their last answer.
/// One whose time is up, or the oldest when connections run short, is shut down from here; its I/O thread then sees it
/// end and closes it.
class Watch {
public:
    /// What a connection keeps of its watch, in its socket context.
    struct Ticket {
        int socket = -1;
        std::uint64_t order = 0;  ///< 0 while a request is being answered.
    };

    Watch(Clock::duration deadline, unsigned roomyBelow)
        : deadline_(deadline), roomyBelow_(roomyBelow), thread_([this](const std::stop_token& stop) { run(stop); }) {}

    // The newcomer is entered before room is made, so it is shut down itself only if no older
    // connection is waiting.
    void opened(Ticket& ticket) {
        const std::lock_guard lock(mutex_);
        ++open_;
        wait(ticket);
        if (open_ >= roomyBelow_) shutOldest();
    }

    void requestIn(Ticket& ticket) {
        const std::lock_guard lock(mutex_);
        // The number 0 is never given to an entry, and the entry may already be gone if the watch
        // has shut the socket down; erasing does nothing in either case.
        waiting_.erase(std::exchange(ticket.order, 0));
    }

    void answered(Ticket& ticket) {
        const std::lock_guard lock(mutex_);
        // A request refused before it was handed over leaves its ticket waiting. It keeps its old
        // place and time, so refused requests do not put off the deadline.
        if (ticket.order == 0) wait(ticket);
    }

    void closed(Ticket& ticket) {
        const std::lock_guard lock(mutex_);
        // With the entry gone, the watch cannot shut down a socket number that has passed to a
        // newer connection.
        waiting_.erase(ticket.order);
        --open_;
    }

private:
    struct Waiting {
        int socket;
        Clock::time_point since;
    };

    // The caller holds the mutex, so numbers and times rise together and the first entry of the
    // map is the oldest.
    void wait(Ticket& ticket) {
        ticket.order = ++lastOrder_;
        waiting_.emplace(ticket.order, Waiting{ticket.socket, Clock::now()});
    }

    /// The entry goes, so that each connection is shut down once.
    void shutOldest() {
        // The caller holds the mutex. The socket is shut down but not closed, because the library
        // still owns the descriptor.
        if (waiting_.empty()) return;
        ::shutdown(waiting_.begin()->second.socket, SHUT_RDWR);
        waiting_.erase(waiting_.begin());
    }

    void run(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        while (!stop.stop_requested()) {
            // With a deadline of 10 seconds, entries from 10 or more seconds ago are due. The loop
            // may stop at the first younger one, as those behind it are younger still.
            const Clock::time_point due = Clock::now() - deadline_;
            while (!waiting_.empty() && waiting_.begin()->second.since <= due) shutOldest();
            // The wait releases the mutex. Its condition is never true, so it lasts the full
            // interval unless a stop is requested, which wakes it at once.
            tick_.wait_for(lock, stop, kWatchInterval, [] { return false; });
        }
    }

    const Clock::duration deadline_;
    const unsigned roomyBelow_;
    std::mutex mutex_;
    std::condition_variable_any tick_;
    std::map<std::uint64_t, Waiting> waiting_;
    std::uint64_t lastOrder_ = 0;
    unsigned open_ = 0;
    std::jthread thread_;  ///< Last, so that it ends before the rest.
};

std::string addressOf(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    return info != nullptr && info->client_addr != nullptr ? peerOf(*info->client_addr) : "";
}

Watch::Ticket* ticketOf(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    return info != nullptr ? static_cast<Watch::Ticket*>(info->socket_context) : nullptr;
}

/// One request, from its headers until its answer has been sent.
struct Exchange {
    std::string body;
    // Counts discarded bytes too, so it can exceed the size of `body`.
    std::size_t received = 0;
    std::size_t buffered = 0;  ///< Of `body`, while the request is unfinished.
    // Tells the two calls without data apart: the first hands the request over, the one after
    // waking sends `response`.
    bool handedOver = false;
    HttpResponse response;
};

// The library holds a pointer to this object from `listen` on, so it must stay at its address
// until the daemon has stopped.
class Daemon final : public HttpServer {
public:
    Daemon(Options options, Handler handler)
        : options_(std::move(options)),
          handler_(std::move(handler)),
          connections_(connectionLimit()),
          watch_(std::chrono::seconds(options_.requestSeconds),
                 connections_ - std::min(connections_ / 4, kRoomForNewcomers)) {}

    ~Daemon() override {
        if (daemon_ == nullptr) return;
        {
            std::unique_lock lock(mutex_);
            // From here on `admit` refuses new requests, so both counters can only fall.
            closing_ = true;
            // This wait has no time limit, because the library must not be stopped while
            // connections are suspended. A handler that keeps its callback without using it
            // therefore holds up the destructor.
            progress_.wait(lock, [this] { return unanswered_ == 0; });
            progress_.wait_for(lock, kFlushTime, [this] { return unsent_ == 0; });
        }
        // The mutex must be free by now: stopping waits for the I/O threads, whose `onCompleted`
        // may still need it to count down.
        MHD_stop_daemon(daemon_);
    }

    Result<> listen() {
        auto address = socketAddress(options_.address, options_.port);
        if (!address) return failure("\"{}\" is no numeric address", options_.address);
        // Not epoll: with it, libmicrohttpd 0.9.75 spins for as long as any client leaves its handshake unfinished.
        unsigned flags = MHD_USE_POLL_INTERNAL_THREAD | MHD_USE_TLS | MHD_ALLOW_SUSPEND_RESUME;
        if (address->ss_family == AF_INET6) flags |= MHD_USE_IPv6;
        // The number of cores may be reported as 0 when unknown, hence the lower bound. 6 cores
        // give 3 threads, 16 give 4.
        const unsigned threads = std::clamp(std::thread::hardware_concurrency() / 2, 2U, kMaxIoThreads);
        // clang-format off
        daemon_ = MHD_start_daemon(flags, 0, nullptr, nullptr, &Daemon::onAccess, this,
                                   MHD_OPTION_SOCK_ADDR, &*address,
                                   MHD_OPTION_HTTPS_MEM_CERT, options_.certificatePem.c_str(),
                                   MHD_OPTION_HTTPS_MEM_KEY, options_.keyPem.c_str(),
                                   MHD_OPTION_HTTPS_PRIORITIES, "NORMAL:-VERS-TLS1.0:-VERS-TLS1.1",
                                   MHD_OPTION_THREAD_POOL_SIZE, threads,
                                   MHD_OPTION_CONNECTION_LIMIT, connections_,
                                   MHD_OPTION_PER_IP_CONNECTION_LIMIT,
                                       static_cast<unsigned>(options_.connectionsPerAddress),
                                   MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds,
                                   MHD_OPTION_NOTIFY_COMPLETED, &Daemon::onCompleted, this,
                                   MHD_OPTION_NOTIFY_CONNECTION, &Daemon::onConnection, this,
                                   MHD_OPTION_END);
        // clang-format on
        if (daemon_ != nullptr) return {};
        return failure("cannot listen on {} port {}: the port is taken, or the certificate does not fit its key",
                       options_.address, options_.port);
    }

    // Asks the library and not the options, since port 0 lets the system choose. Needs a
    // successful `listen`.
    [[nodiscard]] int port() const override { return MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT)->port; }

private:
    /// A suspended connection. It wakes exactly once, whatever becomes of the work that should answer it.
    class Waiting {
    public:
        // Suspends before the handler is called, so that even an answer given at once finds a
        // connection to wake.
        Waiting(Daemon& daemon, MHD_Connection* connection, Exchange& exchange)
            : daemon_(daemon), connection_(connection), exchange_(exchange) {
            MHD_suspend_connection(connection_);
        }
        Waiting(const Waiting&) = delete;
        Waiting& operator=(const Waiting&) = delete;
        // Runs when the last copy of the handler's callback is gone. If none of them was called,
        // the client gets a 500 instead of waiting forever.
        ~Waiting() {
            if (!answered_) answer(refusal(MHD_HTTP_INTERNAL_SERVER_ERROR, "The server failed"));
        }

        void answer(HttpResponse response) {
            // The first answer wins, from whichever thread; later ones are ignored.
            if (answered_.exchange(true)) return;
            // The response must be in place before the connection wakes, as an I/O thread may send
            // it at once and then delete the exchange.
            exchange_.response = std::move(response);
            MHD_resume_connection(connection_);
            // Counting down comes after waking, so the destructor cannot stop the library while
            // this connection is suspended. Until then the count also keeps the daemon alive.
            daemon_.countDown(daemon_.unanswered_);
        }

    private:
        Daemon& daemon_;
        MHD_Connection* connection_;
        Exchange& exchange_;
        std::atomic<bool> answered_ = false;
    };

    // The library calls this several times for one request: after the headers, for each piece of
    // the body, at its end with a size of 0, and again once a suspended connection has woken.
    static MHD_Result onAccess(void* self, MHD_Connection* connection, const char* path, const char* method,
                               const char* /*version*/, const char* data, std::size_t* size, void** state) {
        if (*state == nullptr) {
            *state = new Exchange;
            return screen(connection, method);
        }
        auto& exchange = *static_cast<Exchange*>(*state);
        auto& daemon = *static_cast<Daemon*>(self);
        // Setting the size to 0 tells the library that the bytes have been taken.
        if (*size > 0) return daemon.receive(exchange, {data, std::exchange(*size, 0)});
        if (exchange.handedOver) return send(connection, std::move(exchange.response));
        // Reached by a body that came without a stated length and proved too large, yet small
        // enough to be read to its end.
        if (exchange.received > kMaxBodyBytes) return send(connection, tooLarge());
        return daemon.handOver(connection, path, exchange);
    }

    // Runs however the request ends, and frees the Exchange made in `onAccess`. The state is null
    // if the request never got that far.
    static void onCompleted(void* self, MHD_Connection* connection, void** state, MHD_RequestTerminationCode) {
        const std::unique_ptr<Exchange> exchange(static_cast<Exchange*>(std::exchange(*state, nullptr)));
        auto& daemon = *static_cast<Daemon*>(self);
        if (exchange) daemon.release(*exchange);
        // Only requests that passed `admit` were counted as unsent.
        if (exchange && exchange->handedOver) daemon.countDown(daemon.unsent_);
        if (Watch::Ticket* ticket = ticketOf(connection)) daemon.watch_.answered(*ticket);
    }

    static void onConnection(void* self, MHD_Connection* connection, void** context,
                             MHD_ConnectionNotificationCode code) {
        auto& watch = static_cast<Daemon*>(self)->watch_;
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
            // The ticket lives in the library's socket context until the closing notice below
            // takes it back and frees it.
            auto* ticket = new Watch::Ticket{.socket = info != nullptr ? info->connect_fd : -1};
            *context = ticket;
            watch.opened(*ticket);
        } else if (const std::unique_ptr<Watch::Ticket> ticket(
                       static_cast<Watch::Ticket*>(std::exchange(*context, nullptr)));
                   ticket) {
            watch.closed(*ticket);
        }
    }

    /// Refuses what the headers alone rule out.
    static MHD_Result screen(MHD_Connection* connection, std::string_view method) {
        if (method != MHD_HTTP_METHOD_POST) {
            return send(connection, refusal(MHD_HTTP_METHOD_NOT_ALLOWED, "Only POST is served"));
        }
        const std::string length = header(connection, MHD_HTTP_HEADER_CONTENT_LENGTH);
        // A missing length reads as 0 and passes, so `receive` has to count as well. A number too
        // big for the type becomes the largest value and is refused.
        if (std::strtoull(length.c_str(), nullptr, 10) > kMaxBodyBytes) return send(connection, tooLarge());
        return MHD_YES;
    }

    /// A body that would overdraw what all unfinished bodies may hold ends its connection.
    MHD_Result receive(Exchange& exchange, std::string_view bytes) {
        exchange.received += bytes.size();
        if (exchange.received <= kMaxBodyBytes) {
            // The bytes are reserved first and checked afterwards, so two threads cannot both
            // claim the last free space. fetch_add returns the old total, hence the second
            // addition.
            if (buffered_.fetch_add(bytes.size()) + bytes.size() > options_.unfinishedBodyBytes) {
                buffered_ -= bytes.size();
                // Only this piece has been given back so far; `onCompleted` releases the earlier
                // ones.
                return MHD_NO;
            }
            exchange.buffered += bytes.size();
            exchange.body += bytes;
        }
        // Beyond kMaxBodyBytes the bytes are only counted, so that the client can finish and read
        // its refusal.
        return exchange.received <= kMaxDiscardedBytes ? MHD_YES : MHD_NO;
    }

    // Setting the share to 0 makes a second call harmless: after `handOver`, `onCompleted`
    // releases once more.
    void release(Exchange& exchange) { buffered_ -= std::exchange(exchange.buffered, 0); }

    MHD_Result handOver(MHD_Connection* connection, const char* path, Exchange& exchange) {
        if (!admit()) return send(connection, refusal(MHD_HTTP_SERVICE_UNAVAILABLE, "The server is stopping"));
        // Must go with a successful `admit`, since `onCompleted` counts down `unsent_` by this
        // flag.
        exchange.handedOver = true;
        release(exchange);
        // Ends the client's deadline, so the time that the handler takes is not held against the
        // connection.
        if (Watch::Ticket* ticket = ticketOf(connection)) watch_.requestIn(*ticket);
        auto waiting = std::make_shared<Waiting>(*this, connection, exchange);
        try {
            handler_({.path = path,
                      .accessKey = header(connection, "X-Access-Key"),
                      .authorization = header(connection, MHD_HTTP_HEADER_AUTHORIZATION),
                      .body = std::move(exchange.body),
                      .peer = addressOf(connection)},
                     [waiting](HttpResponse response) { waiting->answer(std::move(response)); });
        } catch (const std::exception& error) {
            // No answer is sent here: once no copy of the callback is left, the Waiting sends a
            // 500 by itself.
            log::error("A request failed: {}", error.what());
        }
        return MHD_YES;
    }

    bool admit() {
        // Testing and counting under one lock keeps a request from slipping in after the
        // destructor has found the count at zero.
        const std::lock_guard lock(mutex_);
        if (closing_) return false;
        ++unanswered_;
        ++unsent_;
        return true;
    }

    void countDown(int& counter) {
        const std::lock_guard lock(mutex_);
        // Notifying under the lock keeps the destructor from going on, and destroying the
        // condition variable, before the call is done.
        if (--counter == 0 && closing_) progress_.notify_all();
    }

    Options options_;
    Handler handler_;
    const unsigned connections_;
    std::atomic<std::size_t> buffered_ = 0;
    // Must stay below `options_` and `connections_`, which its initialiser reads.
    Watch watch_;
    MHD_Daemon* daemon_ = nullptr;

    std::mutex mutex_;
    std::condition_variable progress_;
    bool closing_ = false;
    int unanswered_ = 0;
    int unsent_ = 0;
};

}  // namespace

Result<std::unique_ptr<HttpServer>> HttpServer::start(Options options, Handler handler) {
    auto daemon = std::make_unique<Daemon>(std::move(options), std::move(handler));
    // After a failure `daemon_` is still null, so the destructor has nothing to wait for or stop.
    if (const auto listening = daemon->listen(); !listening) return failure(listening);
    return daemon;
}

// Gives IPv4 clients their full address and IPv6 clients only their network, since one subscriber
// commonly holds a whole /64. Addresses that differ only in their last 8 bytes thus give the same
// text. Other families and failures give an empty one.
std::string peerOf(const sockaddr& address) {
    constexpr std::size_t kNetworkBytes = 8;
    constexpr std::size_t kMappedFrom = 12;
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.sa_family == AF_INET) {
        const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(address);
        return ::inet_ntop(AF_INET, &ipv4.sin_addr, text.data(), text.size()) != nullptr ? text.data() : "";
    }
    if (address.sa_family != AF_INET6) return "";
    in6_addr ipv6 = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
    // An IPv4 address inside an IPv6 one fills the last 4 of 16 bytes. It must be caught before
    // the cut below, which would make all such clients one network, as their first 8 bytes are
    // zero.
    if (IN6_IS_ADDR_V4MAPPED(&ipv6)) {
        return ::inet_ntop(AF_INET, &ipv6.s6_addr[kMappedFrom], text.data(), text.size()) != nullptr ? text.data() : "";
    }
    std::fill(std::begin(ipv6.s6_addr) + kNetworkBytes, std::end(ipv6.s6_addr), 0);
    return ::inet_ntop(AF_INET6, &ipv6, text.data(), text.size()) != nullptr ? std::string(text.data()) + "/64" : "";
}

}  // namespace tarkon::server
