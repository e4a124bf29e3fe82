#pragma once
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace pz {

// One node of the scene tree. Owned by its World; reach it through an ObjRef.
class Object {
 public:
  std::string name;
  std::string tag;
  Vec3 position;             // local, relative to the parent
  Vec3 scale{1, 1, 1};
  float rotation = 0;        // degrees about z
  int layer = 0;             // drawing order between siblings' subtrees; higher is on top
  // Seen, never felt: the renderer draws the subtree scaled by drawnScale about this object's
  // centre and shifted by drawnLift (world units). Physics, hit tests and every position
  // ignore both, so a piece can wiggle without touching anything (a tapped piece's hop).
  float drawnScale = 1;
  Vec3 drawnLift{};

  bool activeSelf() const { return active_; }
  // Shown, with every parent shown; cached and kept current by the world.
  bool visible() const { return visible_; }
  ObjRef self() const { return self_; }
  ObjRef parent() const { return parent_; }
  const std::vector<ObjRef>& children() const { return children_; }
  const std::vector<SlotId>& components() const { return components_; }
  // The template this object was copied from (for spawned roots), else null.
  ObjRef spawnedFrom() const { return spawned_from_; }
  bool pendingDestroy() const { return pending_destroy_; }

 private:
  friend class World;
  bool active_ = true;
  bool visible_ = false;
  bool pending_destroy_ = false;
  ObjRef self_;
  ObjRef parent_;
  ObjRef spawned_from_;
  std::vector<ObjRef> children_;
  std::vector<SlotId> components_;
};

}  // namespace pz
