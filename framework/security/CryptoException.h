#pragma once
// The errors of the cipher and digest helpers: bad keys, text that is not Base64, cipher bytes that are not
// whole blocks, bad padding, an empty plaintext, a missing key asset. Messages never hold key material.

#include <stdexcept>
#include <string>

namespace Tessel::Security {

class CryptoException : public std::runtime_error {
public:
    explicit CryptoException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Tessel::Security
