#pragma once
// S2l3 and S2l9: a drop level that, once solved, holds its object b1 at a fixed local
// position on every frame, whatever else moves it.
#include <string>
#include <vector>

#include "game/levels/stage2/drop_level.h"

namespace pz {

struct SnapDropRow {
  std::string name;       // S2l3, S2l9
  std::string flagField;  // wheel, b1_1
  Vec3 snap;              // local position of b1 once solved
};

const std::vector<SnapDropRow>& snapDropTable();

class SnapDropLevel : public DropLevel {
  PZ_COMPONENT(SnapDropLevel)
 public:
  // Holds b1 in place once solved.
  void update() override;
  // This class's row of the table.
  const SnapDropRow& snapRow() const;

  ObjRef b1;
  int solved = 0;  // wheel / b1_1: 1 once the right contact happened

 protected:
  void onYes() override;

 private:
  mutable const SnapDropRow* snap_row_ = nullptr;
};

}  // namespace pz
