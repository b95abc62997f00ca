// The whole-file helpers against what only POSIX systems have: FIFOs that
// would block an open, and links.
#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tests/platform/atomic_file_checks.h"
#include "tests/support/fifo_guard.h"
#include "tests/support/temp_folder.h"

namespace {

// A FIFO would keep open() waiting for a writer: start-up would hang.
TEST(ReadFilePrefix, RefusesAFifoWithoutWaitingForAWriter) {
  TempFolder folder;
  ASSERT_EQ(::mkfifo("fifo", 0644), 0);
  uint8_t buffer[4];
  size_t size = 99;
  bool read = true;
  EXPECT_TRUE(ReturnsWithoutWaitingOn("fifo", [&] { read = ReadFilePrefix("fifo", buffer, sizeof buffer, &size); }));
  EXPECT_FALSE(read);
  EXPECT_EQ(size, 0u);
}

TEST(ExistsUnwritable, IsTrueForAFifoWithoutWaitingAndFalseForADanglingLink) {
  TempFolder folder;
  ASSERT_EQ(::mkfifo("fifo", 0644), 0);
  ASSERT_EQ(::symlink("nowhere", "dangling"), 0);
  EXPECT_FALSE(ExistsUnwritable("dangling"));  // replacing the link harms nothing
  bool unwritable = false;
  EXPECT_TRUE(ReturnsWithoutWaitingOn("fifo", [&] { unwritable = ExistsUnwritable("fifo"); }));
  EXPECT_TRUE(unwritable);
}

// What an earlier save cut short may have left at the temporary name.
TEST(WriteFileAtomically, StaleFifoOrLinkAtTheTemporaryNameDoesNotSpoilTheNextSave) {
  ExpectSaveAfterStaleTemporary("a FIFO", [] { ASSERT_EQ(::mkfifo(".highscores.dat.tmp", 0644), 0); });
  ExpectSaveAfterStaleTemporary("a link to another file",
                                [] { ASSERT_EQ(::symlink("bystander", ".highscores.dat.tmp"), 0); });
}

}  // namespace
