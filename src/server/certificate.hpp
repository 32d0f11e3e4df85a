#pragma once

#include <string>

#include "base/result.hpp"

namespace tarkon::server {

struct Certificate {
    std::string certificatePem;
    std::string keyPem;
};

/// A fresh P-256 key and a self-signed certificate for 127.0.0.1 and localhost.
Result<Certificate> makeLoopbackCertificate();

}  // namespace tarkon::server
