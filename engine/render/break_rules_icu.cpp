// ICU's line and word rules, for every build but the web's.
#ifndef __EMSCRIPTEN__
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <string>

#include "engine/log/log.h"
#include "engine/render/break_rules.h"

namespace pz {

namespace {

// Strict line breaking for Chinese and Japanese keeps small kana and the iteration marks off
// the start of a line, as their readers expect.
std::string icuLocale(std::string_view code) {
  if (code == "ZH") return "zh@lb=strict";
  if (code == "JA") return "ja@lb=strict";
  std::string lower;
  for (char c : code) lower.push_back(char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
  return lower.empty() ? "en" : lower;
}

std::vector<bool> boundaries(icu::BreakIterator* it, std::u32string_view text) {
  std::vector<bool> marks(text.size() + 1, it == nullptr);
  if (!it || text.empty()) return marks;
  icu::UnicodeString units;
  for (char32_t c : text) units.append(UChar32(c));
  // ICU counts UTF-16 units; the layout counts characters.
  std::vector<int> at(std::size_t(units.length()) + 1, -1);
  int n = 0;
  for (int32_t u = 0; u < units.length(); u = units.moveIndex32(u, 1)) at[std::size_t(u)] = n++;
  at[std::size_t(units.length())] = n;
  it->setText(units);
  for (int32_t b = it->first(); b != icu::BreakIterator::DONE; b = it->next())
    if (at[std::size_t(b)] >= 0) marks[std::size_t(at[std::size_t(b)])] = true;
  return marks;
}

}  // namespace

struct BreakRules::Impl {
  std::unique_ptr<icu::BreakIterator> lines;
  std::unique_ptr<icu::BreakIterator> words;
};

BreakRules::BreakRules(std::string_view code) : impl_(std::make_unique<Impl>()) {
  const icu::Locale locale(icuLocale(code).c_str());
  UErrorCode status = U_ZERO_ERROR;
  impl_->lines.reset(icu::BreakIterator::createLineInstance(locale, status));
  if (U_FAILURE(status)) {
    log().error(std::string("no line breaking rules: ") + u_errorName(status));
    impl_->lines.reset();
  }
  status = U_ZERO_ERROR;
  impl_->words.reset(icu::BreakIterator::createWordInstance(locale, status));
  if (U_FAILURE(status)) {
    log().error(std::string("no word breaking rules: ") + u_errorName(status));
    impl_->words.reset();
  }
}

BreakRules::~BreakRules() = default;

std::vector<bool> BreakRules::lineBreaks(std::u32string_view text) const {
  return boundaries(impl_->lines.get(), text);
}

std::vector<bool> BreakRules::wordEnds(std::u32string_view text) const {
  return boundaries(impl_->words.get(), text);
}

}  // namespace pz
#endif
