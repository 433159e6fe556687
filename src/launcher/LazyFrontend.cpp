/*
 * Loads the window module on first use and hands out its Frontend. FrontendModulePath picks the
 * file from the executable's own path. Get opens the file, resolves the create and destroy entry
 * points and creates the frontend only once. The destructor hands the frontend back through the
 * stored destroy function.
 */
#include "launcher/LazyFrontend.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace tarvo {
namespace {

// Empty when /proc/self/exe cannot be read; the module path is then built from an empty folder and
// so becomes relative.
std::string ThisExecutable() {
  std::error_code ec;
  const auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : path.string();
}

}  // namespace

// /usr/bin/tarvo2000 gives /usr/bin/tarvo2000-qt.so when that file exists, else
// /usr/lib/tarvo2000/tarvo2000-qt.so.
std::string FrontendModulePath(const std::string& executablePath) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(executablePath).parent_path();
  const fs::path beside = folder / kFrontendModuleName;
  std::error_code ec;
  if (fs::exists(beside, ec)) return beside.string();
  return (folder.parent_path() / "lib" / "tarvo2000" / kFrontendModuleName).string();
}

LazyFrontend::LazyFrontend(int& argc, char** argv, std::string registryFile)
    : argc_(argc), argv_(argv), registryFile_(std::move(registryFile)) {}

LazyFrontend::~LazyFrontend() {
  if (frontend_ != nullptr) destroy_(frontend_);
  // The module stays mapped: the toolkit registers handlers that run at process exit.
}

Frontend& LazyFrontend::Get() {
  if (frontend_ != nullptr) return *frontend_;
  const std::string path = FrontendModulePath(ThisExecutable());
  // RTLD_NOW resolves every symbol at load, so an incomplete module fails here rather than at a
  // later call.
  module_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module_ != nullptr) {
    auto create = reinterpret_cast<decltype(&tarvo2000_create_frontend)>(
        ::dlsym(module_, "tarvo2000_create_frontend"));
    destroy_ = reinterpret_cast<decltype(&tarvo2000_destroy_frontend)>(
        ::dlsym(module_, "tarvo2000_destroy_frontend"));
    if (create != nullptr && destroy_ != nullptr) {
      // argc_ is a reference, so the module gets the address of the caller's own argc.
      frontend_ = create(&argc_, argv_, registryFile_.c_str());
    }
  }
  if (frontend_ == nullptr) {
    const char* reason = module_ == nullptr ? ::dlerror() : "entry point missing";
    std::fprintf(stderr, "tarvo2000: cannot load the windows (%s): %s\n", path.c_str(),
                 reason != nullptr ? reason : "unknown error");
    std::_Exit(2);
  }
  return *frontend_;
}

}  // namespace tarvo
