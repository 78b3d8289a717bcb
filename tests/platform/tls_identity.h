// TlsIdentity: a throw-away key and self-signed certificate for 127.0.0.1,
// made when the test runs. The certificate is written as a PEM file that a
// client is told to trust (CurlHttpsClientOptions::caBundle); the server
// side hands the key and certificate to its TLS context.
//
//   platform_test::TempDir dir;
//   platform_test::TlsIdentity identity(dir / "ca.pem");
//   platform_test::LoopbackHttpServer server(reply, identity);
#pragma once
#include <filesystem>
#include <memory>

typedef struct evp_pkey_st EVP_PKEY;
typedef struct x509_st X509;

namespace platform_test {

class TlsIdentity {
public:
    // Throws std::runtime_error when the key, the certificate or the file cannot be made.
    explicit TlsIdentity(std::filesystem::path certificateFile);
    ~TlsIdentity();
    TlsIdentity(const TlsIdentity&) = delete;
    TlsIdentity& operator=(const TlsIdentity&) = delete;

    const std::filesystem::path& certificateFile() const { return file_; }
    EVP_PKEY* key() const { return key_; }
    X509* certificate() const { return certificate_; }

private:
    std::filesystem::path file_;
    EVP_PKEY* key_ = nullptr;
    X509* certificate_ = nullptr;
};

}  // namespace platform_test
