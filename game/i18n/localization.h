#pragma once
// The scene's translator: holds the language table, knows the current language and
// re-translates every LocalizedText when it changes. One per scene that shows texts.
//
//   if (auto* loc = Localization::of(world())) loc->setLanguage("DE");
//   std::string s = Localization::of(world())->lookup("^Level", {"12"});
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "game/i18n/language_table.h"

namespace pz {

class Localization : public Component {
  PZ_COMPONENT(Localization)
 public:
  // Loads the table at scene start, so the language is chosen even before a text asks.
  void start() override;

  // The scene's localization, loaded and with a language set; nullptr when there is none.
  static Localization* of(World& world);

  // Reads the table and picks the starting language, once; later calls do nothing.
  void ensureLoaded();
  // Makes code current (an unknown code logs an error and gives "EN"), stores it under
  // "game_language" and re-translates every translated text in the scene.
  void setLanguage(const std::string& code);
  // The current language's code.
  const std::string& language() const { return current_; }
  // key's text in the current language; see LanguageTable::lookup.
  std::string lookup(std::string_view key, const std::vector<std::string>& args = {}) const;
  const LanguageTable& table() const { return *table_; }

  // The table file, relative to the asset folder.
  std::string file = "lang/puzzlora.tsv";

 private:
  void loadTable();
  void applyLanguage(const std::string& code);

  // Shared with the other scenes' translators that read the same text.
  std::shared_ptr<const LanguageTable> table_ = std::make_shared<const LanguageTable>();
  std::string current_{"EN"};
  bool loaded_ = false;
};

// key's text in the player's language, in any scene: one without a translator gets one.
// Texts built in code (service screens, shares, notices) come through here.
std::string translate(World& world, std::string_view key, const std::vector<std::string>& args = {});

}  // namespace pz
