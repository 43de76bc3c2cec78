#pragma once

#include <atomic>
#include <utility>

namespace lumarith::faults {

// The tests put these in front of the system's own functions of the same names, so that the file layer meets
// faults that a test cannot make for real: a disk that fails to sync, a file system that lacks a way of
// renaming, or another program that acts at the worst moment. A hook gives the error that the call fails
// with, or 0 to let the system do it.

/// Called with the descriptor to be synced.
inline std::atomic<int (*)(int fd)> fsync = nullptr;
/// Called with the folder and the new name, and the flags.
inline std::atomic<int (*)(int folder, const char* name, unsigned flags)> renameat2 = nullptr;
/// Called with the folder and the new name.
inline std::atomic<int (*)(int folder, const char* name)> linkat = nullptr;
/// Called with the same just after the system has made the link.
inline std::atomic<int (*)(int folder, const char* name)> linked = nullptr;
/// Called with the flags of the file to be opened.
inline std::atomic<int (*)(int flags)> openat = nullptr;
/// Called with the name and the flags just after the system has opened it, by `open` or `openat`, so that
/// another program can act between the opening of a name and what follows it.
inline std::atomic<int (*)(const char* name, int flags)> opened = nullptr;
/// Called with the name just after the system has said what stands there, so that another program can act
/// between a look at a name and what follows it.
inline std::atomic<int (*)(const char* name)> lstat = nullptr;

/// Sets a hook while it lives.
template <typename Hook>
class Fault {
public:
    Fault(std::atomic<Hook*>& hook, Hook* fault) : hook_(hook), old_(hook.exchange(fault)) {}
    Fault(const Fault&) = delete;
    Fault& operator=(const Fault&) = delete;
    ~Fault() { hook_ = old_; }

private:
    std::atomic<Hook*>& hook_;
    Hook* old_;
};

template <typename Hook>
Fault(std::atomic<Hook*>&, Hook*) -> Fault<Hook>;

}  // namespace lumarith::faults
