#pragma once
// A level that exists only to exercise the shared protocol end to end: it borrows the
// constants of any level by number, and answers with three plain buttons. It lives in
// its own scene ("protocol"), never in a stage.
#include "game/core/level.h"

namespace pz {

class ProtocolLevel : public Level {
  PZ_COMPONENT(ProtocolLevel)
 public:
  const LevelRow& row() const override;
  void b1() { wrong(); }
  void b2() { right(); }
  void b3() { rightRoot(); }
  int level = 2;  // whose constants to use
};

// Opens the protocol scene's level as a stage would: hides the select panel, shows the
// level's root, number and booster bar.
class ProtocolOpener : public Component {
  PZ_COMPONENT(ProtocolOpener)
 public:
  void open();
  ObjRef select, root, number, boosting, panel;
};

// Shows a stored integer (the balance, the IQ) on its label every frame.
class KeyLabel : public Component {
  PZ_COMPONENT(KeyLabel)
 public:
  void update() override;
  std::string key;
  std::string prefix;
};

}  // namespace pz
