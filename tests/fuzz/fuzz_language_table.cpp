// libFuzzer: any bytes as the language table file. Parsing must never crash; a table that
// loads hands out every text it holds in every language.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/log/log.h"
#include "game/i18n/language_table.h"
#include "game/i18n/languages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<pz::TableError> errors;
  const pz::LanguageTable table = pz::LanguageTable::parse(text, errors);
  for (const pz::TableError& e : errors) {
    if (e.line < 1 || e.message.empty() || pz::oneLine(e.message) != e.message) __builtin_trap();
  }
  for (const std::string& key : table.keys())
    for (std::string_view code : pz::kLanguageCodes) (void)table.lookup(code, key, {"1", "2"});
  return 0;
}
