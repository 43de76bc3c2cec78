/*
 * Stands in for the library's file calls, asks the hooks in `lumarith::faults` and otherwise hands
 * the work to the kernel. Some hooks are asked before the system acts and prevent the call; others
 * are asked afterwards and can turn a finished call into a failure. Asking a hook overwrites
 * errno, so the later ones need the real call's errno saved first and put back.
 */
#include "support/system_faults.h"

#include <cerrno>
#include <cstdarg>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

/// -1 with errno set where the hook gives an error.
template <typename Hook, typename... Arguments>
bool failed(const std::atomic<Hook*>& hook, Arguments... arguments) {
    // Loaded once, so that the null check and the call use the same hook.
    Hook* const fault = hook;
    const int error = fault != nullptr ? fault(arguments...) : 0;
    errno = error;
    return error != 0;
}

/// The mode that follows the flags of an open where they make a file.
mode_t mode_of(int flags, va_list rest) {
    // O_TMPFILE contains the bit of O_DIRECTORY, so the whole mask is compared. Without a mode
    // argument, `va_arg` must not run.
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(rest, mode_t) : 0;
}

/// Opens as the system does, and then lets the hook act.
int opened(int folder, const char* name, int flags, mode_t mode) {
    // A direct system call, since `openat` would lead back here.
    const int fd = static_cast<int>(syscall(SYS_openat, folder, name, flags, mode));
    const int error = errno;
    if (fd >= 0 && failed(lumarith::faults::opened, name, flags)) {
        // `close` may change errno, so the hook's error is kept across it.
        const int refused = errno;
        close(fd);
        errno = refused;
        return -1;
    }
    errno = error;
    return fd;
}

}  // namespace

// Defined in the program itself, these come before the system's library.
extern "C" {

int fsync(int fd) {
    return failed(lumarith::faults::fsync, fd) ? -1 : static_cast<int>(syscall(SYS_fsync, fd));
}

int renameat2(int old_folder, const char* old_name, int new_folder, const char* new_name, unsigned flags) {
    return failed(lumarith::faults::renameat2, new_folder, new_name, flags)
               ? -1
               : static_cast<int>(syscall(SYS_renameat2, old_folder, old_name, new_folder, new_name, flags));
}

int lstat(const char* name, struct stat* status) {
    const int looked = fstatat(AT_FDCWD, name, status, AT_SYMLINK_NOFOLLOW);
    const int error = errno;
    // Asked even if nothing was found, so that a hook can create the file just after the look.
    if (failed(lumarith::faults::lstat, name)) {
        return -1;
    }
    errno = error;
    return looked;
}

int linkat(int old_folder, const char* old_name, int new_folder, const char* new_name, int flags) {
    if (failed(lumarith::faults::linkat, new_folder, new_name)) {
        return -1;
    }
    const int linked =
        static_cast<int>(syscall(SYS_linkat, old_folder, old_name, new_folder, new_name, flags));
    const int error = errno;
    // On a fault here the new link stays in place although the call reports failure.
    if (linked == 0 && failed(lumarith::faults::linked, new_folder, new_name)) {
        return -1;
    }
    errno = error;
    return linked;
}

int openat(int folder, const char* name, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = mode_of(flags, rest);
    va_end(rest);
    // This hook refuses before a file can be made; `open` does not ask it.
    return failed(lumarith::faults::openat, flags) ? -1 : opened(folder, name, flags, mode);
}

int open(const char* name, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = mode_of(flags, rest);
    va_end(rest);
    return opened(AT_FDCWD, name, flags, mode);
}
}
