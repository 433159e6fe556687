// Runs the real program against a temporary settings file and program folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Dates.h"
#include "platform/posix/PosixRegistry.h"
#include "settings/SettingsStore.h"
#include "support/Doubles.h"

extern char** environ;

namespace tarvo {
namespace {

constexpr const char* kProgram = TARVO2000_EXE;

struct Finish {
  std::optional<int> exitCode;  // empty: still running after the wait, then stopped
  bool signalled = false;
};

class EndToEnd : public ::testing::Test {
 protected:
  // A complete installation in a temporary folder; lastDate as given.
  void Install(const std::string& lastDate, const std::string& lastStart = "") {
    const std::string folder = dir->File("Tarvo 2000/");
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    // A birthday that is due from 15/12 to 25/12, so that a full start has something to show.
    dir->Write("Tarvo 2000/Tarvo.cfg", "C ; natale ; F ; 25/12/1999 ; 10\r\n");
    dir->Write("Tarvo 2000/tarvo2000", "");
    std::string reg = "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Belvasi\\Tarvo2000]\r\n";
    const std::pair<const char*, std::string> values[] = {
        {"AutoErase", "0"},
        {"BackColor", "3511023"},
        {"ForeColor", "0"},
        {"Language", "Default"},
        {"LastDate", lastDate},
        {"LastStart", lastStart},
        {"Playboolean", "0"},
        {"Playsound", ""},
        {"MultiUser", "0"},
        {"NotifySaturday", "0"},
        {"TarvoPath", folder},
        {"Nomecfg", "Tarvo.cfg"},
        {"NomeTarvoEXE", "tarvo2000"},
        {"ShowSplash", "0"},
        {"Build", "0016"},
    };
    for (const auto& [name, text] : values) {
      reg += "\"" + std::string(name) + "\"=\"" + text + "\"\r\n";
    }
    dir->Write("hklm.reg", reg + "\r\n");
  }

  std::string Setting(const std::string& name) const {
    PosixRegistry registry(dir->File("hklm.reg"));
    return ReadSetting(registry, ProgramKey, name);
  }

  // Starts the program (under faketime when a date is given) with no window system in its
  // environment unless `platform` names one; waits up to `wait` for it to end.
  Finish Start(const std::vector<std::string>& arguments, const std::string& fakeDate,
               const std::string& platform, std::chrono::seconds wait) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
      const std::string entry = *e;
      const std::string name = entry.substr(0, entry.find('='));
      if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "QT_QPA_PLATFORM" ||
          name == "TARVO2000_REGISTRY" || name == "LC_ALL" || name == "ASAN_OPTIONS") {
        continue;
      }
      env.push_back(entry);
    }
    env.push_back("TARVO2000_REGISTRY=" + dir->File("hklm.reg"));
    env.push_back("LC_ALL=C.UTF-8");
    env.push_back("XDG_RUNTIME_DIR=" + dir->Path());
    // faketime preloads its library ahead of the sanitizer's runtime.
    env.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
    if (!platform.empty()) env.push_back("QT_QPA_PLATFORM=" + platform);

    std::vector<std::string> command;
    if (!fakeDate.empty()) command = {"faketime", "-f", "@" + fakeDate + " 10:00:00"};
    command.push_back(kProgram);
    command.insert(command.end(), arguments.begin(), arguments.end());

    std::vector<char*> argv;
    for (std::string& c : command) argv.push_back(c.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid == 0) {
      // Its own process group, so that stopping it also stops what faketime started.
      ::setpgid(0, 0);
      ::execvpe(argv[0], argv.data(), envp.data());
      ::_exit(127);
    }
    Finish run;
    if (pid < 0) return run;
    const auto end = std::chrono::steady_clock::now() + wait;
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
      if (::waitpid(pid, &status, WNOHANG) == pid) {
        if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
        run.signalled = WIFSIGNALED(status);
        return run;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::kill(-pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return run;
  }

  static std::string TodayText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    return FormatDateText(DayNumberFromDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
                          '/');
  }

  std::unique_ptr<test::TempFolder> dir = std::make_unique<test::TempFolder>();
};

// An automatic start on a dismissed day ends with 1 before anything needs the window system:
// neither DISPLAY, WAYLAND_DISPLAY nor QT_QPA_PLATFORM is set.
TEST_F(EndToEnd, AutomaticStartOnADismissedDayEndsWithOneWithoutWindowSystem) {
  struct Case {
    const char* fakeDate;  // "" for the real date
    const char* today;
  };
  const std::string realToday = TodayText();
  const Case cases[] = {{"2024-12-20", "20/12/2024"}, {"", realToday.c_str()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.today);
    dir = std::make_unique<test::TempFolder>();
    Install(c.today, "01/12/2024");
    const Finish run = Start({"/1"}, c.fakeDate, "", std::chrono::seconds(60));
    EXPECT_FALSE(run.signalled);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(Setting("LastStart"), c.today);
    EXPECT_EQ(Setting("LastDate"), c.today);
  }
}

TEST_F(EndToEnd, AutomaticStartOnAnotherDayShowsTheWindow) {
  Install("", "18/12/2024");
  const Finish run = Start({"/1"}, "2024-12-20", "offscreen", std::chrono::seconds(8));
  EXPECT_FALSE(run.exitCode.has_value()) << "ended with " << run.exitCode.value_or(-1);
  EXPECT_FALSE(run.signalled);
  EXPECT_EQ(Setting("LastStart"), "20/12/2024");
  EXPECT_EQ(Setting("LastDate"), "");
}

TEST_F(EndToEnd, ManualStartCancelsTheDismissal) {
  Install("20/12/2024");
  const Finish run = Start({}, "2024-12-20", "offscreen", std::chrono::seconds(8));
  EXPECT_FALSE(run.exitCode.has_value()) << "ended with " << run.exitCode.value_or(-1);
  EXPECT_EQ(Setting("LastDate"), "");
  EXPECT_EQ(Setting("LastStart"), "20/12/2024");
}

}  // namespace
}  // namespace tarvo
