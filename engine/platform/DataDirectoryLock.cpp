#include "engine/platform/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

std::unique_ptr<DataDirectoryLock> DataDirectoryLock::Acquire(const std::string& dir, Status* status,
                                                              std::string* error) {
    const std::string path = (std::filesystem::path(dir) / kFileName).string();
    // Close-on-exec: a program the game starts must not keep the directory held after the game is gone.
    int fd = -1;
    do {
        fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (error) *error = path + ": " + std::strerror(errno);
        *status = Status::Failed;
        return nullptr;
    }
    // flock, not fcntl: its lock belongs to this open file, so a second lock of the same directory within one
    // process is refused too, and closing another descriptor of the file does not drop it.
    int rc = -1;
    do {
        rc = flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        int why = errno;
        close(fd);
        if (why == EWOULDBLOCK) {
            *status = Status::InUse;
        } else {
            if (error) *error = path + ": " + std::strerror(why);
            *status = Status::Failed;
        }
        return nullptr;
    }
    *status = Status::Held;
    return std::unique_ptr<DataDirectoryLock>(new DataDirectoryLock(fd));
}

DataDirectoryLock::~DataDirectoryLock() {
    if (fd_ >= 0) close(fd_);  // closing the only descriptor lets go of the lock
}

}  // namespace engine
