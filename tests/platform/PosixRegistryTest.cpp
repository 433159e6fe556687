/*
 * Tests the registry emulation that keeps values in a REGEDIT4-style text file, which every call
 * reads afresh. A write rewrites the file but keeps lines it does not understand, other roots'
 * sections and the first spelling of a name. Key paths and value names compare without regard to
 * case, Windows-1252 letters included. A write that changes nothing leaves the file in place, a
 * new file is created with owner-only permissions, and two processes writing at once lose no
 * values. Some system values come from the environment and the user database until the file holds
 * its own.
 */
#include "platform/posix/PosixRegistry.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "support/Doubles.h"

namespace tarvo {
namespace {

// Key path without a root; the file stores it under HKEY_LOCAL_MACHINE, as the expected text below
// shows.
constexpr const char* kKey = "SOFTWARE\\Belvasi\\Tarvo2000";

// Sets an environment variable for the life of the object, then puts the old value back.
class ScopedEnv {
 public:
  // Saves the old value, if any, before changing anything so the destructor can restore it; a null
  // value unsets the variable for the scope.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = ::getenv(name)) old_ = old;
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  // Restores the saved value, or unsets the variable if it was unset before.
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // The pointer is kept as given, so the name must outlive the object; only string literals are
  // passed here.
  const char* name_;
  // Empty when the variable was unset before, which tells the destructor to unset it again.
  std::optional<std::string> old_;
};

TEST(PosixRegistry, RoundTripKeepsEscapesAndWindows1252Bytes) {
  test::TempFolder dir;
  PosixRegistry registry(dir.File("hklm.reg"));
  // Holds backslashes, double quotes and high Windows-1252 bytes, the characters the file format
  // must escape or pass through.
  const std::string sound = "C:\\Suoni \"belli\"\\campanell\xE0 \x80.wav";
  ASSERT_TRUE(registry.WriteValue(kKey, "Playsound", sound));
  ASSERT_TRUE(registry.WriteValue(kKey, "LastDate", ""));
  EXPECT_EQ(registry.ReadValue(kKey, "Playsound"), sound);
  EXPECT_EQ(registry.ReadValue(kKey, "LastDate"), "");
  // Backslashes and quotes are escaped with a backslash, high bytes are written raw, lines end in
  // CR LF, an empty value is an empty quoted string and the section ends with a blank line.
  EXPECT_EQ(dir.Read("hklm.reg"),
            "REGEDIT4\r\n"
            "\r\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Belvasi\\Tarvo2000]\r\n"
            "\"Playsound\"=\"C:\\\\Suoni \\\"belli\\\"\\\\campanell\xE0 \x80.wav\"\r\n"
            "\"LastDate\"=\"\"\r\n"
            "\r\n");
}

TEST(PosixRegistry, WritingTheStoredTextLeavesTheFileAsItIs) {
  test::TempFolder dir;
  PosixRegistry registry(dir.File("hklm.reg"));
  ASSERT_TRUE(registry.WriteValue(kKey, "LastStart", "20/12/2000"));
  struct stat before {};
  ASSERT_EQ(::stat(dir.File("hklm.reg").c_str(), &before), 0);
  // The same text under a differently cased name is already stored, so the file must not be
  // rewritten.
  ASSERT_TRUE(registry.WriteValue(kKey, "laststart", "20/12/2000"));
  struct stat after {};
  ASSERT_EQ(::stat(dir.File("hklm.reg").c_str(), &after), 0);
  EXPECT_EQ(before.st_ino, after.st_ino);  // not replaced
  // A missing value is written even when the text is empty.
  ASSERT_TRUE(registry.WriteValue(kKey, "LastDate", ""));
  EXPECT_EQ(registry.ReadValue(kKey, "LastDate"), "");
}

TEST(PosixRegistry, KeyPathsAndValueNamesMatchWithoutRegardToCase) {
  test::TempFolder dir;
  PosixRegistry registry(dir.File("hklm.reg"));
  ASSERT_TRUE(registry.WriteValue(kKey, "Nomecfg", "Tarvo.cfg"));
  EXPECT_EQ(registry.ReadValue("software\\BELVASI\\tarvo2000", "NomeCfg"), "Tarvo.cfg");
  ASSERT_TRUE(registry.WriteValue("Software\\Belvasi\\Tarvo2000", "NOMECFG", "altro.txt"));
  EXPECT_EQ(registry.ReadValue(kKey, "nomecfg"), "altro.txt");
  // One value, written over: the first spelling of the name stays in the file.
  const std::string file = dir.Read("hklm.reg");
  EXPECT_NE(file.find("\"Nomecfg\"=\"altro.txt\"\r\n"), std::string::npos);
  EXPECT_EQ(file.find("NOMECFG"), std::string::npos);
  ASSERT_TRUE(registry.WriteValue(kKey, "Citt\xE0", "x"));
  // Case folding also covers Windows-1252 letters above ASCII.
  EXPECT_EQ(registry.ReadValue(kKey, "CITT\xC0"), "x");
}

TEST(PosixRegistry, KeysExistAlsoWhenTheyHoldOnlySubkeys) {
  test::TempFolder dir;
  PosixRegistry registry(dir.File("hklm.reg"));
  EXPECT_FALSE(registry.KeyExists(kKey));
  ASSERT_TRUE(registry.WriteValue(kKey, "Build", "0016"));
  EXPECT_TRUE(registry.KeyExists(kKey));
  // An ancestor key exists because a subkey holds values, but a key whose name is only a prefix of
  // a real key name does not.
  EXPECT_TRUE(registry.KeyExists("software\\belvasi"));
  EXPECT_FALSE(registry.KeyExists("SOFTWARE\\Belva"));
  EXPECT_FALSE(registry.KeyExists("SOFTWARE\\Belvasi\\Tarvo"));
}

TEST(PosixRegistry, LinesItDoesNotUnderstandAreKeptOnRewrite) {
  test::TempFolder dir;
  // Holds a comment, a section with the same path under another root, a dword value and a default
  // value, none of which a string write may alter.
  const std::string original =
      "REGEDIT4\r\n"
      "; scritto a mano\r\n"
      "\r\n"
      "[HKEY_CURRENT_USER\\SOFTWARE\\Belvasi\\Tarvo2000]\r\n"
      "\"Build\"=\"0099\"\r\n"
      "\r\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Belvasi\\Tarvo2000]\r\n"
      "\"Numero\"=dword:00000001\r\n"
      "@=\"predefinito\"\r\n"
      "\"Build\"=\"0016\"\r\n"
      "\r\n";
  dir.Write("hklm.reg", original);
  PosixRegistry registry(dir.File("hklm.reg"));
  EXPECT_EQ(registry.ReadValue(kKey, "Build"), "0016");  // not the other root's value
  // A dword value is not read as a string value, so it reads as absent.
  EXPECT_EQ(registry.ReadValue(kKey, "Numero"), std::nullopt);
  ASSERT_TRUE(registry.WriteValue(kKey, "LastStart", "16/12/2026"));
  // The new value goes at the end of its own section before the blank line, and every other line
  // is kept byte for byte.
  EXPECT_EQ(dir.Read("hklm.reg"),
            "REGEDIT4\r\n"
            "; scritto a mano\r\n"
            "\r\n"
            "[HKEY_CURRENT_USER\\SOFTWARE\\Belvasi\\Tarvo2000]\r\n"
            "\"Build\"=\"0099\"\r\n"
            "\r\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Belvasi\\Tarvo2000]\r\n"
            "\"Numero\"=dword:00000001\r\n"
            "@=\"predefinito\"\r\n"
            "\"Build\"=\"0016\"\r\n"
            "\"LastStart\"=\"16/12/2026\"\r\n"
            "\r\n");
}

TEST(PosixRegistry, EveryCallReadsTheFileAfresh) {
  test::TempFolder dir;
  PosixRegistry first(dir.File("hklm.reg"));
  // Two objects on one file: neither keeps a copy, so each sees the other's writes and outside
  // edits.
  PosixRegistry second(dir.File("hklm.reg"));
  ASSERT_TRUE(first.WriteValue(kKey, "LastDate", "01/01/2000"));
  EXPECT_EQ(second.ReadValue(kKey, "LastDate"), "01/01/2000");
  // Rewritten from outside with LF-only line ends and no blank lines.
  dir.Write("hklm.reg", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\" + std::string(kKey) +
                            "]\n\"LastDate\"=\"02/01/2000\"\n");
  EXPECT_EQ(first.ReadValue(kKey, "LastDate"), "02/01/2000");  // LF-only lines read too
}

TEST(PosixRegistry, MissingFileReadsEmptyAndIsCreatedPrivateOnWrite) {
  test::TempFolder dir;
  // The folders do not exist yet; reading treats the missing file as empty, and writing creates
  // the folders and the file.
  const std::string path = dir.File("nuova/cartella/hklm.reg");
  PosixRegistry registry(path);
  EXPECT_EQ(registry.ReadValue(kKey, "Build"), std::nullopt);
  EXPECT_FALSE(registry.KeyExists("SOFTWARE\\Belvasi"));
  ASSERT_TRUE(registry.WriteValue(kKey, "Build", "0016"));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // Only the owner may read and write the new file.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(PosixRegistry, WriteThatCannotBeMadeReturnsFalse) {
  test::TempFolder dir;
  dir.Write("plain", "not a folder");
  // A plain file stands where the folder should be, so the registry file cannot be created.
  PosixRegistry registry(dir.File("plain/hklm.reg"));
  EXPECT_FALSE(registry.WriteValue(kKey, "Build", "0016"));
  // The failed write leaves nothing readable behind.
  EXPECT_EQ(registry.ReadValue(kKey, "Build"), std::nullopt);
}

TEST(PosixRegistry, SystemValuesComeFromTheFileOrFromTheSystem) {
  test::TempFolder dir;
  PosixRegistry registry(dir.File("hklm.reg"));
  // With XDG_DATA_HOME set, the program files folder is read from it.
  const ScopedEnv data("XDG_DATA_HOME", "/srv/dati");
  const passwd* pw = ::getpwuid(::getuid());
  ASSERT_NE(pw, nullptr);
  // With nothing stored, the current user is the user database's name for this process's uid.
  EXPECT_EQ(registry.ReadValue("System\\CurrentControlSet\\Control", "Current User"), pw->pw_name);
  // The system key counts as existing even though the file holds nothing.
  EXPECT_TRUE(registry.KeyExists("System\\CurrentControlSet\\Control"));
  EXPECT_EQ(registry.ReadValue("SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "programfilesdir"),
            "/srv/dati");
  // Once written, the file's values take over from the system ones.
  ASSERT_TRUE(registry.WriteValue("System\\CurrentControlSet\\Control", "Current User", "Anna"));
  ASSERT_TRUE(registry.WriteValue("SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir",
                                  "/opt"));
  EXPECT_EQ(registry.ReadValue("System\\CurrentControlSet\\Control", "Current User"), "Anna");
  EXPECT_EQ(registry.ReadValue("SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir"),
            "/opt");
}

TEST(PosixRegistry, ProgramFilesFallBackToTheHomeDataFolder) {
  test::TempFolder dir;
  PosixRegistry registry(dir.File("hklm.reg"));
  // With XDG_DATA_HOME unset, the fallback is HOME followed by .local/share.
  const ScopedEnv data("XDG_DATA_HOME", nullptr);
  const ScopedEnv home("HOME", "/home/anna");
  EXPECT_EQ(registry.ReadValue("SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir"),
            "/home/anna/.local/share");
}

TEST(PosixRegistry, FilePathFollowsTheEnvironment) {
  struct Case {
    const char* registry;
    const char* config;
    const char* expected;
  };
  // An explicit TARVO2000_REGISTRY path wins. Otherwise the file goes in a tarvo2000 folder under
  // XDG_CONFIG_HOME, or under HOME/.config when that variable is unset.
  const Case cases[] = {
      {"/tmp/x.reg", "/cfg", "/tmp/x.reg"},
      {nullptr, "/cfg", "/cfg/tarvo2000/hklm.reg"},
      {nullptr, nullptr, "/home/anna/.config/tarvo2000/hklm.reg"},
  };
  const ScopedEnv home("HOME", "/home/anna");
  for (const Case& c : cases) {
    // Made inside the loop, so each case restores the variables before the next begins.
    const ScopedEnv file("TARVO2000_REGISTRY", c.registry);
    const ScopedEnv config("XDG_CONFIG_HOME", c.config);
    EXPECT_EQ(RegistryFilePath(), c.expected);
  }
}

TEST(PosixRegistry, TwoProcessesWritingAtTheSameTimeLoseNothing) {
  test::TempFolder dir;
  const std::string path = dir.File("hklm.reg");
  // Each child writes 300 values under its own letter. Any value missing at the end means one
  // process's rewrite dropped the other's additions.
  constexpr int kValues = 300;
  pid_t children[2];
  for (int c = 0; c < 2; ++c) {
    children[c] = ::fork();
    ASSERT_GE(children[c], 0);
    // Child process: exits with 0 only if every write returned true, and uses _exit so no
    // test-framework teardown runs in the child.
    if (children[c] == 0) {
      PosixRegistry registry(path);
      bool ok = true;
      for (int i = 0; i < kValues; ++i) {
        // Names run A0 to A299 for the first child and B0 to B299 for the second.
        const std::string name = std::string(1, static_cast<char>('A' + c)) + std::to_string(i);
        ok = registry.WriteValue(kKey, name, "valore " + name) && ok;
      }
      ::_exit(ok ? 0 : 1);
    }
  }
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  // A fresh object in the parent reads the merged file.
  PosixRegistry registry(path);
  int found = 0;
  for (const char prefix : {'A', 'B'}) {
    for (int i = 0; i < kValues; ++i) {
      const std::string name = prefix + std::to_string(i);
      if (registry.ReadValue(kKey, name) == "valore " + name) ++found;
    }
  }
  // All 600 values must be present, each with its own text.
  EXPECT_EQ(found, 2 * kValues);
}

}  // namespace
}  // namespace tarvo
