#pragma once
// One play script's run: a fresh game instance over its own folders, the script's fingers
// and variables, and one member per command kind, dispatched from the table in runner.cpp.
// The members live by concern: targets and fields (run_targets.cpp), values
// (run_values.cpp), input (run_input.cpp), checks (run_checks.cpp), the rest (runner.cpp).
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/play/run_value.h"
#include "app/play/headless_game.h"
#include "app/play/runner.h"
#include "app/play/script.h"
#include "app/play/service_hooks.h"
#include "engine/runtime/engine.h"
#include "platform/device.h"

namespace pz::play {

inline constexpr float kFrame = 1.f / 60.f;

class FileRun {
 public:
  FileRun(std::string file, const RunOptions& opts);
  ~FileRun();

  // Makes the run's folders; the reason, naming the folder, when one cannot be made.
  std::optional<std::string> prepare();
  // 0 passed, 1 failed, 2 error.
  int run(const std::string& text);

  // ---- commands, one per kind (the table in runner.cpp names which)
  void seed(const Command& c);
  void key(const Command& c);
  void deviceLanguage(const Command& c);
  void deviceNet(const Command& c);
  void deviceClock(const Command& c);
  void service(const Command& c);
  void start(const Command& c);
  void load(const Command& c);
  void restart(const Command& c);
  void kill(const Command& c);
  void runFrames(const Command& c);
  void wait(const Command& c);
  void steps(const Command& c);

  void tap(const Command& c);
  void quickTap(const Command& c);
  void press(const Command& c);
  void move(const Command& c);
  void release(const Command& c);
  void drag(const Command& c);
  void touches(const Command& c);
  void pinch(const Command& c);
  void swipe(const Command& c);
  void accel(const Command& c);
  void axis(const Command& c);
  void pressKey(const Command& c);

  void call(const Command& c);
  void set(const Command& c);
  void show(const Command& c);
  void hide(const Command& c);
  void contactBegin(const Command& c);
  void contactEnd(const Command& c);
  void collide(const Command& c);

  void expectShown(const Command& c);
  void expectDestroyed(const Command& c);
  void expectCompare(const Command& c);
  void expectLog(const Command& c);
  void expectNoLog(const Command& c);
  void let(const Command& c);
  void screenshot(const Command& c);
  void print(const Command& c);

 private:
  // ---- instance (runner.cpp)
  Engine& engine();
  void launch();
  World& world();
  void frame();
  void frames(int n);
  void loadScene(const std::string& name);
  void startGame();

  // ---- targets and fields (run_targets.cpp)
  std::vector<Component*> componentsOfClass(const std::string& cls);
  Val fieldOf(Component& c, const std::string& name);
  void setFieldValue(const MemberRef& m, const Val& v);
  Component* classOnObject(ObjRef obj, const std::string& cls);
  Val resolveBase(const Target& t);
  Val resolveClass(const Target& t);
  Val resolveButton(const Target& t);
  Val resolve(const Target& t);
  Val step(const Val& v, const PathStep& s);
  ObjRef resolveObject(const Target& t);
  std::vector<ObjRef> subtree(ObjRef root);
  Component* resolveComponent(const Target& t);

  // ---- values (run_values.cpp)
  Val member(const MemberRef& m);
  Val query(const ObjectQuery& q);
  Val countOn(const ObjectQuery& q);
  Val engineWord(EngineWord wd);
  int logCount(const std::string& text, bool containing);
  Val eval(const Value& value);

  // ---- input (run_input.cpp)
  Vec2 screenOf(ObjRef obj);
  Vec2 placeOf(const Place& p);
  void moveFinger(Vec2 to, int n);
  void lift();

  // ---- direct (runner.cpp)
  void contact(const PairArgs& a, int kind);

  std::string file_;
  const RunOptions& opts_;
  std::filesystem::path dir_;
  std::filesystem::path data_dir_;
  size_t log_start_ = 0;
  int line_ = 0;
  uint32_t seed_ = 1;
  bool draw_command_ = false;  // the running command's frames are drawn
  ScriptedDevice device_;
  HeadlessGame game_;  // after device_, which it runs on
  ServiceHooks services_;  // after device_: its reminders read that clock
  std::vector<Vec2> fingers_;
  std::map<std::string, Val> vars_;
};

}  // namespace pz::play
