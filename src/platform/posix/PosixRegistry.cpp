#include "platform/posix/PosixRegistry.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "i18n/Cp1252.h"
#include "platform/Errors.h"
#include "platform/posix/PosixFileSystem.h"

namespace tarvo {
namespace {

constexpr std::string_view kHeader = "REGEDIT4";
constexpr std::string_view kRoot = "HKEY_LOCAL_MACHINE";

// ---- Names -------------------------------------------------------------------------------------

// Upper case of a Windows-1252 byte, so that "Città" and "CITTÀ" name one value.
char UpperCp1252(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 'a' && b <= 'z') return static_cast<char>(b - 32);
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 32);
  if (b == 0x9A || b == 0x9C || b == 0x9E) return static_cast<char>(b - 16);
  if (b == 0xFF) return static_cast<char>(0x9F);
  return c;
}

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = UpperCp1252(c);
  return out;
}

std::string_view TrimBackslashes(std::string_view key) {
  while (!key.empty() && key.front() == '\\') key.remove_prefix(1);
  while (!key.empty() && key.back() == '\\') key.remove_suffix(1);
  return key;
}

// The form in which key paths are compared.
std::string KeyId(std::string_view key) {
  return Upper(TrimBackslashes(key));
}

bool IsSameOrBelow(const std::string& keyId, const std::string& wanted) {
  if (wanted.empty()) return true;
  return keyId == wanted ||
         (keyId.size() > wanted.size() && keyId.compare(0, wanted.size(), wanted) == 0 &&
          keyId[wanted.size()] == '\\');
}

// ---- The values the system itself provides ------------------------------------------------------

std::string LoginName() {
  if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_name != nullptr) {
    return Utf8ToCp1252(pw->pw_name);
  }
  const char* logname = std::getenv("LOGNAME");
  return logname != nullptr ? Utf8ToCp1252(logname) : std::string();
}

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) {
    return pw->pw_dir;
  }
  return {};
}

// Where programs of this user are installed: the XDG data folder.
std::string ProgramFilesFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/') {
    return Utf8ToCp1252(data);
  }
  return Utf8ToCp1252(HomeFolder() + "/.local/share");
}

struct SystemValue {
  const char* key;
  const char* name;
  std::string (*value)();
};

const SystemValue kSystemValues[] = {
    {"System\\CurrentControlSet\\Control", "Current User", LoginName},
    {"SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir", ProgramFilesFolder},
};

// ---- The file's lines ---------------------------------------------------------------------------

struct Line {
  Line() = default;
  explicit Line(std::string text) : raw(std::move(text)) {}
  std::string raw;
  bool isSection = false;
  bool isValue = false;
  // Section lines: whether the section lies under HKEY_LOCAL_MACHINE, and its key id.
  // Other lines: those of the section they belong to.
  bool inMachineRoot = false;
  std::string keyId;
  // Value lines: the name's id and, for a string value, its text.
  std::string nameId;
  std::optional<std::string> text;
};

// Reads a quoted string starting at s[pos] == '"'; pos ends after the closing quote.
std::optional<std::string> ReadQuoted(std::string_view s, std::size_t& pos) {
  if (pos >= s.size() || s[pos] != '"') return std::nullopt;
  std::string out;
  for (++pos; pos < s.size(); ++pos) {
    const char c = s[pos];
    if (c == '"') {
      ++pos;
      return out;
    }
    if (c == '\\' && pos + 1 < s.size()) {
      const char next = s[++pos];
      switch (next) {
        case '\\':
        case '"':
          out += next;
          break;
        case 'r':
          out += '\r';
          break;
        case 'n':
          out += '\n';
          break;
        default:
          out += '\\';
          out += next;
      }
      continue;
    }
    out += c;
  }
  return std::nullopt;
}

std::string Quote(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '"':
        out += "\\\"";
        break;
      // REGEDIT4 has no line breaks inside a value; kept escaped so the file stays one value a
      // line.
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        out += c;
    }
  }
  out += '"';
  return out;
}

std::string ValueLine(std::string_view name, std::string_view text) {
  return Quote(name) + "=" + Quote(text);
}

void ParseSection(Line& line) {
  std::string_view s = line.raw;
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  if (s.size() < 2 || s.front() != '[' || s.back() != ']') return;
  line.isSection = true;
  const std::string_view inner = s.substr(1, s.size() - 2);
  const std::string id = Upper(inner);
  if (id == kRoot) {
    line.inMachineRoot = true;
  } else if (id.size() > kRoot.size() && id.compare(0, kRoot.size(), kRoot) == 0 &&
             id[kRoot.size()] == '\\') {
    line.inMachineRoot = true;
    line.keyId = KeyId(inner.substr(kRoot.size()));
  }
}

void ParseValue(Line& line) {
  const std::string_view s = line.raw;
  std::size_t pos = 0;
  const std::optional<std::string> name = ReadQuoted(s, pos);
  if (!name || pos >= s.size() || s[pos] != '=') return;
  line.isValue = true;
  line.nameId = Upper(*name);
  ++pos;
  std::size_t end = pos;
  std::optional<std::string> text = ReadQuoted(s, end);
  // A value of another kind (dword:, hex:) has a name but no text; it is kept as it is.
  if (text && s.substr(end).find_first_not_of(" \t") == std::string_view::npos) {
    line.text = std::move(text);
  }
}

std::vector<Line> ParseLines(std::string_view bytes) {
  std::vector<Line> lines;
  bool inMachineRoot = false;
  std::string keyId;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view text = bytes.substr(start, end - start);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    Line line;
    line.raw = std::string(text);
    ParseSection(line);
    if (line.isSection) {
      inMachineRoot = line.inMachineRoot;
      keyId = line.keyId;
    } else {
      line.inMachineRoot = inMachineRoot;
      line.keyId = keyId;
      if (inMachineRoot) ParseValue(line);
    }
    lines.push_back(std::move(line));
    start = next;
  }
  return lines;
}

std::string JoinLines(const std::vector<Line>& lines) {
  std::string out;
  for (const Line& line : lines) {
    out += line.raw;
    out += "\r\n";
  }
  return out;
}

// ---- File access --------------------------------------------------------------------------------

enum class ReadResult { kRead, kMissing, kFailed };

ReadResult ReadFile(const std::string& path, std::string& bytes) {
  bytes.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? ReadResult::kMissing : ReadResult::kFailed;
  char buffer[1 << 14];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return ReadResult::kFailed;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return ReadResult::kRead;
}

std::vector<Line> ReadLines(const std::string& path) {
  std::string bytes;
  if (ReadFile(path, bytes) != ReadResult::kRead) return {};
  return ParseLines(bytes);
}

// Creates the missing folders of the file's path, private to the user.
bool CreateParentFolders(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos || slash == 0) return true;
  const std::string folder = path.substr(0, slash);
  for (std::size_t pos = 1; pos <= folder.size(); ++pos) {
    if (pos != folder.size() && folder[pos] != '/') continue;
    const std::string part = folder.substr(0, pos);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  struct stat st {};
  return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

class FileLock {
 public:
  explicit FileLock(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) return;
    while (::flock(fd_, LOCK_EX) != 0) {
      if (errno != EINTR) {
        ::close(fd_);
        fd_ = -1;
        return;
      }
    }
  }
  ~FileLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

void SetValue(std::vector<Line>& lines, const std::string& key, const std::string& name,
              const std::string& text) {
  const std::string keyId = KeyId(key);
  const std::string nameId = Upper(name);
  auto inKey = [&](const Line& l) { return l.inMachineRoot && l.keyId == keyId; };

  // Replace the first definition of the value and drop any later one.
  bool replaced = false;
  for (auto it = lines.begin(); it != lines.end();) {
    if (!it->isValue || !inKey(*it) || it->nameId != nameId) {
      ++it;
      continue;
    }
    if (replaced) {
      it = lines.erase(it);
      continue;
    }
    std::size_t pos = 0;
    const std::string storedName = ReadQuoted(it->raw, pos).value_or(name);
    it->raw = ValueLine(storedName, text);
    it->text = text;
    replaced = true;
    ++it;
  }
  if (replaced) return;

  Line value;
  value.raw = ValueLine(name, text);
  value.isValue = true;
  value.inMachineRoot = true;
  value.keyId = keyId;
  value.nameId = nameId;
  value.text = text;

  // A new value goes after the last non-empty line of the key's (last) section.
  std::optional<std::size_t> insertAfter;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!inKey(lines[i])) continue;
    if (lines[i].isSection || !lines[i].raw.empty()) insertAfter = i;
  }
  if (insertAfter) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*insertAfter + 1), std::move(value));
    return;
  }

  if (lines.empty()) {
    lines.push_back(Line(std::string(kHeader)));
    lines.push_back(Line{});
  } else if (!lines.back().raw.empty()) {
    lines.push_back(Line{});
  }
  Line section;
  section.raw = "[" + std::string(kRoot) + "\\" + std::string(TrimBackslashes(key)) + "]";
  section.isSection = true;
  section.inMachineRoot = true;
  section.keyId = keyId;
  lines.push_back(std::move(section));
  lines.push_back(std::move(value));
  lines.push_back(Line{});
}

}  // namespace

std::string RegistryFilePath() {
  if (const char* file = std::getenv("TARVO2000_REGISTRY"); file != nullptr && *file != '\0') {
    return file;
  }
  std::string config;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg == '/') {
    config = xdg;
  } else {
    config = HomeFolder() + "/.config";
  }
  return config + "/tarvo2000/hklm.reg";
}

PosixRegistry::PosixRegistry() : path_(RegistryFilePath()) {}

PosixRegistry::PosixRegistry(std::string systemPath) : path_(std::move(systemPath)) {}

bool PosixRegistry::KeyExists(const std::string& key) const {
  const std::string wanted = KeyId(key);
  for (const SystemValue& v : kSystemValues) {
    if (IsSameOrBelow(KeyId(v.key), wanted)) return true;
  }
  for (const Line& line : ReadLines(path_)) {
    if (line.isSection && line.inMachineRoot && IsSameOrBelow(line.keyId, wanted)) return true;
  }
  return false;
}

std::optional<std::string> PosixRegistry::StoredInFile(const std::string& key,
                                                       const std::string& name) const {
  const std::string keyId = KeyId(key);
  const std::string nameId = Upper(name);
  std::optional<std::string> found;
  for (Line& line : ReadLines(path_)) {
    if (line.isValue && line.inMachineRoot && line.keyId == keyId && line.nameId == nameId) {
      found = std::move(line.text);  // a later definition wins, as on import
    }
  }
  return found;
}

std::optional<std::string> PosixRegistry::ReadValue(const std::string& key,
                                                    const std::string& name) const {
  if (std::optional<std::string> stored = StoredInFile(key, name)) return stored;
  const std::string keyId = KeyId(key);
  const std::string nameId = Upper(name);
  for (const SystemValue& v : kSystemValues) {
    if (KeyId(v.key) == keyId && Upper(v.name) == nameId) return v.value();
  }
  return std::nullopt;
}

bool PosixRegistry::WriteValue(const std::string& key, const std::string& name,
                               const std::string& text) {
  // Writing what the file already holds changes nothing: the daily start writes "LastStart" every
  // time, and most starts of a day find it already there. The file is only ever replaced whole, so
  // this unlocked read sees either the old or the new file, and skipping is as if this write had
  // come just before any write that is going on.
  if (StoredInFile(key, name) == text) return true;
  if (!CreateParentFolders(path_)) return false;
  const FileLock lock(path_ + ".lock");
  if (!lock.Held()) return false;
  std::string bytes;
  // A file that exists but cannot be read is never replaced.
  if (ReadFile(path_, bytes) == ReadResult::kFailed) return false;
  std::vector<Line> lines = ParseLines(bytes);
  SetValue(lines, key, name, text);
  try {
    WriteFileAtomically(path_, JoinLines(lines), 0600);
  } catch (const FileError&) {
    return false;
  }
  return true;
}

}  // namespace tarvo
