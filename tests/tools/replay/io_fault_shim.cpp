// Loaded with LD_PRELOAD by the fault tests of zandolor-replay: makes reads or writes on files
// (not on the standard streams) fail part-way, as a failing disk or a full one would.
//   ZANDOLOR_FAIL_READ_AFTER=N   the first N bytes read from files arrive, then EIO
//   ZANDOLOR_FAIL_WRITE_AFTER=N  the first N bytes written to files land, then ENOSPC
#undef _FORTIFY_SOURCE
#include <dlfcn.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

long long budget(const char* name, long long* cache, int* known) {
    if (!*known) {
        const char* v = getenv(name);
        *cache = v ? atoll(v) : -1;
        *known = 1;
    }
    return *cache;
}

long long readLeft, writeLeft;
int readKnown, writeKnown;

// How many of `size` bytes may pass; -1 with errno set when none may.
ssize_t allowance(long long* left, int error, size_t size) {
    if (*left < 0) return static_cast<ssize_t>(size);
    if (*left == 0) {
        errno = error;
        return -1;
    }
    return static_cast<ssize_t>(static_cast<long long>(size) < *left ? static_cast<long long>(size)
                                                                     : *left);
}

template <class F>
F realFunction(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

ssize_t read(int fd, void* buffer, size_t size) {
    static const auto real = realFunction<ssize_t (*)(int, void*, size_t)>("read");
    budget("ZANDOLOR_FAIL_READ_AFTER", &readLeft, &readKnown);
    if (fd <= 2 || readLeft < 0) return real(fd, buffer, size);
    const ssize_t allowed = allowance(&readLeft, EIO, size);
    if (allowed < 0) return -1;
    const ssize_t n = real(fd, buffer, static_cast<size_t>(allowed));
    if (n > 0) readLeft -= n;
    return n;
}

ssize_t write(int fd, const void* buffer, size_t size) {
    static const auto real = realFunction<ssize_t (*)(int, const void*, size_t)>("write");
    budget("ZANDOLOR_FAIL_WRITE_AFTER", &writeLeft, &writeKnown);
    if (fd <= 2 || writeLeft < 0) return real(fd, buffer, size);
    const ssize_t allowed = allowance(&writeLeft, ENOSPC, size);
    if (allowed < 0) return -1;
    const ssize_t n = real(fd, buffer, static_cast<size_t>(allowed));
    if (n > 0) writeLeft -= n;
    return n;
}

ssize_t writev(int fd, const struct iovec* iov, int count) {
    // The C++ library writes a full buffer and the rest together; one piece at a time here.
    ssize_t total = 0;
    for (int i = 0; i < count; ++i) {
        const ssize_t n = write(fd, iov[i].iov_base, iov[i].iov_len);
        if (n < 0) return total > 0 ? total : -1;
        total += n;
        if (static_cast<size_t>(n) < iov[i].iov_len) break;
    }
    return total;
}

}  // extern "C"
