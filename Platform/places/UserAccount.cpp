#include "Platform/places/UserAccount.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace platform {

QString UserAccount::fullName() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> storage(size > 0 ? std::size_t(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, storage.data(), storage.size(), &found) != 0 || !found || !found->pw_gecos) {
        return {};
    }
    // The comment holds the full name, then office and telephone fields
    // after commas.
    return QString::fromUtf8(found->pw_gecos).section(u',', 0, 0).trimmed();
}

}  // namespace platform
