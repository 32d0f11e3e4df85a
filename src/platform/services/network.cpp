/*
 * Carries requests from the event thread to a worker thread that drives libcurl, and brings the
 * answers back. A request is fully set up on the event thread, its handler is filed under an id,
 * and the transfer moves through one locked queue to the worker. The outcome returns with that id
 * through a second queue, and `poll` matches it to the handler. Handlers therefore run on the
 * event thread alone, and the map of them needs no lock.
 */
#include "platform/services/network.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>

#include <curl/curl.h>

namespace tarkon::platform {
namespace {

using Clock = std::chrono::steady_clock;

// 32 MiB; a body that would grow beyond this makes its transfer fail.
constexpr std::size_t kLargestResponse = 32 << 20;
constexpr const char* kLoopback = "localhost,127.0.0.0/8,::1";

struct Release {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

/// The hosts that the player's environment exempts from its proxy, and loopback.
std::string hostsWithoutProxy() {
    // The lower-case name wins, and an empty value counts as unset. A lone "*" is returned
    // unchanged, because libcurl takes it for all hosts only when it stands by itself.
    for (const char* name : {"no_proxy", "NO_PROXY"}) {
        const char* hosts = std::getenv(name);
        if (hosts == nullptr || *hosts == '\0') continue;
        return std::string_view(hosts) == "*" ? hosts : fmt::format("{},{}", kLoopback, hosts);
    }
    return kLoopback;
}

/// One request or probe. The library points into it, so it never moves.
class Transfer {
public:
    // A time-out of 0.5 would be cut to 0, which libcurl takes for no limit, hence the minimum of
    // 1 ms.
    Transfer(int id, const std::string& url, Millis timeOut) : id_(id) {
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeOut)));
        set(CURLOPT_ERRORBUFFER, error_.data());
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // never wait for a name lookup that hangs
    }

    // The size is set before the body, because libcurl uses it to know how much to copy; a body
    // may thus contain zero bytes. As the body is copied, `request` need not outlive this call.
    void setUpPost(const HttpsRequest& request) {
        set(CURLOPT_PROTOCOLS_STR, "https");
        set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        set(CURLOPT_COPYPOSTFIELDS, request.body.data());
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        // A header without a value tells libcurl to leave it out. Otherwise a large body could be
        // held back while the server is asked whether to go on.
        addHeader("Expect:");
        for (const auto& [name, value] : request.headers) addHeader(fmt::format("{}: {}", name, value));
        set(CURLOPT_HTTPHEADER, headers_.get());
        if (!request.trustedCertificate.empty()) trustOnly(request.trustedCertificate);
    }

    // A fresh connection and no proxy make the result speak for the host itself, not for a pooled
    // connection or a proxy that answered.
    void setUpProbe() {
        set(CURLOPT_CONNECT_ONLY, 1L);
        set(CURLOPT_FRESH_CONNECT, 1L);
        set(CURLOPT_PROXY, "");
    }

    // Moves the body out, so it is to be called once. A status such as 404 is still a success
    // here; only a failed transfer gives a failure.
    [[nodiscard]] Result<HttpsResponse> outcome(CURLcode code) {
        if (code != CURLE_OK) return failure("{}", error_[0] != '\0' ? error_.data() : curl_easy_strerror(code));
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        return HttpsResponse{static_cast<int>(status), std::move(received_)};
    }

    [[nodiscard]] int id() const { return id_; }
    [[nodiscard]] CURL* handle() const { return handle_.get(); }

    /// A transfer that could not be set up as asked must not run: it might trust or send too much.
    [[nodiscard]] CURLcode fault() const { return fault_; }

private:
    // The first fault sticks and later options are skipped, so callers can set a whole series and
    // look at `fault` once.
    template <class Value>
    void set(CURLoption option, Value value) {
        if (fault_ == CURLE_OK) fault_ = curl_easy_setopt(handle(), option, value);
    }

    void addHeader(const std::string& line) {
        // A line break would let a value start a header of its own, so it spoils the whole
        // transfer.
        if (line.find_first_of("\r\n") != std::string::npos) fault_ = CURLE_BAD_FUNCTION_ARGUMENT;
        headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    }

    // The blob is copied by libcurl, so the certificate may end with this call. Clearing the file
    // and folder settings drops the default authorities, which would otherwise be trusted as well.
    void trustOnly(std::string certificate) {
        curl_blob blob{certificate.data(), certificate.size(), CURL_BLOB_COPY};
        set(CURLOPT_CAINFO_BLOB, &blob);
        set(CURLOPT_CAINFO, nullptr);
        set(CURLOPT_CAPATH, nullptr);
    }

    static std::size_t receive(char* bytes, std::size_t /*always 1*/, std::size_t count, void* transfer) {
        std::string& received = static_cast<Transfer*>(transfer)->received_;
        // Checked before appending, so the limit is never exceeded; this return value makes
        // libcurl abort the transfer.
        if (received.size() + count > kLargestResponse) return CURL_WRITEFUNC_ERROR;
        received.append(bytes, count);
        return count;
    }

    int id_;
    CURLcode fault_ = CURLE_OK;
    std::string received_;
    std::array<char, CURL_ERROR_SIZE> error_{};
    std::unique_ptr<curl_slist, Release> headers_;
    // Declared last and so destroyed first, while the header list and the error buffer that it
    // points to still exist.
    std::unique_ptr<CURL, Release> handle_{curl_easy_init()};
};

}  // namespace

/// The thread that runs the transfers, and the two queues that lead to it and back.
class Network::Worker {
public:
    struct Answer {
        int id;
        Result<HttpsResponse> outcome;
    };

    explicit Worker(std::function<void()> wake) : wake_(std::move(wake)) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
    }

    // The thread may be asleep without a near limit, so it must be woken after the stop request.
    // Only after the join may this thread touch `running_`, and the handles must leave `multi_`
    // before either is freed.
    ~Worker() {
        thread_.request_stop();
        curl_multi_wakeup(multi_);
        thread_.join();
        for (const auto& [handle, transfer] : running_) curl_multi_remove_handle(multi_, handle);
        curl_multi_cleanup(multi_);
    }

    void submit(std::unique_ptr<Transfer> transfer) {
        const std::lock_guard lock(mutex_);
        submitted_.push_back(std::move(transfer));
        curl_multi_wakeup(multi_);
    }

    // Hands out one answer and drops the lock, so a handler is free to submit more.
    std::optional<Answer> takeAnswer() {
        const std::lock_guard lock(mutex_);
        if (answers_.empty()) return std::nullopt;
        std::optional answer(std::move(answers_.front()));
        answers_.pop_front();
        return answer;
    }

    bool awaitAnswer(Clock::time_point deadline) {
        std::unique_lock lock(mutex_);
        return answered_.wait_until(lock, deadline, [this] { return !answers_.empty(); });
    }

private:
    void run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            startSubmitted();
            int count = 0;
            curl_multi_perform(multi_, &count);
            answerFinished();
            // Sleeps until there is traffic, a libcurl timer is due or a wakeup comes. A wakeup
            // sent before the sleep began ends it at once, so a submission made during this round
            // is not missed.
            curl_multi_poll(multi_, nullptr, 0, std::numeric_limits<int>::max(), nullptr);
        }
    }

    void startSubmitted() {
        std::unique_lock lock(mutex_);
        auto transfers = std::exchange(submitted_, {});
        // Must be released before the loop, because `answer` locks the same mutex.
        lock.unlock();
        for (auto& transfer : transfers) {
            CURL* handle = transfer->handle();
            if (transfer->fault() != CURLE_OK) {
                answer(*transfer, transfer->fault());
            } else if (curl_multi_add_handle(multi_, handle) != CURLM_OK) {
                answer(*transfer, CURLE_FAILED_INIT);
            } else {
                running_[handle] = std::move(transfer);
            }
        }
    }

    void answerFinished() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            const auto finished = running_.extract(message->easy_handle);
            // The result is read before the handle is removed, since removal invalidates the
            // message. `finished` keeps the transfer alive until after that.
            answer(*finished.mapped(), message->data.result);
            curl_multi_remove_handle(multi_, finished.key());
        }
    }

    void answer(Transfer& transfer, CURLcode code) {
        std::unique_lock lock(mutex_);
        answers_.push_back({transfer.id(), transfer.outcome(code)});
        // Released first, so that the woken thread does not run straight into the lock.
        lock.unlock();
        answered_.notify_one();
        if (wake_) wake_();
    }

    std::function<void()> wake_;
    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> running_;

    std::mutex mutex_;  ///< Guards the two queues.
    std::vector<std::unique_ptr<Transfer>> submitted_;
    std::deque<Answer> answers_;
    std::condition_variable answered_;

    std::jthread thread_;
};

Network::Network(std::function<void()> wake) : worker_(std::make_unique<Worker>(std::move(wake))) {}

// Defined here because `Worker` is incomplete in the header.
Network::~Network() = default;

void Network::post(const HttpsRequest& request, std::function<void(Result<HttpsResponse>)> onAnswer) {
    auto transfer = std::make_unique<Transfer>(++lastId_, request.url, request.timeOut);
    transfer->setUpPost(request);
    // Filed even when the handler is empty, since `idle` and `drain` count these entries.
    handlers_[lastId_] = std::move(onAnswer);
    worker_->submit(std::move(transfer));
}

void Network::probe(const std::string& host, int port, Millis timeOut, std::function<void(bool)> onAnswer) {
    // Nothing is sent: the scheme only keeps the library from starting a handshake.
    const bool bareIPv6 = host.find(':') != std::string::npos && !host.starts_with('[');
    const std::string url = fmt::format("http://{}:{}", bareIPv6 ? '[' + host + ']' : host, port);
    auto transfer = std::make_unique<Transfer>(++lastId_, url, timeOut);
    transfer->setUpProbe();
    handlers_[lastId_] = [onAnswer = std::move(onAnswer)](const Result<HttpsResponse>& outcome) {
        if (onAnswer) onAnswer(outcome.has_value());
    };
    worker_->submit(std::move(transfer));
}

void Network::poll() {
    while (auto answer = worker_->takeAnswer()) {
        // Taken out of the map before it runs, so the handler can add requests and finds its own
        // no longer outstanding.
        const auto handler = handlers_.extract(answer->id);
        if (handler.mapped()) handler.mapped()(std::move(answer->outcome));
    }
}

// Requests that handlers add are waited for too, within the same deadline. Even a limit of 0
// delivers answers that have already arrived; whatever is left stays for a later `poll`.
bool Network::drain(Millis limit) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(static_cast<long>(limit));
    while (!idle() && worker_->awaitAnswer(deadline)) poll();
    return idle();
}

}  // namespace tarkon::platform
