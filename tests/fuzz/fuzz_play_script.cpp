// libFuzzer: any bytes as a play script. The parser accepts it or names one line and what
// is wrong there, on one line; it never crashes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/play/script.h"
#include "engine/log/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const pz::play::ParseResult r = pz::play::parseScript(text, "fuzz.play");
  if (!r.ok()) {
    const std::string shown = r.error->toString();
    if (r.error->line < 1 || pz::oneLine(shown) != shown) __builtin_trap();
  }
  return 0;
}
