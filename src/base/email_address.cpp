/*
 * Checks an email address by a fixed chain of rules over two views of it, the parts before and
 * after the last "@". The first broken rule decides the message, so moving a check changes which
 * message an address with several faults gets.
 */
#include "base/email_address.hpp"

#include <algorithm>

namespace tarkon {
namespace {

constexpr std::size_t kLongestLocalPart = 64;
constexpr std::size_t kLongestDomain = 253;
/// The "@" must stand before this position, counted from 0.
constexpr std::size_t kLatestAtSign = 63;
constexpr std::size_t kNowhere = std::string_view::npos;

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Splits at the last dot: "mail.example.org" has "e" before it and the suffix "org", and passes.
// ".org" fails for want of a name, "example.o" for its suffix of one letter.
bool endsInNameAndSuffix(std::string_view domain) {
    const std::size_t dot = domain.rfind('.');
    if (dot == kNowhere || dot == 0) return false;
    const char last = domain[dot - 1];
    const bool hasName = isLetter(last) || (last >= '0' && last <= '9') || last == '-' || last == '_';
    const std::string_view suffix = domain.substr(dot + 1);
    return hasName && suffix.size() >= 2 && std::ranges::all_of(suffix, isLetter);
}

}  // namespace

Result<> validateEmail(std::string_view mail) {
    const std::size_t at = mail.rfind('@');
    // Without an "@", `at` is npos and both parts are the whole text, so "example.org" passes the
    // length and domain rules and fails only at the later test for a missing "@".
    const std::string_view local = mail.substr(0, at);
    const std::string_view domain = at == kNowhere ? mail : mail.substr(at + 1);

    if (mail.empty()) return failure("no valid email given");
    if (domain.empty()) return failure("Domain is invalid, please share a proper email adress");
    if (local.size() > kLongestLocalPart) return failure("Local name must be less than 64 characters");
    if (domain.size() > kLongestDomain) return failure("Domain must be less than 253 characters");
    if (!endsInNameAndSuffix(domain)) return failure("No valid emailadress");
    if (at != kNowhere && at >= kLatestAtSign) return failure("Invalid @ symbol usage");
    // The search starts at 1, so a quote may stand only as the first character.
    if (local.find('"', 1) != kNowhere) return failure("Invalid usage of quotes");
    if (local.find('@') != kNowhere && !local.starts_with('"')) return failure("Invalid @ symbol usage in local part");
    if (domain.find("..") != kNowhere) return failure("Too many periods in domain");
    if (local.find("..") != kNowhere) return failure("Too many periods in local part");
    if (at == kNowhere) return failure("No valid emailadress");
    if (domain.starts_with('.')) return failure("First character in domainPart is a dot");
    return {};
}

}  // namespace tarkon
