/*
 * Sends requests to the game server strictly one after the other. enqueue adds a call and starts
 * it if none is under way; answer passes the response on, removes the call and starts the next.
 * Address, access key and session are read when a call is sent, not when it is queued.
 */
#include "game/online/backend.hpp"

#include <charconv>
#include <utility>

namespace tarkon {
namespace {

constexpr Millis kProbeTimeOut = 10'000;
constexpr Millis kRequestTimeOut = 20'000;
constexpr std::string_view kScheme = "https://";
constexpr int kHttpsPort = 443;

// The address has to start with the scheme, which is cut off by its length alone. A remainder of
// "host:8443/api" gives "host" and 8443. "[::1]" ends in a bracket, so its last colon marks no
// port, and it gives "::1" and 443. A port that is not a number also leaves 443.
std::pair<std::string, int> hostAndPort(std::string_view address) {
    std::string_view host = address.substr(std::min(kScheme.size(), address.size()));
    host = host.substr(0, host.find('/'));
    int port = kHttpsPort;
    if (const std::size_t colon = host.rfind(':'); colon != std::string_view::npos && !host.ends_with(']')) {
        std::from_chars(host.data() + colon + 1, host.data() + host.size(), port);
        host = host.substr(0, colon);
    }
    if (host.starts_with('[')) host = host.substr(1, host.size() - 2);
    return {std::string(host), port};
}

}  // namespace

Backend::Backend(const Settings& settings, files::Path documents, std::unique_ptr<LocalServer> ownServer,
                 std::function<void()> wake)
    : settings_(settings),
      documents_(std::move(documents)),
      ownServer_(std::move(ownServer)),
      network_(std::move(wake)) {}

Result<> Backend::locateServer() {
    auto endpoint = ownServer_ ? ownServer_->await() : deploymentEndpoint();
    if (!endpoint) return failure(endpoint);
    // Reached only on success, so a failed search keeps the endpoint found before.
    endpoint_ = std::move(*endpoint);
    if (endpoint_.address.ends_with('/')) endpoint_.address.pop_back();
    return {};
}

Result<Endpoint> Backend::deploymentEndpoint() const {
    const Deployment& deployment = settings_.deployment();
    Endpoint endpoint{.address = deployment.address, .accessKey = deployment.accessKey};
    if (deployment.certificate.empty()) return endpoint;
    const auto certificate = files::read(documents_ / deployment.certificate);
    // A certificate that is named but cannot be read is a failure; the game does not go on without
    // it.
    if (!certificate) return failure("The setting \"certificate\": {}", certificate.error());
    endpoint.certificate = *certificate;
    return endpoint;
}

void Backend::checkNetworkConnection(std::function<void(bool connected)> onAnswer) {
    const auto [host, port] = ownServer_ || settings_.probeHost.empty()
                                  ? hostAndPort(endpoint_.address)
                                  : std::pair(settings_.probeHost, settings_.probePort);
    network_.probe(host, port, kProbeTimeOut, [this, onAnswer = std::move(onAnswer)](bool connected) {
        if (!finishing_) onAnswer(connected);
    });
}

void Backend::finish(Millis limit) {
    // Set first, because drain delivers the answers that are to be kept quiet.
    finishing_ = true;
    if (!calls_.empty()) drain(limit);
}

void Backend::enqueue(Call call) {
    calls_.push_back(std::move(call));
    // A call made while another is being answered finds that one still at the front, so it waits
    // until `answer` sends it.
    if (calls_.size() == 1) sendNext();
}

void Backend::sendNext() {
    // The body is moved out of the queue, so a call can be sent only once; a retry has to be a new
    // request.
    platform::HttpsRequest request{
        .url = endpoint_.address + std::string(calls_.front().path),
        .headers = {{"Content-Type", "application/json"}, {std::string(api::kAccessKeyHeader), endpoint_.accessKey}},
        .body = std::move(calls_.front().body),
        .timeOut = kRequestTimeOut,
        .trustedCertificate = endpoint_.certificate};
    if (!session_.empty()) request.headers.emplace_back("Authorization", "Bearer " + session_);
    network_.post(request, std::bind_front(&Backend::answer, this));
}

void Backend::answer(const Result<platform::HttpsResponse>& response) {
    // The call keeps its place while it is answered: the next one must carry a session that this answer brings.
    if (!finishing_) {
        calls_.front().onBody(response ? Body(response->body)
                                       : api::refuse(api::status::kUnreadable, response.error()));
    }
    calls_.pop_front();
    if (!calls_.empty()) sendNext();
}

}  // namespace tarkon
