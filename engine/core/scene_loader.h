#pragma once
// Builds a World from scene files. Everything is checked before the scene is used;
// a bad file fails the whole load with one message naming the file and JSON path.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/world.h"

namespace pz {

struct SceneLoadOptions {
  std::string sceneDir;  // folder of the scene files; includes are relative to it
  // Whether a picture name exists in the art set (null: not checked).
  std::function<bool(const std::string&)> pictureExists;
};

struct SceneLoadResult {
  std::unique_ptr<World> world;  // null on failure
  std::string error;             // "FILE: /json/path: what is wrong"
};

// Loads `<sceneDir>/<name>.json` with its includes into a new world.
SceneLoadResult loadScene(const std::string& name, WorldServices services, const SceneLoadOptions& opts);
// Loads from text (tests); includes still come from opts.sceneDir.
SceneLoadResult loadSceneText(const std::string& text, const std::string& fileName, WorldServices services,
                              const SceneLoadOptions& opts);

}  // namespace pz
