#pragma once
#include "platform/FileSystem.h"

namespace tarvo {

// Files on this desktop. Program paths are Windows-1252 and become UTF-8 here.
class PosixFileSystem : public FileSystem {
 public:
  bool FileExists(const std::string& path) const override;
  bool FolderExists(const std::string& path) const override;
  bool CreateFolders(const std::string& path) override;
  int ReadWholeFile(const std::string& path, std::string& bytes) const override;
  bool CreateEmptyFile(const std::string& path) override;
  std::unique_ptr<OutputFile> CreateOutput(const std::string& path) override;
  bool DeleteFile(const std::string& path) override;
  bool RenameFile(const std::string& from, const std::string& to) override;
  bool LinkOrCopyFile(const std::string& from, const std::string& to) override;
  bool CopyFile(const std::string& from, const std::string& to, bool overwrite) override;
  std::vector<std::string> ListFolder(const std::string& folder,
                                      const std::string& mask) const override;
};

// The system form of a program path.
std::string SystemPath(const std::string& path);
// Writes bytes to path through a temporary file, fsync and an atomic rename. Throws FileError.
void WriteFileAtomically(const std::string& systemPath, std::string_view bytes, unsigned mode);

}  // namespace tarvo
