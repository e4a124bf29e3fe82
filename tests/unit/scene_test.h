#pragma once
// What the fixtures over a loaded scene share: its world and store, an object and its parts
// by name, and a finger's tap. Each fixture says how its game runs a frame.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/play/headless_game.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/store/store.h"

namespace pz::test {

class SceneTest : public ::testing::Test, protected HeadlessGame {
 protected:
  // One frame, as this fixture's game runs them.
  virtual void frame() = 0;
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

  World& world() { return *engine_->world(); }
  Store& store() { return engine_->store(); }

  // The one object of that name, shown or hidden.
  ObjRef object(const std::string& name) {
    ObjRef found;
    for (ObjRef r : world().allObjects())
      if (r.name() == name) {
        EXPECT_FALSE(found) << "two objects named " << name;
        found = r;
      }
    EXPECT_TRUE(found) << "no object named " << name;
    return found;
  }

  // The first component of type T on the named object; fails the test when there is none.
  template <class T>
  T& part(const std::string& objectName) {
    T* c = object(objectName).template component<T>();
    EXPECT_NE(c, nullptr) << objectName << " has no " << T::className();
    static T none;
    return c ? *c : none;
  }

  // A finger presses on the object's centre in one frame and lifts in the next.
  void tap(ObjRef o) {
    Vec2 p = engine_->view().toScreen(o.worldPosition());
    engine_->input().setFingers({p});
    frame();
    engine_->input().setFingers({});
    frame();
  }

  static int logged(std::string_view line) { return log().countEqual(line); }
};

}  // namespace pz::test
