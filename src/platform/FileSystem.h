#pragma once
// Files and folders. Paths are program text (Windows-1252 bytes); a backend converts them to the
// system's own form.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

// System error numbers the program knows, as the original platform numbers them.
enum FileErrorCode : int {
  kFileOk = 0,
  kFileNotFound = 2,
  kPathNotFound = 3,
  kAccessDenied = 5,
  kReadFault = 30,
};

// A file being written. Nothing reaches the final name until Commit(); a file that was never
// committed is removed when the object goes.
class OutputFile {
 public:
  virtual ~OutputFile() = default;
  // Throws FileError when the bytes cannot be written.
  virtual void Write(std::string_view bytes) = 0;
  // Flushes and syncs the data, then gives the file its final name by an atomic rename.
  // Throws FileError on failure; the final name is then untouched.
  virtual void Commit() = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual bool FileExists(const std::string& path) const = 0;
  virtual bool FolderExists(const std::string& path) const = 0;
  // Creates the folder and its missing parents; true when it exists afterwards.
  virtual bool CreateFolders(const std::string& path) = 0;
  // Reads the whole file into bytes. Returns kFileOk or the error number.
  virtual int ReadWholeFile(const std::string& path, std::string& bytes) const = 0;
  // Creates an empty file when no file of that name exists. False when it could not be created.
  virtual bool CreateEmptyFile(const std::string& path) = 0;
  // Writes to a temporary name beside path; Commit() renames it onto path.
  virtual std::unique_ptr<OutputFile> CreateOutput(const std::string& path) = 0;
  virtual bool DeleteFile(const std::string& path) = 0;
  // Atomic rename; an existing file at `to` is replaced.
  virtual bool RenameFile(const std::string& from, const std::string& to) = 0;
  // Makes `to` a second name of `from` (a hard link, or a copy where links are not possible),
  // replacing what was at `to`. `from` stays in place throughout.
  virtual bool LinkOrCopyFile(const std::string& from, const std::string& to) = 0;
  virtual bool CopyFile(const std::string& from, const std::string& to, bool overwrite) = 0;
  // Names (without folder) of the files in folder that match mask ("*.lng"), in name order.
  virtual std::vector<std::string> ListFolder(const std::string& folder,
                                              const std::string& mask) const = 0;
};

}  // namespace tarvo
