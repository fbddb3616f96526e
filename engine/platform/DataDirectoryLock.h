#pragma once
// One game per data directory: an advisory lock on a file in it, held for the life of the object. Two games
// on one directory would each write their progress back whole from memory and lose the other's, so the
// second one must stop before it reads or writes anything. The kernel lets go of the lock when the process
// ends, however it ends, so a killed game never leaves its directory held.

#include <memory>
#include <string>

namespace engine {

class DataDirectoryLock {
public:
    /// The lock file inside the data directory; it holds nothing and is never saved data.
    static constexpr const char* kFileName = "tessel-match.lock";

    enum class Status { Held, InUse, Failed };

    /// Takes the lock of `dir` (which must exist) without waiting. Held: the returned lock keeps it until
    /// destroyed. InUse: another game holds it. Failed: `error` says why the lock file could not be used.
    static std::unique_ptr<DataDirectoryLock> Acquire(const std::string& dir, Status* status,
                                                      std::string* error = nullptr);

    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

private:
    explicit DataDirectoryLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace engine
