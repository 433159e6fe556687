/*
 * Implements the FileSystem interface with POSIX calls, turning each program path from
 * Windows-1252 into UTF-8 through SystemPath and turning names and messages back. Writes go
 * through PosixOutputFile: the data goes to a temporary file beside the target, Commit syncs it,
 * renames it over the target and syncs the folder, and the destructor removes a temporary that was
 * never committed. Read failures become the platform's error numbers; write failures become
 * FileError.
 */
#include "platform/posix/PosixFileSystem.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "i18n/Cp1252.h"
#include "platform/Errors.h"

namespace tarvo {
namespace fs = std::filesystem;

std::string SystemPath(const std::string& path) { return Cp1252ToUtf8(path); }

namespace {

// Any errno not listed, an I/O error for one, is reported as kReadFault (30).
int ErrorNumberFromErrno(int e) {
  switch (e) {
    case ENOENT:
      return kFileNotFound;
    case ENOTDIR:
      return kPathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
      return kAccessDenied;
    default:
      return kReadFault;
  }
}

std::string Describe(const std::string& what, const std::string& path, int e) {
  return what + " " + Utf8ToCp1252(path) + ": " + Utf8ToCp1252(std::strerror(e));
}

// Syncing the folder makes the rename itself durable; a folder that cannot be opened is passed
// over. A bare file name means the current folder.
void SyncParentFolder(const std::string& systemPath) {
  const fs::path parent = fs::path(systemPath).parent_path();
  const int fd = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    (void)::fsync(fd);
    ::close(fd);
  }
}

class PosixOutputFile : public OutputFile {
 public:
  // mkstemp replaces the six X in place with a unique suffix and creates the file with mode 0600;
  // fchmod then sets the requested mode.
  PosixOutputFile(std::string finalPath, unsigned mode) : final_(std::move(finalPath)) {
    temp_ = final_ + ".tmp-XXXXXX";
    fd_ = ::mkstemp(temp_.data());
    if (fd_ < 0) throw FileError(Describe("Impossibile creare il file", final_, errno));
    (void)::fchmod(fd_, mode);
  }
  ~PosixOutputFile() override {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_) ::unlink(temp_.c_str());
  }
  void Write(std::string_view bytes) override {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    // write may take fewer bytes than asked; the loop goes on from where it stopped and retries
    // after a signal.
    while (left > 0) {
      const ssize_t n = ::write(fd_, p, left);
      if (n < 0) {
        if (errno == EINTR) continue;
        throw FileError(Describe("Impossibile scrivere il file", final_, errno));
      }
      p += n;
      left -= static_cast<std::size_t>(n);
    }
  }
  void Commit() override {
    if (::fsync(fd_) != 0) throw FileError(Describe("Impossibile scrivere il file", final_, errno));
    // fd_ is cleared before the result is checked, so the destructor never closes the descriptor a
    // second time.
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) throw FileError(Describe("Impossibile scrivere il file", final_, errno));
    if (::rename(temp_.c_str(), final_.c_str()) != 0) {
      throw FileError(Describe("Impossibile scrivere il file", final_, errno));
    }
    // Set only after the rename, so a failure at any earlier step leaves the temporary for the
    // destructor to remove.
    committed_ = true;
    SyncParentFolder(final_);
  }

 private:
  std::string final_;
  std::string temp_;
  int fd_ = -1;
  bool committed_ = false;
};

}  // namespace

void WriteFileAtomically(const std::string& systemPath, std::string_view bytes, unsigned mode) {
  PosixOutputFile out(systemPath, mode);
  out.Write(bytes);
  out.Commit();
}

bool PosixFileSystem::FileExists(const std::string& path) const {
  struct stat st {};
  return ::stat(SystemPath(path).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool PosixFileSystem::FolderExists(const std::string& path) const {
  struct stat st {};
  return !path.empty() && ::stat(SystemPath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool PosixFileSystem::CreateFolders(const std::string& path) {
  std::error_code ec;
  fs::create_directories(SystemPath(path), ec);
  return FolderExists(path);
}

int PosixFileSystem::ReadWholeFile(const std::string& path, std::string& bytes) const {
  bytes.clear();
  const int fd = ::open(SystemPath(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return ErrorNumberFromErrno(errno);
  struct stat st {};
  // A folder can be opened for reading, so it is refused here with kAccessDenied; when fstat
  // fails, st stays zeroed and nothing is reserved.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    return kAccessDenied;
  }
  if (st.st_size > 0) bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int e = errno;
      ::close(fd);
      // The caller gets no partial content after a read error.
      bytes.clear();
      return ErrorNumberFromErrno(e);
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return kFileOk;
}

bool PosixFileSystem::CreateEmptyFile(const std::string& path) {
  const int fd = ::open(SystemPath(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  // O_EXCL makes the create fail when the name is taken; EEXIST then counts as success.
  if (fd < 0) return errno == EEXIST;
  ::close(fd);
  return true;
}

std::unique_ptr<OutputFile> PosixFileSystem::CreateOutput(const std::string& path) {
  return std::make_unique<PosixOutputFile>(SystemPath(path), 0644);
}

bool PosixFileSystem::DeleteFile(const std::string& path) {
  return ::unlink(SystemPath(path).c_str()) == 0;
}

bool PosixFileSystem::RenameFile(const std::string& from, const std::string& to) {
  return ::rename(SystemPath(from).c_str(), SystemPath(to).c_str()) == 0;
}

bool PosixFileSystem::LinkOrCopyFile(const std::string& from, const std::string& to) {
  const std::string src = SystemPath(from);
  const std::string dst = SystemPath(to);
  // Link under a temporary name first, so `to` is replaced in one step.
  const std::string temp = dst + ".lnk-tmp";
  ::unlink(temp.c_str());
  // link fails when the temporary name exists, hence the unlink above. When linking fails, the
  // file is copied to the temporary name instead, and in both cases one rename puts it at `to`.
  if (::link(src.c_str(), temp.c_str()) == 0) return ::rename(temp.c_str(), dst.c_str()) == 0;
  std::error_code ec;
  if (!fs::copy_file(src, temp, fs::copy_options::overwrite_existing, ec)) return false;
  return ::rename(temp.c_str(), dst.c_str()) == 0;
}

bool PosixFileSystem::CopyFile(const std::string& from, const std::string& to, bool overwrite) {
  std::error_code ec;
  // Without overwrite, copy_file fails on an existing target and the result is false.
  const auto options = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none;
  return fs::copy_file(SystemPath(from), SystemPath(to), options, ec) && !ec;
}

std::vector<std::string> PosixFileSystem::ListFolder(const std::string& folder,
                                                     const std::string& mask) const {
  std::vector<std::string> names;
  std::error_code ec;
  const std::string systemMask = SystemPath(mask);
  // An error opening or advancing through the folder ends the listing, which returns the names
  // gathered so far.
  for (fs::directory_iterator it(SystemPath(folder), ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string name = it->path().filename().string();
    // FNM_CASEFOLD ignores letter case, so "*.lng" also takes "X.LNG".
    if (::fnmatch(systemMask.c_str(), name.c_str(), FNM_CASEFOLD) == 0) {
      names.push_back(Utf8ToCp1252(name));
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace tarvo
