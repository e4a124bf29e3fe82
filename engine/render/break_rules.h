#pragma once
// Where a paragraph may break into lines and where its words end, by the rules of one
// language: ICU on the desktop (as on phones), the browser's own segmenter on the web.
#include <memory>
#include <string_view>
#include <vector>

namespace pz {

class BreakRules {
 public:
  // A language code of the game ("EN", "ZH", "JA", ...).
  explicit BreakRules(std::string_view languageCode);
  ~BreakRules();
  BreakRules(const BreakRules&) = delete;
  BreakRules& operator=(const BreakRules&) = delete;

  // marks[i] (0 <= i <= size): a line may break before character i. All true when the
  // platform has no rules to offer (logged once).
  std::vector<bool> lineBreaks(std::u32string_view text) const;
  // marks[i]: a word ends before character i (Chinese and Japanese words carry no spaces).
  std::vector<bool> wordEnds(std::u32string_view text) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pz
