// QtSound really playing, through a private PulseAudio server whose null sink is recorded.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QEventLoop>
#include <QTimer>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/Doubles.h"
#include "ui/QtApplication.h"
#include "ui/QtSound.h"

namespace tarvo {
namespace {

// Rate of the written waves and of the recording, so a tenth of a second is 4410 samples.
constexpr int kRate = 44100;

// A mono 16-bit wave file: a 440 Hz tone, or silence.
void WriteWave(const std::string& path, double seconds, bool tone) {
  // Sample count: 9 seconds gives 396900 samples, which is 793800 data bytes.
  const auto samples = static_cast<std::uint32_t>(seconds * kRate);
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size counts what follows this field: 36 header bytes ("WAVE", the 24-byte format
  // chunk, and the data tag with its size) plus the samples.
  u32(36 + samples * 2);
  out.write("WAVEfmt ", 8);
  // Format chunk of 16 bytes: PCM (1), one channel, the rate, bytes per second (rate × 2), block
  // align 2 and 16 bits per sample.
  u32(16);
  u16(1);
  u16(1);
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(samples * 2);
  for (std::uint32_t i = 0; i < samples; ++i) {
    // An amplitude of 12000 keeps the tone well above the 3000 loudness threshold used in the
    // test.
    const double v = tone ? 12000.0 * std::sin(2.0 * M_PI * 440.0 * i / kRate) : 0.0;
    // Goes through int16_t, so negative samples keep their two's-complement bits in the unsigned
    // field.
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
}

// Forks a child in its own process group, sends its stdout and stderr to the output file, and runs
// the command through PATH; if exec fails, the child exits with 127.
pid_t StartProcess(const std::vector<std::string>& command, const std::string& output) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);  // never outlive a test that crashed
    // If the log cannot be opened, the child keeps the test's own output.
    const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0) {
      ::dup2(fd, 1);
      ::dup2(fd, 2);
    }
    std::vector<char*> argv;
    for (const std::string& c : command) argv.push_back(const_cast<char*>(c.c_str()));
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  return pid;
}

// Signals the whole process group StartProcess made, then reaps the child; a non-positive pid,
// such as an already stopped recorder, is ignored.
void StopProcess(pid_t pid) {
  if (pid <= 0) return;
  ::kill(-pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
}

// Runs a Qt event loop for the given time so Qt work can proceed, which a plain sleep would block.
void Wait(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

class QtSoundPlays : public ::testing::Test {
 protected:
  // Points XDG_RUNTIME_DIR at the temporary folder and starts a private PulseAudio server with its
  // socket there and a null sink. Waits up to five seconds for the socket, or else skips the test.
  // Then aims clients at the server through PULSE_SERVER and starts parec recording the sink's
  // monitor as raw mono 16-bit samples.
  void SetUp() override {
    ::setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1);
    const std::string socket = dir.File("native");
    server_ = StartProcess(
        {"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
         "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket,
         "--load=module-null-sink sink_name=nulla"},
        dir.File("server.log"));
    for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i) ::usleep(50000);
    if (!std::filesystem::exists(socket)) GTEST_SKIP() << "no PulseAudio server";
    ::setenv("PULSE_SERVER", ("unix:" + socket).c_str(), 1);
    // The 300 ms pause after this gives the recorder time to connect before anything plays.
    recorder_ = StartProcess({"sh", "-c",
                              "exec parec -d nulla.monitor --raw --format=s16le --rate=44100 "
                              "--channels=1 --latency-msec=20 > '" +
                                  dir.File("recording.raw") + "'"},
                             dir.File("recorder.log"));
    ::usleep(300000);
  }
  void TearDown() override {
    StopProcess(recorder_);
    StopProcess(server_);
  }

  // Loudest sample in each tenth of a second of the recording.
  std::vector<int> Levels() {
    // Ends the recording before reading it; setting -1 makes TearDown's StopProcess ignore the
    // recorder.
    StopProcess(recorder_);
    recorder_ = -1;
    std::ifstream in(dir.File("recording.raw"), std::ios::binary);
    std::vector<int> levels;
    std::int16_t sample = 0;
    int count = 0;
    int peak = 0;
    while (in.read(reinterpret_cast<char*>(&sample), 2)) {
      peak = std::max(peak, std::abs(static_cast<int>(sample)));
      // Every 4410 samples close one tenth-of-a-second level; a partial tenth at the end is
      // dropped.
      if (++count == kRate / 10) {
        levels.push_back(peak);
        count = 0;
        peak = 0;
      }
    }
    return levels;
  }

  test::TempFolder dir;

 private:
  pid_t server_ = -1;
  pid_t recorder_ = -1;
};

TEST_F(QtSoundPlays, AWaveFileIsHeardAndANewOneReplacesIt) {
  WriteWave(dir.File("tono.wav"), 9.0, true);
  WriteWave(dir.File("silenzio.wav"), 0.3, false);
  EnsureApplication();
  QtSound sound;
  sound.PlayWave(dir.File("tono.wav"));
  Wait(3000);
  // The silence starts about 3 s into the 9 s tone, then 4 s pass before the levels are read.
  sound.PlayWave(dir.File("silenzio.wav"));
  Wait(4000);
  const std::vector<int> levels = Levels();
  // More than ten tenths are needed so the final check has ten levels to look at.
  ASSERT_GT(levels.size(), 10u);
  int loud = 0;
  // Counts the tenths whose peak tops 3000.
  for (const int level : levels) loud += level > 3000 ? 1 : 0;
  EXPECT_GE(loud, 3) << "the tone was not heard";
  // The last second would still be the tone had the second sound not replaced it.
  for (std::size_t i = levels.size() - 10; i < levels.size(); ++i) EXPECT_LT(levels[i], 500) << i;
}

}  // namespace
}  // namespace tarvo
