/*
 * Loads the zipdll shared library at run time with dlopen and resolves its entry points by name
 * into a Bindings table of function pointers. It then serves the four ArchiveLibrary operations
 * through that table. Load must succeed before Open, List, ReadEntry or Close: each throws
 * kZipdllLoadFailure while no table exists, and Need throws with the entry point's name when its
 * pointer stayed null. Release closes the handle and drops the table; Load and the destructor both
 * call it.
 */
#include "platform/archive/zipdll_library.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "zipdll.h"

namespace mvx {

// Each pointer takes the exact type of the header's declaration, so a call through it is checked
// against that signature; null means dlsym found no such symbol.
struct ZipdllLibrary::Bindings {
  decltype(&::zipCarregarArq) zipCarregarArq = nullptr;
  decltype(&::zipListarArqs) zipListarArqs = nullptr;
  decltype(&::zipLerArquivo) zipLerArquivo = nullptr;
  decltype(&::zipFecharArq) zipFecharArq = nullptr;
  decltype(&::zipLerArqAtual) zipLerArqAtual = nullptr;
  decltype(&::zipLerNomeArqContem) zipLerNomeArqContem = nullptr;
  decltype(&::zipLimparMem) zipLimparMem = nullptr;
  decltype(&::zipLerTodoArqContem) zipLerTodoArqContem = nullptr;
  decltype(&::zipArquivoExiste) zipArquivoExiste = nullptr;
};

namespace {

template <class F>
void Bind(void* handle, const char* name, F& slot) {
  // dlsym returns null for a missing symbol; the slot is left null here and Need reports it only
  // when that entry point is called.
  slot = reinterpret_cast<F>(::dlsym(handle, name));
}

template <class F>
F Need(F f, const char* name) {
  if (!f) throw std::runtime_error(std::string("zipdll.dll: ") + name + " ausente");
  return f;
}

}  // namespace

ZipdllLibrary::~ZipdllLibrary() { Release(); }

bool ZipdllLibrary::Load(const std::string& fallbackFolder) {
  // Unloads any earlier library first, so loading twice never leaks a handle or a table.
  Release();
  handle_ = ::dlopen(kFileName, RTLD_NOW | RTLD_LOCAL);
  // With fallbackFolder "/opt/game/" the second attempt opens "/opt/game/libzipdll.so", and a
  // folder without the trailing slash gets one added. An empty folder means only the platform
  // search is tried.
  if (!handle_ && !fallbackFolder.empty()) {
    std::string path = fallbackFolder;
    if (path.back() != '/') path += '/';
    path += kFileName;
    handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  }
  if (!handle_) return false;
  bound_ = new Bindings;
  Bind(handle_, "zipCarregarArq", bound_->zipCarregarArq);
  Bind(handle_, "zipListarArqs", bound_->zipListarArqs);
  Bind(handle_, "zipLerArquivo", bound_->zipLerArquivo);
  Bind(handle_, "zipFecharArq", bound_->zipFecharArq);
  Bind(handle_, "zipLerArqAtual", bound_->zipLerArqAtual);
  Bind(handle_, "zipLerNomeArqContem", bound_->zipLerNomeArqContem);
  Bind(handle_, "zipLimparMem", bound_->zipLimparMem);
  Bind(handle_, "zipLerTodoArqContem", bound_->zipLerTodoArqContem);
  Bind(handle_, "zipArquivoExiste", bound_->zipArquivoExiste);
  return true;
}

bool ZipdllLibrary::Release() {
  if (!handle_) return true;
  // The handle is cleared and the table freed even when dlclose fails; the false only reports it.
  const bool ok = ::dlclose(handle_) == 0;
  handle_ = nullptr;
  delete bound_;
  bound_ = nullptr;
  return ok;
}

void ZipdllLibrary::Open(const std::string& archivePath) {
  if (!bound_) throw std::runtime_error(kZipdllLoadFailure);
  Need(bound_->zipCarregarArq, "zipCarregarArq")(archivePath.c_str());
}

std::string ZipdllLibrary::List() {
  if (!bound_) throw std::runtime_error(kZipdllLoadFailure);
  const char* text = Need(bound_->zipListarArqs, "zipListarArqs")();
  return text ? std::string(text) : std::string();
}

bool ZipdllLibrary::ReadEntry(const std::string& entry, std::string& bytes) {
  if (!bound_) throw std::runtime_error(kZipdllLoadFailure);
  int size = 0;
  const void* data = Need(bound_->zipLerArquivo, "zipLerArquivo")(entry.c_str(), &size);
  // A null block or a negative size counts as unreadable, and bytes is left empty.
  if (!data || size < 0) {
    bytes.clear();
    return false;
  }
  // The memory is the library's until its next call: copy it at once.
  bytes.assign(static_cast<const char*>(data), static_cast<std::size_t>(size));
  return true;
}

void ZipdllLibrary::Close() {
  if (!bound_) throw std::runtime_error(kZipdllLoadFailure);
  Need(bound_->zipFecharArq, "zipFecharArq")();
}

std::string ExecutableFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Without /proc/self/exe the empty result makes Load try only the platform search.
  if (ec) return {};
  std::string folder = exe.parent_path().string();
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

bool LoadZipdllOrReport(ZipdllLibrary& library) {
  if (library.Load(ExecutableFolder())) return true;
  std::fprintf(stderr, "%s\n", kZipdllLoadFailure);
  return false;
}

}  // namespace mvx
