#pragma once
// Whole-file reads and writes for the cipher file forms, over engine::Files: failures raise (the file forms
// pass the platform's errors on), and writes are atomic, so a crash never leaves half a file.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Tessel::Security {

class FileBytes {
public:
    /// std::runtime_error naming the file when it cannot be read.
    static std::vector<uint8_t> Read(const std::string& path);
    static std::string ReadText(const std::string& path);
    /// std::runtime_error naming the file when it cannot be written.
    static void Write(const std::string& path, std::span<const uint8_t> bytes);
};

}  // namespace Tessel::Security
