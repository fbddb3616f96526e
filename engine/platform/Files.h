#pragma once
// Files of the game: the data and streaming-assets directories and the file calls the game uses. Every file
// the game rewrites goes through WriteFileAtomic, so a crash leaves either the old or the new content, never
// a torn file. Safe from any thread; paths are the caller's (outside input must be checked before it
// becomes one).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Outcome of a file call that can fail for reasons outside the game (disk full, no permission).
struct FileResult {
    bool ok = false;
    std::string error;  // empty when ok
    explicit operator bool() const { return ok; }
};

struct DirectoryEntry {
    std::string name;  // file name only
    bool isDirectory = false;
    uint64_t size = 0;  // bytes; 0 for directories
};

class Files {
public:
    /// The data directory (Application::persistentDataPath) and the streaming assets.
    static const std::string& dataPath();
    static const std::string& streamingAssetsPath();
    /// `dir` joined with `name` by one separator.
    static std::string Combine(const std::string& dir, const std::string& name);

    static bool Exists(const std::string& path);
    static bool IsFile(const std::string& path);
    static bool IsDirectory(const std::string& path);

    /// The whole file; nullopt when it is missing or cannot be read.
    static std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& path);
    static std::optional<std::string> ReadAllText(const std::string& path);

    /// Largest file that outside input (a command line, a tool's argument) may name.
    static constexpr uint64_t kMaxInputFileBytes = uint64_t{64} << 20;
    /// Why the file at `path` cannot serve as such input: empty when it is a regular file of at most
    /// `maxBytes`; else "not a regular file" (a directory, a device, a FIFO), "larger than 64 MB", "does not
    /// exist" or the system's reason. Never blocks: a FIFO without a writer is refused at once.
    static std::string CheckInputFile(const std::string& path, uint64_t maxBytes = kMaxInputFileBytes);
    /// The whole of a file that passes CheckInputFile, read no further than `maxBytes` (one that grew past
    /// it is refused); nullopt with `error` set as CheckInputFile says.
    static std::optional<std::string> ReadInputFile(const std::string& path, std::string* error,
                                                    uint64_t maxBytes = kMaxInputFileBytes);

    /// Replaces the file in place (truncate and write). The directory must exist.
    static FileResult WriteAllBytes(const std::string& path, std::string_view bytes);
    static FileResult WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes);
    /// Writes a temporary file in the same directory, syncs it, renames it over `path` and syncs the
    /// directory. The directory must exist. On failure the old file is untouched and no temporary is left.
    static FileResult WriteFileAtomic(const std::string& path, std::string_view bytes);
    static FileResult WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes);

    /// Deletes a file; fine when it was not there. A directory is refused (DeleteDirectory).
    static FileResult Delete(const std::string& path);
    /// Deletes a directory; `recursive` takes its content too. Fine when it was not there.
    static FileResult DeleteDirectory(const std::string& path, bool recursive);
    /// Makes the directory and its missing parents.
    static FileResult CreateDirectories(const std::string& path);
    /// The entries directly inside `path`, sorted by name; empty when it is missing or not a directory.
    static std::vector<DirectoryEntry> List(const std::string& path);
};

}  // namespace engine
