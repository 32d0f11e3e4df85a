/*
 * Starts the server process from its command line and keeps it up until SIGTERM or SIGINT arrives.
 * `run` builds the parts in the order of their dependence: data folder, content, database, router,
 * then the transport that feeds the router. The first step that fails ends the start, and its
 * error reaches the log and the exit status through `main`. A normal stop is just the return from
 * `run`, whose locals are destroyed in reverse order.
 */
#include <charconv>
#include <csignal>
#include <cstdio>
#include <optional>
#include <span>
#include <string_view>

#include <sys/stat.h>

#include "base/log.hpp"
#include "server/router.hpp"

namespace tarkon::server {
namespace {

constexpr std::string_view kUsage = "usage: tarkon-server --data DIR [--port N]";
// Tells a wrong command line apart from a failed run, which exits with 1.
constexpr int kUsageStatus = 2;

struct Arguments {
    files::Path data;
    std::optional<std::uint16_t> port;
};

// The whole text has to be a number that fits 16 bits: "80x", "65536" and an empty text give
// nothing, while "0" is valid and lets the transport pick a port.
std::optional<std::uint16_t> portIn(std::string_view text) {
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
    return error == std::errc{} && end == text.end() ? std::optional(port) : std::nullopt;
}

// Reads the words in pairs of option and value. A repeated option overrides the earlier one, and a
// word left without a partner makes the whole line invalid.
std::optional<Arguments> readArguments(std::span<char*> words) {
    Arguments arguments;
    for (; words.size() >= 2; words = words.subspan(2)) {
        const std::string_view option = words[0];
        if (option == "--data") {
            arguments.data = words[1];
        } else if (option == "--port" && portIn(words[1])) {
            arguments.port = portIn(words[1]);
        } else {
            return std::nullopt;
        }
    }
    return words.empty() && !arguments.data.empty() ? std::optional(arguments) : std::nullopt;
}

/// Keeps the signals that stop the server from all threads started afterwards, so that one can wait for them.
sigset_t holdStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void announce(const std::string& address, int port) {
    const bool isIpv6 = address.find(':') != std::string::npos;
    fmt::print("listening on https://{}:{}\n", isIpv6 ? '[' + address + ']' : address, port);
    std::fflush(stdout);
}

Result<> run(const Arguments& arguments) {
    // Has to come before anything that starts a thread, since new threads inherit the signal mask.
    const sigset_t stopSignals = holdStopSignals();
    // Writing to a connection that the peer has closed then returns an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    // The database and its journal hold secrets too.
    ::umask(S_IRWXG | S_IRWXO);

    const auto folder = DataFolder::open(arguments.data);
    if (!folder) return failure(folder);
    auto content = Content::load(folder->content());
    if (!content) return failure(content);
    auto database = store::Database::open(folder->database());
    if (!database) return failure(database);

    // The transport calls this object through a plain pointer. Declared earlier, the router is
    // destroyed later, after the transport has waited for the answers still due.
    Router router(*folder, std::move(*content), std::move(*database));
    const Limits& limits = folder->settings.limits;
    constexpr std::size_t kMebibyte = 1 << 20;
    const auto transport =
        HttpServer::start({.address = folder->settings.bind,
                           .port = arguments.port ? *arguments.port : folder->settings.port,
                           .certificatePem = folder->certificate.certificatePem,
                           .keyPem = folder->certificate.keyPem,
                           .connectionsPerAddress = limits.connectionsPerAddress,
                           .requestSeconds = limits.requestSeconds,
                           .unfinishedBodyBytes = static_cast<std::size_t>(limits.unfinishedBodyMebibytes) * kMebibyte},
                          std::bind_front(&Router::handle, &router));
    if (!transport) return failure(transport);
    // Asks the transport for the port, as the configured one may be 0.
    announce(folder->settings.bind, (*transport)->port());

    int received = 0;
    // Works only because the signals are blocked; one that came during the start is still pending
    // and is taken at once.
    sigwait(&stopSignals, &received);
    return {};
}

}  // namespace
}  // namespace tarkon::server

int main(int count, char** words) {
    using namespace tarkon;
    // Drops the program's own name.
    const auto arguments = server::readArguments(std::span(words, count).subspan(1));
    if (!arguments) {
        log::error("{}", server::kUsage);
        return server::kUsageStatus;
    }
    const Result<> outcome = server::run(*arguments);
    if (!outcome) log::error("tarkon-server: {}", outcome.error());
    return outcome ? 0 : 1;
}
