#pragma once
// The bundle container, version 1. All numbers little-endian.
//
//   header (32 bytes)
//     0  "TSBN"                magic
//     4  u32 version           1
//     8  u32 entryCount
//     12 u32 indexBytes        size of the index that follows the header
//     16 u32 indexCrc          CRC-32 of the index
//     20 u32 reserved          0
//     24 u64 blobBytes         size of the blob area that follows the index
//   index: entryCount times
//     u16 nameBytes, name      file name as stored ("Prefabs/Board.prefab.json"), a safe resource path
//     u64 offset, u64 size     the entry's bytes inside the blob area
//     u32 crc                  CRC-32 of those bytes
//   blob area
//
// The file is exactly header + index + blobs long. A reader checks every length, offset and checksum before
// it trusts anything, so a damaged file is refused whole. Internal to engine/assets.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::bundle {

inline constexpr char kMagic[4] = {'T', 'S', 'B', 'N'};
inline constexpr uint32_t kVersion = 1;
inline constexpr size_t kHeaderBytes = 32;
inline constexpr size_t kMaxNameBytes = 1024;
inline constexpr uint32_t kMaxEntries = 1u << 20;

inline uint32_t Crc32(const uint8_t* data, size_t n) {
    static const auto table = [] {
        std::vector<uint32_t> t(256);
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

inline void Put(std::vector<uint8_t>& out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

inline uint64_t Get(const uint8_t* p, int bytes) {
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= uint64_t{p[i]} << (8 * i);
    return v;
}

}  // namespace engine::bundle
