/*
 * Collects files in memory and writes them out as one bundle. Add filters the names and keeps the
 * files in the order they came; Build makes the index while it sums up the offsets, then joins
 * header, index and blobs in that same order. Build changes nothing in the writer, so more files
 * can be added and built again.
 */
#include "engine/assets/BundleWriter.h"

#include "engine/assets/AssetPath.h"
#include "engine/assets/BundleFormat.h"
#include "engine/core/Log.h"

namespace engine {

bool BundleWriter::Add(const std::string& fileName, std::vector<uint8_t> bytes) {
    if (!AssetPath::IsSafe(fileName) || fileName.size() > bundle::kMaxNameBytes) {
        Debug::LogError("Bundle: refused the file name '" + fileName + "'");
        return false;
    }
    for (auto& f : files_)
        if (f.first == fileName) {
            Debug::LogError("Bundle: '" + fileName + "' is already in the bundle");
            return false;
        }
    if (files_.size() >= bundle::kMaxEntries) {
        Debug::LogError("Bundle: too many files");
        return false;
    }
    files_.emplace_back(fileName, std::move(bytes));
    return true;
}

std::vector<uint8_t> BundleWriter::Build() const {
    std::vector<uint8_t> index;
    // Counted from the start of the blob area: files of 10 and 5 bytes get offsets 0 and 10, and
    // the final 15 becomes blobBytes.
    uint64_t offset = 0;
    for (auto& [name, bytes] : files_) {
        bundle::Put(index, name.size(), 2);
        index.insert(index.end(), name.begin(), name.end());
        bundle::Put(index, offset, 8);
        bundle::Put(index, bytes.size(), 8);
        bundle::Put(index, bundle::Crc32(bytes.data(), bytes.size()), 4);
        offset += bytes.size();
    }
    // The header comes after the index loop because it holds the index's size and CRC.
    std::vector<uint8_t> out(bundle::kMagic, bundle::kMagic + 4);
    bundle::Put(out, bundle::kVersion, 4);
    bundle::Put(out, files_.size(), 4);
    bundle::Put(out, index.size(), 4);
    bundle::Put(out, bundle::Crc32(index.data(), index.size()), 4);
    bundle::Put(out, 0, 4);
    bundle::Put(out, offset, 8);
    out.insert(out.end(), index.begin(), index.end());
    for (auto& f : files_) out.insert(out.end(), f.second.begin(), f.second.end());
    return out;
}

}  // namespace engine
