#pragma once

#include <string>
#include <string_view>

#include "base/json.hpp"
#include "base/result.hpp"

/// The protocol between game and server. A request is a record that names its `kPath` and its `Answer`; it travels as
/// the JSON body of an HTTPS POST, and the reply is {"result": answer} or {"error", "status"}.
namespace tarkon::api {

/// Every request carries the deployment's key under this header, and all but the two that open a session carry
/// "Authorization: Bearer SESSION".
inline constexpr std::string_view kAccessKeyHeader = "X-Access-Key";

namespace status {
inline constexpr int kUnreadable = 0;  ///< Made by the client: no reply, or none that could be read.
inline constexpr int kBadRequest = 400;
inline constexpr int kUnauthorized = 401;  ///< The access key or the session is wrong.
inline constexpr int kForbidden = 403;     ///< Another account was named, or the caller is blocked.
inline constexpr int kNotFound = 404;
inline constexpr int kRefused = 409;  ///< Funds, a lock or a limit stand against it.
inline constexpr int kTooManyRequests = 429;
inline constexpr int kFailed = 500;
inline constexpr int kBusy = 503;
inline constexpr int kUserExists = 600;
inline constexpr int kWrongLogin = 601;
}  // namespace status

/// The `error` for an account that has no profile yet.
inline constexpr std::string_view kNoData = "no data";

struct Error {
    std::string error;
    int status = status::kUnreadable;
    std::string info;

    /// The profile's token is no longer valid. This one travels as the result {"status": "Session"}.
    bool session = false;

    bool operator==(const Error&) const = default;
};

template <class Answer>
using Reply = tl::expected<Answer, Error>;

[[nodiscard]] tl::unexpected<Error> refuse(int status, std::string_view error);
[[nodiscard]] tl::unexpected<Error> sessionExpired();

/// The answer of a method that has nothing to tell.
struct Done {
    int rows = 1;
};

void describe(json::Node& node, Done& done);

std::string writeError(const Error& error);

template <class Answer>
std::string writeReply(const Reply<Answer>& reply) {
    return reply ? R"({"result":)" + json::dump(*reply) + '}' : writeError(reply.error());
}

/// Hands the result in a reply's body to `readResult`, or returns the error that the body holds or is.
Reply<void> readEnvelope(std::string_view body, const json::Node::Visitor& readResult);

template <class Answer>
Reply<Answer> readReply(std::string_view body) {
    Answer answer{};
    const Reply<void> outcome = readEnvelope(body, [&answer](json::Node& node) { node.value(answer); });
    if (!outcome) return tl::unexpected(outcome.error());
    return answer;
}

/// Reads or writes a record that travels as a JSON text inside the JSON. The plain form is read too.
template <class Record>
void describeAsText(json::Node& node, Record& record) {
    if (node.reading() && node.kind() != json::Kind::text) return node.value(record);
    std::string text = node.reading() ? std::string() : json::dump(record);
    node.value(text);
    if (!node.reading()) return;
    auto inner = json::parse<Record>(text);
    if (!inner) return node.fail(inner.error());
    record = std::move(*inner);
}

template <class Record>
void fieldAsText(json::Node& node, std::string_view name, Record& record) {
    node.member(name, [&record](json::Node& at) { describeAsText(at, record); });
}

}  // namespace tarkon::api
