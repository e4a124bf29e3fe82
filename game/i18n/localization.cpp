/*
 * Loads the language table, settles the starting language and pushes a language change out to the
 * scene's texts. The load runs once per translator, on the first of start(), of(), setLanguage()
 * or translate() to need it, and takes its table from a parse shared between translators. A change
 * updates the current code, the store, the game context and the fonts before the started texts are
 * refreshed, because those read the current code through lookup().
 */
#include "game/i18n/localization.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/font_chain.h"
#include "engine/runtime/engine.h"
#include "engine/store/store.h"
#include "game/core/game_context.h"
#include "game/core/keys.h"
#include "game/i18n/languages.h"
#include "game/i18n/localized_text.h"
#include "game/i18n/text_format.h"
#include "platform/device.h"

namespace pz {

namespace {

// A table parsed from exactly this text. Every scene has its own translator, and parsing the
// whole table cost about 2 ms of each scene's start.
struct ParsedTable {
  std::string text;
  std::shared_ptr<const LanguageTable> table;
  std::vector<TableError> errors;
};

std::shared_ptr<const ParsedTable> g_parsed;  // the last one made

bool readWhole(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  out = std::move(text).str();
  return true;
}

// Keeps one entry, matched by the whole text. A different text replaces it, while translators that
// hold the old table keep it alive through their own shared_ptr.
std::shared_ptr<const ParsedTable> parsedFrom(std::string text) {
  if (g_parsed && g_parsed->text == text) return g_parsed;
  auto made = std::make_shared<ParsedTable>();
  // Parsing has to come before the move below, which gives the text away.
  made->table = std::make_shared<const LanguageTable>(LanguageTable::parse(text, made->errors));
  made->text = std::move(text);
  g_parsed = made;
  return made;
}

}  // namespace

void Localization::start() {
  ensureLoaded();
}

Localization* Localization::of(World& world) {
  Localization* found = nullptr;
  for (Component* c : world.allComponents()) {
    if (auto* l = dynamic_cast<Localization*>(c)) {
      found = l;
      break;
    }
  }
  // A text's start() may run before the translator's own, so the load cannot be left to start().
  if (found) found->ensureLoaded();
  return found;
}

void Localization::ensureLoaded() {
  if (loaded_) return;
  // Set before the work: applyLanguage refreshes texts, which can come back here through of() and
  // must not start a second load.
  loaded_ = true;
  loadTable();

  std::string code;
  if (store().has(keys::GameLanguage)) {
    code = store().getString(keys::GameLanguage);
  } else if (Device* device = deviceOf(*this)) {
    code = codeForSystemLanguage(device->systemLanguage());
  } else {
    log().error("Localization: no device to ask for the system language");
  }
  // A code outside the seven, such as the "" that "Korean" gives, becomes "EN" here, without the
  // error applyLanguage logs for an unknown code. The result is stored, so a later load finds it
  // there and does not ask the device.
  applyLanguage(isLanguageCode(code) ? code : std::string(kDefaultLanguage));
}

// On either early return table_ stays the empty table it was built with, never null, so lookup()
// still works and reports missing translations.
void Localization::loadTable() {
  Engine* engine = engineOf(*this);
  if (!engine) {
    log().error("Localization: no engine, so no asset folder to read " + file + " from");
    return;
  }
  std::string text;
  if (!readWhole(engine->config().assetsDir + "/" + file, text)) {
    log().error("Localization: cannot read the language table " + file);
    return;
  }
  const std::shared_ptr<const ParsedTable> parsed = parsedFrom(std::move(text));
  table_ = parsed->table;
  // The errors are kept with the shared parse, so a translator that reuses it still logs them.
  const std::vector<TableError>& errors = parsed->errors;
  for (const TableError& e : errors)
    log().error(file + ":" + std::to_string(e.line) + ": " + e.message);
  if (!errors.empty()) log().error("Localization: " + file + " was not loaded");
  // A table may hold fewer languages, but the game offers all seven: a column lost from the
  // header would otherwise show only as "Translation missing" on every text of that language.
  if (errors.empty()) {
    for (std::string_view code : kLanguageCodes) {
      // A header with only RU and EN logs five errors, one for each other code.
      const auto& declared = table_->declared();
      if (std::find(declared.begin(), declared.end(), code) == declared.end())
        log().error(file + ":" + std::to_string(table_->headerLine()) + ": the header has no " +
                    std::string(code) + " column, so every " + std::string(code) +
                    " text reads \"Translation missing\"");
    }
  }
}

void Localization::setLanguage(const std::string& code) {
  ensureLoaded();
  applyLanguage(code);
}

void Localization::applyLanguage(const std::string& code) {
  if (table_->hasLanguage(code)) {
    current_ = code;
  } else {
    current_ = std::string(kDefaultLanguage);
    log().error(fillPlaceholders("Language {0} not recognized! Using default language.", {code}));
  }
  store().setString(keys::GameLanguage, current_);
  if (GameContext* game = gameOf(*this)) {
    game->language = current_;
    if (game->engine.fonts()) game->engine.fonts()->setLanguage(current_);
  }
  // Texts that have not started are passed over, since their own start() fetches the current
  // language.
  for (Component* c : world().allComponents())
    if (auto* text = dynamic_cast<LocalizedText*>(c); text && text->started()) text->refresh();
}

std::string Localization::lookup(std::string_view key, const std::vector<std::string>& args) const {
  return table_->lookup(current_, key, args);
}

namespace {
const bool registered = [] {
  ClassBuilder<Localization>("Localization")
      .base<Component>()
      .field("file", &Localization::file)
      .check([](Localization& l) -> std::string {
        // ".." is refused anywhere in the path, so even "lang/a..b.tsv" fails.
        if (l.file.empty() || l.file.front() == '/' || l.file.find("..") != std::string::npos)
          return "file: the language table is a path inside the asset folder, found \"" + l.file +
                 "\"";
        return "";
      })
      .add();
  return true;
}();
}  // namespace

std::string translate(World& world, std::string_view key, const std::vector<std::string>& args) {
  Localization* loc = Localization::of(world);
  if (!loc) {
    loc = world.addComponent<Localization>(world.create("Localization"));
    // lookup() follows at once, so the load cannot wait for the new component's start().
    loc->ensureLoaded();
  }
  return loc->lookup(key, args);
}

}  // namespace pz
