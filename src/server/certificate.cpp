/*
 * Makes a private key and a self-signed certificate for it in memory, and returns both as PEM
 * text. The certificate is filled step by step and signed at the end. The helpers report a failure
 * as false or as an empty text, which the last function turns into an error, so a caller gets a
 * full pair or none.
 */
#include "server/certificate.hpp"

#include <memory>

#include <openssl/bn.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace tarkon::server {
namespace {

// With the top one of 127 bits set, the serial is never zero, and its sign bit stays clear in 16
// bytes.
constexpr int kSerialBits = 127;
/// Valid well before today, so that a clock that is set back does not lock the player out of the game.
constexpr int kValidDaysBefore = 10 * 365;
constexpr int kValidDaysAfter = 50 * 365;

// The freeing function is part of the type, so each way out of a function frees the object, and a
// null pointer is skipped.
template <class Object, auto Free>
using Owned = std::unique_ptr<Object, std::integral_constant<decltype(Free), Free>>;

bool setRandomSerial(X509* certificate) {
    const Owned<BIGNUM, BN_free> serial(BN_new());
    return serial && BN_rand(serial.get(), kSerialBits, BN_RAND_TOP_ONE, BN_RAND_BOTTOM_ANY) == 1 &&
           BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(certificate)) != nullptr;
}

// Null as the last argument counts from the present: 3650 days back and 18250 ahead.
bool setValidity(X509* certificate) {
    return X509_time_adj_ex(X509_getm_notBefore(certificate), -kValidDaysBefore, 0, nullptr) != nullptr &&
           X509_time_adj_ex(X509_getm_notAfter(certificate), kValidDaysAfter, 0, nullptr) != nullptr;
}

// Issuer and subject are the same name, as the certificate signs itself.
bool setNames(X509* certificate) {
    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* text = reinterpret_cast<const unsigned char*>("Tarkon server");
    return X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, text, -1, -1, 0) == 1 &&
           X509_set_issuer_name(certificate, name) == 1;
}

// The certificate stands in the context as issuer and subject alike. X509_add_ext appends a copy,
// so the extension made here is still freed here.
bool addExtension(X509* certificate, int kind, const char* value) {
    X509V3_CTX context{};
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(X509V3_EXT_conf_nid(nullptr, &context, kind, value));
    return extension && X509_add_ext(certificate, extension.get(), -1) == 1;
}

// The order matters: the key identifier is a hash of the public key, which must be set before it,
// and the signature covers all the fields, so it comes last. X509_sign returns the signature's
// length, hence the test for more than 0.
bool fillAndSign(X509* certificate, EVP_PKEY* key) {
    return X509_set_version(certificate, X509_VERSION_3) == 1 && setRandomSerial(certificate) &&
           setValidity(certificate) && setNames(certificate) && X509_set_pubkey(certificate, key) == 1 &&
           addExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost") &&
           addExtension(certificate, NID_ext_key_usage, "serverAuth") &&
           addExtension(certificate, NID_subject_key_identifier, "hash") &&
           X509_sign(certificate, key, EVP_sha256()) > 0;
}

/// What `write` puts out; empty when it fails.
template <class Write>
std::string pem(Write write) {
    const Owned<BIO, BIO_free> memory(BIO_new(BIO_s_mem()));
    if (!memory || write(memory.get()) != 1) return {};
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &bytes);
    // The bytes belong to the BIO, so they are copied before it is freed.
    return {bytes, static_cast<std::size_t>(size)};
}

}  // namespace

Result<Certificate> makeLoopbackCertificate() {
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    const Owned<X509, X509_free> certificate(X509_new());
    if (!key || !certificate || !fillAndSign(certificate.get(), key.get())) return failure("cannot make a certificate");

    Certificate made{.certificatePem = pem([&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); }),
                     .keyPem = pem([&](BIO* out) {
                         // Without a cipher and a pass phrase the key is written unencrypted, so
                         // whoever stores it has to restrict access.
                         return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
                     })};
    if (made.certificatePem.empty() || made.keyPem.empty()) return failure("cannot encode the certificate");
    return made;
}

}  // namespace tarkon::server
