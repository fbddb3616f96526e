/*
 * Wraps POSIX descriptors and std::filesystem so that failures come back as values: a FileResult
 * with a message, an empty optional, a reason string or false. Reads and writes go through raw
 * descriptors, which gives control over open flags, interrupted calls and syncing, while queries,
 * deletion and listing use the error_code overloads. CheckInputFile and ReadInputFile share one
 * opening step, so both refuse a file for the same reasons. The byte-vector overloads forward to
 * the text versions. The one piece of shared mutable state here is the atomic counter that names
 * temporary files.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Application.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

FileResult Ok() { return {true, {}}; }
FileResult Fail(const std::string& what, const std::string& path, const std::string& why) {
    return {false, what + " " + path + ": " + why};
}
// Reads errno when called, so it must run before any cleanup call that could overwrite it.
FileResult FailErrno(const std::string& what, const std::string& path) {
    return Fail(what, path, std::strerror(errno));
}

// Writes all of `bytes`, riding over partial writes and signals.
bool WriteFully(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A short write advances the pointer: if 4096 of 10000 bytes are taken, the next call
        // offers the remaining 5904.
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// The view borrows the vector's storage, so the vector must outlive it and stay unchanged
// meanwhile.
std::string_view AsView(const std::vector<uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::string TooLarge(uint64_t maxBytes) {
    constexpr uint64_t kMB = uint64_t{1} << 20;
    // Whole multiples of 1048576 are given in MB: 67108864 gives "larger than 64 MB", while 1500
    // gives "larger than 1500 bytes".
    return "larger than " + (maxBytes % kMB == 0 ? std::to_string(maxBytes / kMB) + " MB"
                                                 : std::to_string(maxBytes) + " bytes");
}

// Opens `path` for reading when it is a regular file of at most `maxBytes`: the descriptor, or -1 with `why`.
// O_NONBLOCK keeps the open of a FIFO from waiting for a writer; it changes nothing for a regular file.
int OpenInputFile(const std::string& path, uint64_t maxBytes, std::string& why) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        why = errno == ENOENT ? "does not exist" : std::strerror(errno);
        return -1;
    }
    struct stat st {};
    // Type and size are asked of the open descriptor, not the path, so they describe the very file
    // the caller will read even if the path is replaced in between.
    if (::fstat(fd, &st) != 0) {
        why = std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        why = "not a regular file";
    } else if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        why = TooLarge(maxBytes);
    } else {
        return fd;
    }
    ::close(fd);
    return -1;
}

}  // namespace

const std::string& Files::dataPath() { return Application::persistentDataPath(); }
const std::string& Files::streamingAssetsPath() { return Application::streamingAssetsPath(); }

std::string Files::Combine(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    if (name.empty()) return dir;
    // With one separator on each side, one is dropped: "saves/" and "/a" give "saves/a". A leading
    // slash in `name` does not make the result absolute, unlike joining with fs::path.
    bool dirSep = dir.back() == '/', nameSep = name.front() == '/';
    if (dirSep && nameSep) return dir + name.substr(1);
    if (dirSep || nameSep) return dir + name;
    return dir + "/" + name;
}

bool Files::Exists(const std::string& path) {
    // With an error_code the query does not throw on a file system error; it answers false.
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::IsFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool Files::IsDirectory(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::optional<std::vector<uint8_t>> Files::ReadAllBytes(const std::string& path) {
    auto text = ReadAllText(path);
    if (!text) return std::nullopt;
    return std::vector<uint8_t>(text->begin(), text->end());
}

std::optional<std::string> Files::ReadAllText(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string out;
    // The size is just a capacity hint. The loop below reads until end of file, so a file that
    // changes length after fstat does not break it.
    out.reserve(static_cast<size_t>(st.st_size));
    char buf[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

std::string Files::CheckInputFile(const std::string& path, uint64_t maxBytes) {
    std::string why;
    int fd = OpenInputFile(path, maxBytes, why);
    // A descriptor means the file passed and `why` is still empty, so returning `why` serves both
    // outcomes.
    if (fd >= 0) ::close(fd);
    return why;
}

std::optional<std::string> Files::ReadInputFile(const std::string& path, std::string* error,
                                                uint64_t maxBytes) {
    std::string why;
    int fd = OpenInputFile(path, maxBytes, why);
    std::string out;
    // A failed open leaves fd negative with `why` set, so the loop is skipped and the error branch
    // below reports it.
    while (fd >= 0) {
        char buf[64 * 1024];
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) why = std::strerror(errno);
        // The size check at opening cannot see later growth, so the limit is tested again before
        // each append. With a limit of 100 and 90 bytes held, a read of 20 is refused and `out`
        // stays at 90.
        if (n > 0 && out.size() + static_cast<size_t>(n) > maxBytes) why = TooLarge(maxBytes);
        // End of file and failure both leave here; an empty `why` is what marks success
        // afterwards.
        if (n <= 0 || !why.empty()) break;
        out.append(buf, static_cast<size_t>(n));
    }
    if (fd >= 0) ::close(fd);
    if (!why.empty()) {
        if (error) *error = why;
        return std::nullopt;
    }
    return out;
}

FileResult Files::WriteAllBytes(const std::string& path, std::string_view bytes) {
    // O_TRUNC empties an existing file at once, so a later failure leaves it short;
    // WriteFileAtomic avoids that.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return FailErrno("cannot open", path);
    bool written = WriteFully(fd, bytes);
    // Saved because close may change errno; when both calls fail, the write's reason is the one
    // reported.
    int writeErrno = errno;
    if (::close(fd) != 0 && written) return FailErrno("cannot write", path);
    if (!written) return Fail("cannot write", path, std::strerror(writeErrno));
    return Ok();
}

FileResult Files::WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    return WriteAllBytes(path, AsView(bytes));
}

FileResult Files::WriteFileAtomic(const std::string& path, std::string_view bytes) {
    static std::atomic<uint64_t> counter{0};
    fs::path target(path);
    // Catches an empty path and one ending in a slash, such as "saves/", before a temporary name
    // is built from it.
    if (target.filename().empty()) return Fail("cannot write", path, "not a file name");
    fs::path dir = target.parent_path();
    // Same directory, so the rename never crosses file systems; a unique name per process and call.
    std::string temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    // O_EXCL makes the open fail if the name is taken, so an existing file is never truncated or
    // shared as the temporary.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return FailErrno("cannot create", temp);
    // The data is synced before the rename; otherwise a crash could leave the new name pointing at
    // content that never reached the disk.
    if (!WriteFully(fd, bytes) || ::fsync(fd) != 0) {
        // The message is built before close and unlink, which may overwrite errno.
        FileResult r = FailErrno("cannot write", temp);
        ::close(fd);
        ::unlink(temp.c_str());
        return r;
    }
    if (::close(fd) != 0) {
        FileResult r = FailErrno("cannot write", temp);
        ::unlink(temp.c_str());
        return r;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        FileResult r = FailErrno("cannot replace", path);
        ::unlink(temp.c_str());
        return r;
    }
    // The rename itself must reach the disk too.
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return Ok();
}

FileResult Files::WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes) {
    return WriteFileAtomic(path, AsView(bytes));
}

FileResult Files::Delete(const std::string& path) {
    std::error_code ec;
    // symlink_status does not follow links, so a link is deleted itself and its target stays, even
    // when that target is a directory or is missing.
    auto status = fs::symlink_status(path, ec);
    if (ec || !fs::exists(status)) return Ok();
    if (fs::is_directory(status)) return Fail("cannot delete", path, "is a directory");
    // remove returns false without an error when the file vanished after the check above, which
    // still counts as deleted.
    if (!fs::remove(path, ec) && ec) return Fail("cannot delete", path, ec.message());
    return Ok();
}

FileResult Files::DeleteDirectory(const std::string& path, bool recursive) {
    std::error_code ec;
    auto status = fs::symlink_status(path, ec);
    if (ec || !fs::exists(status)) return Ok();
    // A link to a directory is refused here too, since the link itself is what was examined.
    if (!fs::is_directory(status)) return Fail("cannot delete", path, "not a directory");
    if (recursive)
        fs::remove_all(path, ec);
    else
        fs::remove(path, ec);
    // Without `recursive`, a directory that still has entries ends up here, because remove takes
    // only an empty one.
    if (ec) return Fail("cannot delete", path, ec.message());
    return Ok();
}

FileResult Files::CreateDirectories(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) return Fail("cannot create", path, ec.message());
    // An existing directory is a success, so the final state is checked rather than whether
    // anything was created.
    if (!fs::is_directory(path, ec)) return Fail("cannot create", path, "a file is in the way");
    return Ok();
}

std::vector<DirectoryEntry> Files::List(const std::string& path) {
    std::vector<DirectoryEntry> out;
    std::error_code ec;
    fs::directory_iterator it(path, ec), end;
    // A path that cannot be opened sets ec and yields an empty list. increment(ec) is used because
    // ++ would throw on failure.
    for (; !ec && it != end; it.increment(ec)) {
        DirectoryEntry e;
        e.name = it->path().filename().string();
        // Kept apart from ec so that one entry that cannot be examined does not end the listing; a
        // dangling link, for example, is listed as a non-directory of size 0.
        std::error_code statEc;
        e.isDirectory = it->is_directory(statEc);
        if (!e.isDirectory) {
            auto size = it->file_size(statEc);
            e.size = statEc ? 0 : size;
        }
        out.push_back(std::move(e));
    }
    // Directory iteration has no specified order, so sorting makes the result repeatable. The
    // comparison is by bytes, not locale: "B" comes before "a".
    std::sort(out.begin(), out.end(), [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
    return out;
}

}  // namespace engine
