/*
 * Opens the envelope around every answer read through `readEnvelope`, and builds and writes the
 * errors that can stand in its place. An expired session has a form of its own, a `result` whose
 * `status` is `kSession`, and reader and writer share that word.
 */
#include "profile/api/reply.hpp"

namespace tarkon::api {
namespace {

constexpr std::string_view kSession = "Session";

bool isSessionAnswer(json::Node& result) {
    if (result.kind() != json::Kind::object) return false;
    std::string word;
    // Ordinary answers may have a `status` too, such as "load" for a match, so the word has to
    // match exactly. A status that is not text leaves `word` empty.
    result.member("status", [&word](json::Node& at) {
        if (at.kind() == json::Kind::text) at.value(word);
    });
    return word == kSession;
}

void describeError(json::Node& node, Error& error) {
    node.field("error", error.error);
    node.field("status", error.status);
    node.sparse("info", error.info);
}

}  // namespace

tl::unexpected<Error> refuse(int status, std::string_view error) {
    return tl::unexpected(Error{.error = std::string(error), .status = status});
}

tl::unexpected<Error> sessionExpired() {
    return tl::unexpected(Error{.error = std::string(kSession), .status = status::kUnauthorized, .session = true});
}

void describe(json::Node& node, Done& done) {
    node.field("rows", done.rows);
}

std::string writeError(const Error& error) {
    // The doubled braces are fmt's escape for single ones.
    if (error.session) return fmt::format(R"({{"result":{{"status":"{}"}}}})", kSession);
    return json::write([copy = error](json::Node& node) mutable { describeError(node, copy); });
}

Reply<void> readEnvelope(std::string_view body, const json::Node::Visitor& readResult) {
    Reply<void> outcome;
    const auto readBody = [&](json::Node& node) {
        if (node.has("error")) {
            // The error must be in place first, since `outcome.error()` is filled on the next
            // line.
            outcome = tl::unexpected(Error{});
            return describeError(node, outcome.error());
        }
        node.expect(node.has("result"), "result is missing");
        node.member("result", [&](json::Node& result) {
            if (isSessionAnswer(result)) {
                outcome = sessionExpired();
            } else {
                readResult(result);
            }
        });
    };
    const Result<> read =
        json::Document::parse(body).and_then([&](const json::Document& document) { return document.visit(readBody); });
    // A failed read outweighs whatever `outcome` holds by then. `readResult` may already have
    // filled part of its target.
    if (!read) return refuse(status::kUnreadable, "The server's answer cannot be read: " + read.error());
    return outcome;
}

}  // namespace tarkon::api
