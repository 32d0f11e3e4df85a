/*
 * Codes sent by mail prove that a player controls an address, and they serve three ends: linking
 * an address to the caller's account, unlinking it, or opening an account from another device. An
 * `InsertSecureCode` request picks the account, stores a digest of a new code and returns the
 * plain code for mailing. `VerifyAccount` checks the code typed in, deletes the stored one and
 * carries out the action. For a login that action is a grant for the caller's device, which
 * `GetUser` then uses to hand out the account.
 */
#include "base/cipher.hpp"
#include "server/mailer.hpp"
#include "server/methods/methods.hpp"
#include "server/secrets.hpp"
#include "server/store/codes.hpp"

namespace tarkon::server {
namespace {

using api::SecureTyp;

constexpr store::Time kCodeSeconds = 15 * 60;
constexpr int kMostWrongTries = 5;
constexpr store::Time kMailPeriodSeconds = 60 * 60;
constexpr int kMailsPerPeriod = 6;

/// Keyed with a secret that is not in the database: a bare digest of six digits would hide nothing.
std::string digestOf(const Call& call, std::string_view userId, std::string_view code) {
    // The line breaks keep the parts apart: user "1" with code "23" and user "12" with code "3"
    // give different texts. Storing and checking both come through here, so a change to the format
    // makes the codes still pending fail.
    return cipher::sha256(fmt::format("{}\n{}\n{}", call.settings.accessKey, userId, code));
}

tl::unexpected<api::Error> refuseWithInfo(int status, const char* text) {
    return tl::unexpected(api::Error{.error = text, .status = status, .info = text});
}

tl::unexpected<api::Error> noSuchCode() {
    return refuseWithInfo(api::status::kNotFound, "No secure entry found");
}

/// The account and address that a code of this kind would act on.
Reply<store::MailOwner> targetOf(const Call& call, const api::InsertSecureCode& request,
                                 const std::optional<store::MailOwner>& owner) {
    // Linking acts on the caller's own account. The other kinds act on the account that owns the
    // address, and for a login that may be a different one from the caller's.
    if (request.secureTyp == SecureTyp::link) return store::MailOwner{call.caller.userId, request.secureMail};
    if (request.secureTyp == SecureTyp::unlink && (!owner || owner->userId != call.caller.userId)) {
        return refuse(api::status::kForbidden, "This address is not linked to your account");
    }
    if (!owner) return refuse(api::status::kNotFound, "This address is not linked to an account");
    return *owner;
}

Reply<api::VerifyAnswer> carryOut(const Call& call, const store::PendingCode& code) {
    if (code.typ == SecureTyp::link) {
        if (!store::linkMail(call.db, code.userId, code.mail)) {
            return refuseWithInfo(api::status::kRefused, "Update failed");
        }
    } else if (code.typ == SecureTyp::unlink) {
        store::unlinkMail(call.db, code.userId);
    } else {
        // The grant joins this device to the account for another 900 seconds. The answer names the
        // account, since the device needs its id for the `GetUser` request.
        store::grantLogin(call.db, call.caller.device, code.userId, call.now + kCodeSeconds);
        return api::VerifyAnswer{.typ = code.typ, .user_id = code.userId};
    }
    return api::VerifyAnswer{.typ = code.typ};
}

}  // namespace

Reply<std::optional<CodeToMail>> serve(const Call& call, const api::InsertSecureCode& request) {
    if (const auto valid = checkRecipient(request.secureMail); !valid) {
        return refuse(api::status::kBadRequest, valid.error());
    }
    const std::optional<store::MailOwner> owner = store::findMailOwner(call.db, request.secureMail);
    // This ends before a mail is counted or a code stored, and without an error.
    if (owner && request.secureTyp == SecureTyp::link) return std::nullopt;
    const Reply<store::MailOwner> target = targetOf(call, request, owner);
    if (!target) return tl::unexpected(target.error());

    const std::string& requester = call.caller.userId;
    // The window slides: with six mails counted in the last 3600 seconds the next is refused, and
    // no new code is stored.
    if (store::countMails(call.db, requester, target->mail, call.now - kMailPeriodSeconds) >= kMailsPerPeriod) {
        return refuse(api::status::kTooManyRequests, "Too many codes have been sent; try again later");
    }
    const std::string code = newVerificationCode();
    store::noteMail(call.db, requester, target->mail, call.now);
    // The code is looked up by its requester but counted and deleted by its account. In a login
    // the two can differ, so both are stored.
    store::storeCode(call.db, {.userId = target->userId,
                               .requesterId = requester,
                               .mail = target->mail,
                               .typ = request.secureTyp,
                               .digest = digestOf(call, target->userId, code),
                               .expires = call.now + kCodeSeconds});
    return CodeToMail{.recipient = target->mail, .code = code};
}

Reply<api::VerifyAnswer> serve(const Call& call, const api::VerifyAccount& request) {
    const std::optional<store::PendingCode> code = store::findCode(call.db, call.caller.userId, request.mail);
    // A missing, expired or used-up code gets the same answer as a wrong one, so a client can't
    // tell these cases apart. A code is already expired in the second that equals `expires`.
    if (!code || call.now >= code->expires || code->wrongTries >= kMostWrongTries) return noSuchCode();
    if (!isSameSecret(code->digest, digestOf(call, code->userId, request.code))) {
        store::countWrongTry(call.db, code->userId);
        return noSuchCode();
    }
    // The code goes before the action runs, so it works once even if linking then fails.
    // `carryOut` reads the copy held in `code`.
    store::deleteCode(call.db, code->userId);
    return carryOut(call, *code);
}

Reply<AccountLookUp> serve(const Call& call, const api::GetUser& request) {
    const bool granted = store::useLoginGrant(call.db, call.caller.device, request.user_id, call.now);
    // A grant opens an account other than the caller's; without one, only the caller's own id
    // passes.
    if (!granted && request.user_id != call.caller.userId) return refuse(api::status::kForbidden, kNotYourAccount);
    return AccountLookUp{.account = store::accountWithId(call.db, request.user_id).value(), .grantsPassword = granted};
}

}  // namespace tarkon::server
