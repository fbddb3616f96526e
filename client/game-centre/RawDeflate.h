#pragma once
// Raw DEFLATE streams (RFC 1951: no zlib header, no checksum), the game centre's request bodies.

#include <optional>
#include <string>
#include <string_view>

namespace GameClient {

class RawDeflate {
public:
    /// `bytes` compressed as one raw DEFLATE stream.
    static std::string Compress(std::string_view bytes);
    /// The inflated bytes; nullopt for anything but one whole raw stream, or past `maxBytes`.
    static std::optional<std::string> Decompress(std::string_view stream, size_t maxBytes = size_t{64} << 20);
};

}  // namespace GameClient
