/*
 * Takes a translation key from the object's Label and keeps writing that key's translation back
 * into the same Label. start() captures the key, and refresh() does the writing, called from
 * start(), from each update, from setArguments() and by the translator on a language change. Once
 * captured, the key lives in key_, because the label then holds only the translation.
 */
#include "game/i18n/localized_text.h"

#include "engine/core/parts/visuals.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "game/i18n/localization.h"
#include "game/i18n/text_format.h"

namespace pz {

std::string LocalizedText::describe() const {
  return gameObject().name() + " (" + name() + ")";
}

void LocalizedText::start() {
  Label* label = gameObject().component<Label>();
  // Decided once here: without a label at this point, refresh() returns at once from then on.
  has_label_ = label != nullptr;
  if (!label) {
    log().warning(fillPlaceholders("{0}: Text component was not found!", {describe()}));
    return;
  }
  // A copy of a text already shown keeps the original's key: its label shows a translation.
  if (!key_valid_) {
    key_ = label->text;
    key_valid_ = !key_.empty() && key_.front() == '^';
    if (!key_valid_)
      log().warning(
          fillPlaceholders("{0}: Translation key was not found! Found {1}", {describe(), key_}));
  }
  refresh();
}

void LocalizedText::update() {
  // Once the key is valid, text that other code puts in the label lasts only until this runs.
  refresh();
}

void LocalizedText::refresh() {
  if (!has_label_) return;
  Label* label = gameObject().component<Label>();
  if (!label) return;
  if (!key_valid_) {
    // Another script may write the key later; until then the label keeps its own text.
    if (label->text.empty() || label->text.front() != '^') return;
    key_ = label->text;
    key_valid_ = true;
  }
  Localization* loc = localization_.get();
  if (!loc) {
    loc = Localization::of(world());
    localization_ = CRef<Localization>(loc);
  }
  if (!loc) {
    if (!warned_no_localization_)
      log().warning(describe() + ": no Localization in this scene, the text stays untranslated");
    // refresh() runs on every update, so the flag limits this to one warning per component. The
    // search itself goes on, and a translator added later is found.
    warned_no_localization_ = true;
    return;
  }
  label->text = loc->lookup(key_, args_);
}

void LocalizedText::setArguments(std::vector<std::string> args) {
  args_ = std::move(args);
  // Before start() the values are only kept; the refresh in start() fills them in.
  if (started()) refresh();
}

namespace {
const bool registered = [] {
  ClassBuilder<LocalizedText>("LocalizedText").base<Component>().add();
  ClassBuilder<LocalizedText>("LocalizedText3D").base<Component>().alias("LocalizedText").add();
  return true;
}();
}  // namespace

}  // namespace pz
