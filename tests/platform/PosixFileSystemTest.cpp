/*
 * Exercises the POSIX file system layer on a real temporary folder. Reading a whole file reports a
 * distinct error number for a missing file, a missing folder and a folder read as a file. Output
 * reaches its name only when committed, and nothing is left behind when it is dropped. Names are
 * Windows-1252 bytes stored as UTF-8 on disk, folder listings filter by mask, and linking over a
 * backup leaves the source untouched.
 */
#include "platform/posix/PosixFileSystem.h"

#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "support/Doubles.h"

namespace tarvo {
namespace {

TEST(PosixFileSystem, ReadReportsTheSystemErrorNumbers) {
  test::TempFolder dir;
  PosixFileSystem files;
  std::string bytes;
  EXPECT_EQ(files.ReadWholeFile(dir.File("missing.cfg"), bytes), kFileNotFound);
  dir.Write("plain", "x");
  // A path that runs through a plain file counts as a missing path, not a missing file.
  EXPECT_EQ(files.ReadWholeFile(dir.File("plain/inside.cfg"), bytes), kPathNotFound);
  // Reading the folder itself is reported as access denied.
  EXPECT_EQ(files.ReadWholeFile(dir.Path(), bytes), kAccessDenied);
  dir.Write("a.cfg", "C ; x\r\n");
  EXPECT_EQ(files.ReadWholeFile(dir.File("a.cfg"), bytes), kFileOk);
  // The bytes come back unchanged, carriage returns included.
  EXPECT_EQ(bytes, "C ; x\r\n");
}

TEST(PosixFileSystem, OutputReachesItsNameOnlyOnCommit) {
  test::TempFolder dir;
  PosixFileSystem files;
  dir.Write("r.cfg", "old");
  {
    auto out = files.CreateOutput(dir.File("r.cfg"));
    out->Write("new");
    EXPECT_EQ(dir.Read("r.cfg"), "old");
  }  // dropped without commit
  EXPECT_EQ(dir.Read("r.cfg"), "old");
  // No leftover file from the abandoned output remains beside the target.
  EXPECT_EQ(files.ListFolder(dir.Path(), "*"), std::vector<std::string>{"r.cfg"});
  auto out = files.CreateOutput(dir.File("r.cfg"));
  out->Write("new");
  out->Commit();
  EXPECT_EQ(dir.Read("r.cfg"), "new");
}

TEST(PosixFileSystem, OutputInAMissingFolderIsAFileError) {
  test::TempFolder dir;
  PosixFileSystem files;
  // A missing folder fails inside CreateOutput itself, as a thrown FileError rather than a return
  // value.
  EXPECT_THROW(files.CreateOutput(dir.File("no/such/r.cfg")), FileError);
}

TEST(PosixFileSystem, NamesAreWindows1252AndListedByMaskInOrder) {
  test::TempFolder dir;
  PosixFileSystem files;
  ASSERT_TRUE(files.CreateEmptyFile(dir.Path() + "Citt\xE0.lng"));
  ASSERT_TRUE(files.CreateEmptyFile(dir.Path() + "English.LNG"));
  ASSERT_TRUE(files.CreateEmptyFile(dir.Path() + "notes.txt"));
  EXPECT_TRUE(files.FileExists(dir.Path() + "Citt\xE0.lng"));
  EXPECT_EQ(dir.Read("Citt\xC3\xA0.lng"), "");  // UTF-8 on disk
  // The mask matches the extension regardless of case and leaves out other extensions; the result
  // is compared as an ordered list, so its order is part of what is checked.
  EXPECT_EQ(files.ListFolder(dir.Path(), "*.lng"),
            (std::vector<std::string>{"Citt\xE0.lng", "English.LNG"}));
}

TEST(PosixFileSystem, LinkKeepsTheSourceInPlace) {
  test::TempFolder dir;
  PosixFileSystem files;
  dir.Write("r.cfg", "one");
  dir.Write("r.cfg.backup", "older");
  // The backup already exists; afterwards both names hold the source content and the source is
  // unchanged.
  ASSERT_TRUE(files.LinkOrCopyFile(dir.File("r.cfg"), dir.File("r.cfg.backup")));
  EXPECT_EQ(dir.Read("r.cfg"), "one");
  EXPECT_EQ(dir.Read("r.cfg.backup"), "one");
}

}  // namespace
}  // namespace tarvo
