/*
 * Checks two settings of installProcessHygiene() that hold for the whole process: the handling of
 * broken pipes and the file mode mask.
 */
#include "Platform/process/ProcessHygiene.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

TEST(ProcessHygiene, WritingToAClosedPipeFailsInsteadOfKillingTheProcess) {
    platform::installProcessHygiene();
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    errno = 0;
    EXPECT_EQ(::write(ends[1], "x", 1), -1);
    EXPECT_EQ(errno, EPIPE);
    ::close(ends[1]);
}

TEST(ProcessHygiene, FilesThatTheProgramMakesAreTheUsersAlone) {
    platform::installProcessHygiene();
    // umask() returns the mask it replaces, and setting 077 again changes nothing.
    const mode_t current = ::umask(077);
    EXPECT_EQ(current, 077);
}
