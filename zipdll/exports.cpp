// The nine entry points over one current archive.
#include <string>

#include "zip_reader.h"
#include "zipdll.h"

namespace {

// One reader, made on first use, serves every entry point, so all calls share the current archive
// and its single read buffer.
zipdll::ZipReader& Current() {
  static zipdll::ZipReader reader;
  return reader;
}

// *size is zeroed first so that every failure leaves it at 0. Read refuses entries above
// kMaxEntryBytes, so the size always fits an int. The returned bytes live in the reader's buffer
// until the next read, zipLimparMem or close.
const void* Entry(long long index, int* size) {
  if (size) *size = 0;
  const std::string* bytes = Current().Read(index);
  if (!bytes) return nullptr;
  if (size) *size = static_cast<int>(bytes->size());
  // An empty entry still answers with an address: it was read.
  return bytes->data();
}

}  // namespace

extern "C" {

int zipCarregarArq(const char* path) { return Current().Open(path) ? 1 : 0; }

const char* zipListarArqs(void) { return Current().Listing().c_str(); }

const void* zipLerArquivo(const char* name, int* size) {
  // A null name maps to index -1, which Read turns into a null answer.
  return Entry(name ? Current().Find(name) : -1, size);
}

int zipFecharArq(void) { return Current().Close() ? 1 : 0; }

const char* zipLerArqAtual(void) { return Current().Path().c_str(); }

const char* zipLerNomeArqContem(const char* text) {
  const std::string* name = text ? Current().FindContaining(text) : nullptr;
  return name ? name->c_str() : nullptr;
}

void zipLimparMem(void) { Current().ReleaseBuffer(); }

const void* zipLerTodoArqContem(const char* text, int* size) {
  const std::string* name = text ? Current().FindContaining(text) : nullptr;
  // FindContaining only returns names that Find can look up, so this reads the first entry listed
  // under that name.
  return Entry(name ? Current().Find(*name) : -1, size);
}

int zipArquivoExiste(const char* name) { return name && Current().Find(name) >= 0 ? 1 : 0; }

}  // extern "C"
