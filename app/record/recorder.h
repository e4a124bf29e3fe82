#pragma once
// Writes what a player does in the game as a play script that replays it: the starting
// state (seed, device, store), then frame by frame the pointer, the fingers, the tilt, the
// axes and the space key, with checks of the scene as it changes. The file is rewritten at
// its tail after every frame and flushed, so whatever happens it replays up to the last
// frame that ran.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "platform/device.h"

namespace pz {

class Engine;

class Recorder {
 public:
  // Every recorded frame lasts this long, as in a replay.
  static constexpr float kFrame = 1.f / 60.f;

  // Opens `path` for writing; null with `error` set when it cannot be written.
  static std::unique_ptr<Recorder> open(const std::string& path, const Device& real, std::string& error);
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // The phone the recorded game runs on: the real one's language and network, and a clock
  // from the current minute that advances with the frames, as a replay's does.
  ScriptedDevice& device() { return device_; }

  // The starting state: seed, device, every store key; `scene` is the scene the game opens
  // in (empty: the settings' start scene). Call after the game is installed, before the load.
  void begin(Engine& engine, uint32_t seed, const std::string& scene);
  // The frame's input is in place and the frame is about to run.
  void beforeFrame(Engine& engine);
  // The frame ran.
  void afterFrame(Engine& engine);
  // Checks of the state now: scene, IQ, Score and the open level's marks.
  void checkpoint(Engine& engine);
  // Checkpoint and close; nothing is written afterwards.
  void finish(Engine& engine);

  const std::string& path() const { return path_; }

 private:
  Recorder(std::string path, std::FILE* file);

  // The last command, still open to change while the frames go on.
  struct Open {
    enum class Kind { None, Idle, Press, Tap, Moves, Fingers } kind = Kind::None;
    int frames = 0;
    Vec2 at;                   // press point; move start
    std::vector<Vec2> points;  // move: where each frame put the pointer
    std::string target;        // tap: the button; fingers: what the pinch centres on
    int fingers = 0;
    float firstSpread = 0, lastSpread = 0;
  };

  std::string render(const Open& o) const;
  void commitOpen();
  void emit(const std::string& line);
  void syncTail();
  void write(long at, const std::string& text);
  void input(Engine& engine, const std::vector<Vec2>& fingers, bool key);
  void fingersFrame(Engine& engine, const std::vector<Vec2>& fingers);
  std::string targetOf(Engine& engine, ObjRef obj) const;
  std::string tapTarget(Engine& engine, Vec2 at) const;
  std::string nearestTarget(Engine& engine, Vec2 at) const;

  std::string path_;
  std::FILE* file_ = nullptr;
  ScriptedDevice device_;
  long committed_ = 0;   // bytes that stay as they are
  size_t tail_size_ = 0; // bytes of the open command on disk after them
  Open open_;
  bool started_ = false;
  bool swallow_ = false;     // the next frame is the lift that ended a many-finger command
  bool key_waiting_ = false; // a space press that shared its frame with a finger command
  std::vector<Vec2> fingers_;  // as the replay will have them
  Vec3 accel_{0, -1, 0};
  float horizontal_ = 0, vertical_ = 0;
  std::string scene_, first_scene_;
  uint64_t frame_ = 0;
};

}  // namespace pz
