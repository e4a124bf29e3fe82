#pragma once
// Scenes written to a private folder and loaded the way the engine loads them, with a
// probe class that has a field of every kind the loader wires.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/parts/register.h"
#include "engine/core/parts/visuals.h"
#include "engine/core/scene_loader.h"
#include "engine/physics/physics_world.h"

namespace pz::test {

class LoaderProbe : public Component {
  PZ_COMPONENT(LoaderProbe)
 public:
  void poke() { ++pokes; }
  int count = 0;
  float speed = 0;
  bool on = false;
  std::string word;
  Vec3 offset;
  ObjRef buddy;
  CRef<Label> caption;
  CRef<LoaderProbe> peer;
  CRef<Component> any;
  int pokes = 0;
};

inline void registerLoaderParts() {
  static const bool done = [] {
    registerEngineParts();
    registerPhysicsParts();
    ClassBuilder<LoaderProbe> b("LoaderProbe");
    Component::reflect(b);
    b.field("count", &LoaderProbe::count)
        .field("speed", &LoaderProbe::speed)
        .field("on", &LoaderProbe::on)
        .field("word", &LoaderProbe::word)
        .field("offset", &LoaderProbe::offset)
        .field("buddy", &LoaderProbe::buddy)
        .field("caption", &LoaderProbe::caption)
        .field("peer", &LoaderProbe::peer)
        .field("any", &LoaderProbe::any)
        .handler("poke", &LoaderProbe::poke)
        .add();
    return true;
  }();
  (void)done;
}

class LoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerLoaderParts();
    static int counter = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("pz-loader-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(dir_ / "scenes");
    opts_.sceneDir = (dir_ / "scenes").string();
    opts_.pictureExists = [](const std::string& p) { return p == "emoji:1f600" || p == "star"; };
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // Writes a file under the scene folder (or beside it, for "../x").
  void write(const std::string& relative, const std::string& text) {
    std::filesystem::path p = dir_ / "scenes" / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }

  SceneLoadResult load(const std::string& text) {
    return loadSceneText(text, "level.json", {}, opts_);
  }

  // The one object of that name; fails the test when there are none or several.
  static ObjRef named(World& w, const std::string& name) {
    std::vector<ObjRef> found;
    for (ObjRef r : w.allObjects())
      if (r.name() == name) found.push_back(r);
    EXPECT_EQ(found.size(), 1u) << "objects named " << name;
    return found.empty() ? ObjRef{} : found[0];
  }

  // Names from the root down to the object: "board/piece".
  static std::string pathOf(ObjRef r) {
    std::string p = r.name();
    for (ObjRef up = r.get()->parent(); up; up = up.get()->parent()) p = up.name() + "/" + p;
    return p;
  }

  std::filesystem::path dir_;
  SceneLoadOptions opts_;
};

}  // namespace pz::test
