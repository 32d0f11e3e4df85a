/*
 * Builds the mail that carries a verification code and either hands it to an SMTP server through
 * libcurl or writes it to a folder as a file. The whole message is composed in memory first, so
 * both ways deliver the same text. The recipient goes into the headers and the SMTP envelope as it
 * is, which is why `checkRecipient` has to pass it beforehand; sending does not check again.
 */
#include "server/mailer.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <memory>

#include <curl/curl.h>

#include "base/cipher.hpp"
#include "base/email_address.hpp"

namespace tarkon::server {
namespace {

// Bounds the whole transfer, connecting included, and so how long a caller can be blocked by a
// slow server.
constexpr long kTimeOutSeconds = 15;

// A format string for `compose`: `{picture}` and `{code}` are filled by name, so a literal brace
// added here, as in a style sheet, has to be doubled.
constexpr std::string_view kPage = R"(<!DOCTYPE html>
<html>
<head><meta charset="utf-8"><title>Account verification</title></head>
<body style="font-family: sans-serif; color: #22282e; text-align: center">
{picture}
<h1>Welcome!</h1>
<p>Please use the following code to verify your account.</p>
<p style="font-size: 40px; font-weight: bold; letter-spacing: 4px">{code}</p>
<hr>
<p style="font-size: 12px; color: #6b7278">
You recieved this email, because you wanted to sign up for the Tarkon ID. If you do not requested this email, simply ignore it.
</p>
</body>
</html>
)";

// Leaves out the characters with a meaning of their own in an address header, and also spaces,
// control characters and all bytes beyond ASCII. The '@' passes here, because `checkRecipient`
// counts it separately.
bool isPlain(char letter) {
    constexpr std::string_view kSpecial = R"x(()<>[]:;,\")x";
    return letter > ' ' && letter <= '~' && kSpecial.find(letter) == std::string_view::npos;
}

std::string currentDate() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    ::gmtime_r(&now, &parts);
    std::array<char, 64> text{};
    // The time is in UTC, which the fixed +0000 relies on. `strftime` returns the length it wrote,
    // which cuts the string to size.
    return {text.data(), std::strftime(text.data(), text.size(), "%a, %d %b %Y %H:%M:%S +0000", &parts)};
}

// Expects bare '\n' in the input; a '\r' already there would be doubled.
std::string withNetworkLineEnds(std::string_view text) {
    std::string converted;
    for (const char letter : text) {
        if (letter == '\n') converted += '\r';
        converted += letter;
    }
    return converted;
}

std::string compose(const MailSettings& mail, std::string_view recipient, std::string_view code) {
    const std::string picture =
        mail.headerPicture.empty() ? "" : fmt::format(R"(<img src="{}" alt="Tarkon">)", mail.headerPicture);
    // Without an '@', `rfind` gives `npos`, which wraps to 0 when 1 is added, so the whole sender
    // serves as the domain.
    const std::string domain = mail.sender.substr(mail.sender.rfind('@') + 1);
    const std::string headers = fmt::format(
        "Date: {}\nFrom: \"{}\" <{}>\nTo: <{}>\nMessage-ID: <{}@{}>\nSubject: Tarkon-ID-Verification\n"
        "MIME-Version: 1.0\nContent-Type: text/html; charset=utf-8\n\n",
        currentDate(), mail.senderName, mail.sender, recipient, cipher::uuid(), domain);
    // The empty line that ends the headers separates them from the page, and both parts are
    // converted together.
    return withNetworkLineEnds(headers + fmt::format(kPage, fmt::arg("picture", picture), fmt::arg("code", code)));
}

/// The files sort by age.
Result<> leaveInOutbox(const files::Path& outbox, std::string_view message) {
    std::error_code error;
    std::filesystem::create_directories(outbox, error);
    if (error) return failure("{}: {}", outbox.string(), error.message());
    const std::chrono::nanoseconds now = std::chrono::system_clock::now().time_since_epoch();
    return files::write(outbox / fmt::format("{}.eml", now.count()), message, files::Access::ownerOnly);
}

// Called by curl again and again until it returns 0, which ends the mail. With room for 400 bytes,
// a message of 1000 leaves as 400, 400, 200 and then 0.
std::size_t upload(char* buffer, std::size_t /*always 1*/, std::size_t room, void* unsent) {
    auto& rest = *static_cast<std::string_view*>(unsent);
    const std::size_t count = rest.copy(buffer, room);
    rest.remove_prefix(count);
    return count;
}

Result<> sendBySmtp(const MailSettings& mail, const std::string& recipient, std::string_view message) {
    // Curl keeps only a pointer to this list. Being declared before the transfer, it is freed
    // after it.
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(
        curl_slist_append(nullptr, fmt::format("<{}>", recipient).c_str()), curl_slist_free_all);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);

    CURLcode outcome = transfer && recipients ? CURLE_OK : CURLE_FAILED_INIT;
    // Once an option fails, the later ones are skipped and the first error is the one reported.
    // Curl copies string options, so the formatted temporaries may end with their statement.
    const auto set = [&](CURLoption option, auto value) {
        if (outcome == CURLE_OK) outcome = curl_easy_setopt(transfer.get(), option, value);
    };
    set(CURLOPT_URL, mail.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    set(CURLOPT_PROXY, "");
    set(CURLOPT_USE_SSL, long{mail.requireTls ? CURLUSESSL_ALL : CURLUSESSL_NONE});
    set(CURLOPT_TIMEOUT, kTimeOutSeconds);
    set(CURLOPT_NOSIGNAL, 1L);
    if (!mail.username.empty()) {
        set(CURLOPT_USERNAME, mail.username.c_str());
        set(CURLOPT_PASSWORD, mail.password.c_str());
    }
    set(CURLOPT_MAIL_FROM, fmt::format("<{}>", mail.sender).c_str());
    set(CURLOPT_MAIL_RCPT, recipients.get());
    set(CURLOPT_UPLOAD, 1L);
    set(CURLOPT_READFUNCTION, &upload);
    set(CURLOPT_READDATA, &message);
    // Blocks until the mail is delivered or fails. Meanwhile `upload` shortens the local view
    // `message`; the text behind it belongs to the caller and has to outlive this call.
    if (outcome == CURLE_OK) outcome = curl_easy_perform(transfer.get());
    if (outcome != CURLE_OK) return failure("{}", curl_easy_strerror(outcome));
    return {};
}

}  // namespace

Result<> checkRecipient(std::string_view address) {
    if (auto valid = validateEmail(address); !valid) return valid;
    // Exactly one '@', and not in front: "a@b@c" and "@b" are both refused.
    if (!std::ranges::all_of(address, isPlain) || std::ranges::count(address, '@') != 1 || address.starts_with('@')) {
        return failure("No valid emailadress");
    }
    return {};
}

Result<> sendVerificationMail(const DataFolder& folder, const std::string& recipient, std::string_view code) {
    const MailSettings& mail = folder.settings.mail;
    const std::string message = compose(mail, recipient, code);
    return mail.url.empty() ? leaveInOutbox(folder.outbox(), message) : sendBySmtp(mail, recipient, message);
}

}  // namespace tarkon::server
