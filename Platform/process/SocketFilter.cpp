/*
 * Assembles the filter as a list of BPF instructions and hands it over as an in-memory file. The
 * program checks the architecture first, because call numbers mean something only within one
 * table, then the call number, and last the socket family. Jumps are relative, so adding or
 * removing an instruction means recounting those that pass over it.
 */
#include "Platform/process/SocketFilter.h"

#include <cerrno>
#include <cstddef>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

#if defined(__x86_64__)
constexpr std::uint32_t nativeArchitecture = AUDIT_ARCH_X86_64;
// The x32 table shares the architecture number, marked in the call number.
constexpr std::uint32_t foreignTableBit = 0x40000000;
#elif defined(__aarch64__)
constexpr std::uint32_t nativeArchitecture = AUDIT_ARCH_AARCH64;
// Zero makes program leave the table test out.
constexpr std::uint32_t foreignTableBit = 0;
#else
#error "the socket filter knows x86-64 and AArch64"
#endif

sock_filter statement(std::uint16_t code, std::uint32_t value) {
    return sock_filter{code, 0, 0, value};
}

// Both offsets count the instructions to skip after this one; 0 goes on to the next.
sock_filter jumpIfEqual(std::uint32_t value, std::uint8_t ifEqual, std::uint8_t otherwise) {
    return sock_filter{BPF_JMP | BPF_JEQ | BPF_K, ifEqual, otherwise, value};
}

// The mask keeps the error number within the data bits, so it cannot alter the action.
constexpr std::uint32_t refuse(int error) {
    return SECCOMP_RET_ERRNO | (std::uint32_t(error) & SECCOMP_RET_DATA);
}

}  // namespace

QByteArray SocketFilter::program() {
    const std::uint32_t callNumber = offsetof(seccomp_data, nr);
    const std::uint32_t architecture = offsetof(seccomp_data, arch);
    // The low half of the first argument (the socket's family).
    const std::uint32_t firstArgument = offsetof(seccomp_data, args);
    std::vector<sock_filter> code{
        statement(BPF_LD | BPF_W | BPF_ABS, architecture),
        jumpIfEqual(nativeArchitecture, 1, 0),
        statement(BPF_RET | BPF_K, refuse(EACCES)),
        statement(BPF_LD | BPF_W | BPF_ABS, callNumber),
    };
    if (foreignTableBit != 0) {
        // A set bit falls through to the refusal; a clear one skips it.
        code.push_back(sock_filter{BPF_JMP | BPF_JSET | BPF_K, 0, 1, foreignTableBit});
        code.push_back(statement(BPF_RET | BPF_K, refuse(EACCES)));
    }
    code.push_back(jumpIfEqual(SYS_io_uring_setup, 0, 1));
    code.push_back(statement(BPF_RET | BPF_K, refuse(ENOSYS)));
    // Any other call skips three instructions, the load, the family test and the refusal, and
    // lands on the final allow. This test comes last because the load replaces the call number the
    // earlier tests compare.
    code.push_back(jumpIfEqual(SYS_socket, 0, 3));
    code.push_back(statement(BPF_LD | BPF_W | BPF_ABS, firstArgument));
    code.push_back(jumpIfEqual(AF_UNIX, 0, 1));
    code.push_back(statement(BPF_RET | BPF_K, refuse(EACCES)));
    code.push_back(statement(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    return QByteArray(reinterpret_cast<const char*>(code.data()), qsizetype(code.size() * sizeof(sock_filter)));
}

Result<int, PosixError> SocketFilter::descriptor() {
    const int file = ::memfd_create("tavro-socket-filter", MFD_CLOEXEC);
    if (file < 0) {
        return PosixError::of(errno);
    }
    const QByteArray bytes = program();
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t step = ::write(file, bytes.constData() + written, std::size_t(bytes.size() - written));
        if (step < 0 && errno == EINTR) {
            continue;
        }
        if (step <= 0) {
            // A write of zero bytes sets no errno, so it is reported as EIO.
            const int error = step < 0 ? errno : EIO;
            ::close(file);
            return PosixError::of(error);
        }
        written += step;
    }
    // Writing left the offset at the end, where a reader would find nothing.
    if (::lseek(file, 0, SEEK_SET) != 0) {
        const int error = errno;
        ::close(file);
        return PosixError::of(error);
    }
    return file;
}

}  // namespace platform
