#pragma once
// Levels completed by a flag that a contact raises: piece 1 touching "yes" raises the first
// flag of sc, and from then on every contact of any copy switches the row's objects and
// starts the completion again. The copy on the booster bar serves the hint and the skip.
#include <array>
#include <string>
#include <vector>

#include "game/core/contact_flags.h"
#include "game/levels/forms/form.h"

namespace pz {

struct ContactFlagRow {
  std::string name;                 // S2l29, S2l34
  std::string holder;               // the flag holder class sc must be
  std::vector<std::string> show;    // objects shown once the flag is up
  std::vector<std::string> hide{};  // objects hidden then
  // The completion shows V after the level's delay and takes the number only with the
  // panel; otherwise the answer is an ordinary right one.
  bool numberLast = false;
  std::vector<std::string> declared{};  // int fields the scene format names; sc's flag counts
};

class ContactFlagLevel : public Level {
  PZ_COMPONENT(ContactFlagLevel)
 public:
  void onTriggerEnter(ObjRef other) override;
  Routine Spawn1() override;
  const ContactFlagRow& flagRow() const { return classRow<ContactFlagRow>(); }
  static std::string checkWiring(ContactFlagLevel& l);

  CRef<FlagHolder> sc;

  template <class C>
  static void reflect(ClassBuilder<C>& b) {
    b.field("sc", &ContactFlagLevel::sc);
  }
  template <class C>
  static void reflectRow(ClassBuilder<C>& b, const ContactFlagRow& r) {
    switchFields(b, r.show, r.hide, &ContactFlagLevel::objects_);
    arrayFields(b, FieldType::Int, r.declared, &ContactFlagLevel::declared_);
    b.check(&C::checkWiring);
  }

 private:
  // Waits the level's delay, shows V, waits 1 s, then completes and takes the number too.
  Routine markThenNumber();
  std::array<ObjRef, 4> objects_{};  // the row's shown, then hidden objects
  std::array<int, 1> declared_{};
};

}  // namespace pz
