/*
 * Holds one process-wide hook in a function-local static; setFileFaultHook replaces it, and
 * injectedFileFault calls it only when set.
 */
#include "platform/files/fault_injection.h"

namespace plat {
namespace {
FileFaultHook& hook() {
  static FileFaultHook installed;
  return installed;
}
}  // namespace

void setFileFaultHook(FileFaultHook h) { hook() = std::move(h); }

int injectedFileFault(FileStep step, const std::filesystem::path& path) { return hook() ? hook()(step, path) : 0; }

}  // namespace plat
