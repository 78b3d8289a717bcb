/*
 * Builds a P-256 key and a self-signed certificate with OpenSSL and writes the certificate,
 * without the key, as PEM. The fields and extensions are set before signing because the signature
 * covers them. The object owns both raw pointers until its destructor frees them.
 */
#include "tls_identity.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace platform_test {

namespace {

void addExtension(X509* certificate, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // Issuer and subject are the same certificate because it signs itself.
    X509V3_set_ctx(&ctx, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    // X509_add_ext stores a copy, so the extension is freed on both paths; freeing null does
    // nothing.
    if (!extension || !X509_add_ext(certificate, extension, -1)) {
        X509_EXTENSION_free(extension);
        throw std::runtime_error(std::string("cannot add certificate extension ") + value);
    }
    X509_EXTENSION_free(extension);
}

}  // namespace

TlsIdentity::TlsIdentity(std::filesystem::path certificateFile) : file_(std::move(certificateFile)) {
    try {
        key_ = EVP_EC_gen("P-256");
        certificate_ = X509_new();
        if (!key_ || !certificate_) throw std::runtime_error("cannot make a key and a certificate");
        // The version field counts from zero: 2 means X.509 v3, which extensions require.
        X509_set_version(certificate_, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate_), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate_), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate_), 24 * 3600);
        X509_set_pubkey(certificate_, key_);
        X509_NAME* name = X509_get_subject_name(certificate_);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(certificate_, name);
        // The client checks the address against the subject alternative name.
        addExtension(certificate_, NID_subject_alt_name, "IP:127.0.0.1");
        addExtension(certificate_, NID_basic_constraints, "critical,CA:TRUE");
        if (!X509_sign(certificate_, key_, EVP_sha256())) throw std::runtime_error("cannot sign the certificate");

        std::FILE* out = std::fopen(file_.c_str(), "wb");
        if (!out) throw std::runtime_error("cannot write " + file_.string());
        bool written = PEM_write_X509(out, certificate_) == 1;
        // fclose stands first so that it runs even after a failed write, and its own flush error
        // counts too.
        written = std::fclose(out) == 0 && written;
        if (!written) throw std::runtime_error("cannot write " + file_.string());
    } catch (...) {
        // The destructor does not run when a constructor throws, so cleanup happens here; pointers
        // still null are harmless.
        X509_free(certificate_);
        EVP_PKEY_free(key_);
        throw;
    }
}

TlsIdentity::~TlsIdentity() {
    X509_free(certificate_);
    EVP_PKEY_free(key_);
}

}  // namespace platform_test
