#pragma once
// Shows a translated text in the Label of its object. The label is written with a key
// ("^Play"); from its first showing on, it shows that key's text in the current language.
// Registered as LocalizedText (UI text) and LocalizedText3D (3D text): both draw a Label.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace pz {

class Label;
class Localization;

class LocalizedText : public Component {
  PZ_COMPONENT(LocalizedText)
 public:
  void start() override;
  void update() override;

  // Shows the key's text in the current language now.
  void refresh();
  // Values for the key's {0}, {1}, ... placeholders (a level number, a price); shown at once.
  void setArguments(std::vector<std::string> args);

  const std::string& key() const { return key_; }
  // False while the label held no "^key" yet.
  bool keyValid() const { return key_valid_; }

 private:
  // "Title (LocalizedText)": how the warnings name this component.
  std::string describe() const;

  std::string key_;
  bool key_valid_ = false;
  bool has_label_ = false;
  bool warned_no_localization_ = false;
  std::vector<std::string> args_;
  CRef<Localization> localization_;  // found on first use
};

}  // namespace pz
