/*
 * Turns live play into a play script by comparing the input of each frame with what was seen
 * before. begin() writes the starting conditions; then, for each frame, beforeFrame() reads the
 * input and afterFrame() brings the file up to date, and finish() adds final checks and closes it.
 * One command may stay open while it can still grow: its text sits after committed_, the length of
 * the settled text, and is rewritten there until commitOpen() settles it. emit() settles it before
 * adding a line, which keeps the commands in the order they happened.
 */
#include "app/record/recorder.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>

#include "app/play/script_lexer.h"
#include "app/play/script_words.h"
#include "engine/core/parts/button.h"
#include "engine/core/world.h"
#include "engine/runtime/engine.h"
#include "engine/store/store.h"
#include "game/core/keys.h"
#include "game/core/level.h"
#include "game/menu/buttons.h"
#include "game/menu/lang_buttons.h"

namespace pz {

namespace {

// Shortest text that reads back as the same float, so a replay puts the pointer exactly
// where the recording had it.
std::string num(float v) {
  char buf[32];
  // Fixed format keeps exponents out, because a script number is digits with an optional point.
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  return std::string(buf, r.ptr);
}

std::string point(Vec2 p) { return num(p.x) + "," + num(p.y); }

// Measures the first two fingers and ignores further ones.
float spread(const std::vector<Vec2>& f) { return f.size() < 2 ? 0.f : (f[0] - f[1]).length(); }

// Needs at least one point, as it divides by the count; input() calls it with two or more.
Vec2 middle(const std::vector<Vec2>& f) {
  Vec2 sum;
  for (Vec2 p : f) sum = sum + p;
  return sum * (1.f / float(f.size()));
}

// Names with other characters, such as spaces, have to be quoted after the '@'. The cast is needed
// because isalnum is undefined for negative char values.
bool plainName(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
  return true;
}

// Pads to two digits: 7 becomes "07", 12 stays "12".
std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string clockText(const LocalDateTime& t) {
  return std::to_string(t.year) + "-" + two(t.month) + "-" + two(t.day) + "T" + two(t.hour) + ":" + two(t.minute);
}

// Where the runner would put the pointer in frame i of a move of n frames from `from`.
Vec2 along(Vec2 from, Vec2 to, int i, int n) { return from + (to - from) * (float(i) / float(n)); }

}  // namespace

std::unique_ptr<Recorder> Recorder::open(const std::string& path, const Device& real, std::string& error) {
  // Truncates an existing file. Binary mode keeps file offsets equal to text lengths, which
  // committed_ and write() depend on.
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    error = "cannot record to " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  std::unique_ptr<Recorder> r(new Recorder(path, f));
  std::string lang = real.systemLanguage();
  // A language the scripts cannot name replays as the phone reports it: unknown.
  if (!play::fromWord<play::DeviceLanguage>(lang)) lang = "Unknown";
  // device_ takes a snapshot of the phone. From here on its clock moves by frame steps, not by
  // real time.
  r->device_.language = lang;
  r->device_.net = real.reachability();
  LocalDateTime now = real.now();
  now.second = 0;  // scripts set the clock to the minute
  r->device_.setClock(now);
  return r;
}

Recorder::Recorder(std::string path, std::FILE* file) : path_(std::move(path)), file_(file) {}

Recorder::~Recorder() {
  if (file_) std::fclose(file_);
}

void Recorder::begin(Engine& engine, uint32_t seed, const std::string& scene) {
  // The scene is kept for the first beforeFrame(), so the start or load line follows the seed,
  // device and key lines.
  first_scene_ = scene;
  const LocalDateTime now = device_.now();
  emit("# Recorded with puzzlora --record, " + clockText(now) + ". Replay: puzzlora --play " +
       std::filesystem::path(path_).filename().string());
  emit("seed " + std::to_string(seed));
  emit("device language " + device_.language);
  emit(std::string("device net ") +
       (device_.net == Reachability::None ? "none" : device_.net == Reachability::Mobile ? "mobile" : "wifi"));
  emit("device clock " + clockText(now));
  // Stored values are either 32-bit integers, written bare, or strings, written quoted.
  for (const auto& [key, value] : engine.store().entries()) {
    std::string v = std::holds_alternative<std::int32_t>(value) ? std::to_string(std::get<std::int32_t>(value))
                                                                : play::quoteText(std::get<std::string>(value));
    emit("key " + play::quoteText(key) + " = " + v);
  }
}

// ------------------------------------------------------------ the file

void Recorder::write(long at, const std::string& text) {
  if (!file_) return;
  std::fseek(file_, at, SEEK_SET);
  std::fwrite(text.data(), 1, text.size(), file_);
  // Flushed first because resize_file works on the path and does not see what the stream still
  // buffers.
  std::fflush(file_);
  // What lay beyond was an open command written longer before; it is gone now.
  const long end = at + long(text.size());
  std::fseek(file_, 0, SEEK_END);
  // When "press 100,200" and its newline, 14 bytes, give way to "tap @Play" and its newline, 10
  // bytes, the last 4 old bytes must be cut off.
  if (std::ftell(file_) > end) {
    std::error_code ec;
    std::filesystem::resize_file(path_, std::uintmax_t(end), ec);
  }
}

// Writes the final text of the open command and moves committed_ past it, after which it can no
// longer change. Does nothing when no command is open.
void Recorder::commitOpen() {
  if (open_.kind == Open::Kind::None) return;
  const std::string text = render(open_);
  write(committed_, text);
  committed_ += long(text.size());
  tail_size_ = 0;
  if (open_.kind == Open::Kind::Fingers) {
    // The command ends by lifting every finger, in the frame after its last.
    swallow_ = true;
    fingers_.clear();
  }
  open_ = {};
}

void Recorder::emit(const std::string& line) {
  commitOpen();
  write(committed_, line + "\n");
  committed_ += long(line.size() + 1);
}

// Puts the open command's present text on disk without moving committed_, so the next frame can
// still replace it, as when a press becomes a tap.
void Recorder::syncTail() {
  const std::string text = render(open_);
  if (text.size() == tail_size_ && text.empty()) return;
  write(committed_, text);
  tail_size_ = text.size();
}

std::string Recorder::render(const Open& o) const {
  using K = Open::Kind;
  switch (o.kind) {
    case K::None:
      return "";
    case K::Idle:
      return "frames " + std::to_string(o.frames) + "\n";
    case K::Press:
      return "press " + point(o.at) + "\n";
    case K::Tap:
      return "tap " + o.target + "\n";
    case K::Moves: {
      std::string s = "move " + point(o.points.back());
      // Three points ending at 30,0 give "move 30,0 frames 3"; a single point needs no frame
      // count.
      if (o.points.size() > 1) s += " frames " + std::to_string(o.points.size());
      return s + "\n";
    }
    case K::Fingers: {
      const float change = o.lastSpread - o.firstSpread;
      // A change under half a pixel, or a touch of one frame, counts as fingers held still and is
      // written as touches. Spread going from 100 to 140 over 5 frames is "out 40 frames 4", as 5
      // frames have 4 steps between them.
      if (o.fingers == 2 && o.frames >= 2 && std::fabs(change) >= 0.5f) {
        // The game reads only how far apart two fingers are and how that changes, so a pinch
        // of the same change over the same frames stands for the player's.
        std::string how = (change > 0 ? "out " : "in ") + num(std::fabs(change)) + " frames " +
                          std::to_string(o.frames - 1);
        if (!o.target.empty()) return "pinch " + o.target + " " + how + "\n";
        return "# two fingers moved " + num(change) + " px apart here, with no named object to pinch on\n"
               "touches 2 frames " + std::to_string(o.frames) + "\n";
      }
      return "touches " + std::to_string(o.fingers) + " frames " + std::to_string(o.frames) + "\n";
    }
  }
  return "";
}

// ------------------------------------------------------------ frames

void Recorder::beforeFrame(Engine& engine) {
  if (!file_) return;
  ++frame_;
  // Moves the recorded clock by the same fixed step per frame, however long the frame really took.
  device_.advance(kFrame);
  Input& in = engine.input();
  // Whatever keys or sensor moved the phone, its reading is what replays.
  if (!(in.nextAcceleration() == accel_)) {
    accel_ = in.nextAcceleration();
    emit(accel_ == Vec3{0, -1, 0} ? std::string("accel rest")
                                  : "accel " + num(accel_.x) + "," + num(accel_.y) + "," + num(accel_.z));
  }
  if (in.horizontal != horizontal_) {
    horizontal_ = in.horizontal;
    emit("axis horizontal " + num(horizontal_));
  }
  if (in.vertical != vertical_) {
    vertical_ = in.vertical;
    emit("axis vertical " + num(vertical_));
  }
  std::vector<Vec2> now;
  for (const Touch& t : in.touches()) now.push_back(t.position);
  bool key = in.keyDown("space");
  // The first frame becomes the start or load line and its touches are not passed on. A finger
  // already down then shows up as a new press in the next frame.
  if (!started_) {
    started_ = true;
    emit(first_scene_.empty() ? std::string("start") : "load " + first_scene_);
    return;
  }
  input(engine, now, key);
}

void Recorder::input(Engine& engine, const std::vector<Vec2>& now, bool key) {
  using K = Open::Kind;
  // A space press that shares a frame with a pointer command is held over until a frame without
  // one. Several held presses merge into one, since this is a single flag.
  if (key_waiting_) {
    key = true;
    key_waiting_ = false;
  }
  if (open_.kind == K::Fingers) {
    // The command grows while the finger count stays the same. Any other count settles it, which
    // sets swallow_, so the block below uses up this very frame.
    if (now.size() == size_t(open_.fingers)) {
      ++open_.frames;
      open_.lastSpread = spread(now);
      key_waiting_ = key_waiting_ || key;
      return;
    }
    commitOpen();
  }
  // Also reached when emit() cut the command short, for instance on a sensor change. fingers_ is
  // empty by then, so fingers still down begin a new command in the next frame.
  if (swallow_) {
    // The lift that ends a many-finger command takes this frame, whatever the fingers did.
    swallow_ = false;
    key_waiting_ = key;
    return;
  }
  const size_t was = fingers_.size();
  if (now.size() >= 2) {
    commitOpen();
    open_.kind = K::Fingers;
    open_.frames = 1;
    open_.fingers = int(now.size());
    open_.firstSpread = open_.lastSpread = spread(now);
    open_.target = nearestTarget(engine, middle(now));
    fingers_ = now;
    key_waiting_ = key;
    return;
  }
  if (now.size() == 1 && was == 0) {
    commitOpen();
    open_.kind = K::Press;
    open_.at = now[0];
    // The target is looked up at the press, before the game has reacted to it, and kept until the
    // lift decides whether this was a tap.
    open_.target = tapTarget(engine, now[0]);
    fingers_ = now;
    key_waiting_ = key;
    return;
  }
  if (now.empty() && was > 0) {
    fingers_.clear();
    key_waiting_ = key;
    // Still an open press means the finger went down in the frame just before, without moving or
    // resting, so the press line is replaced by a tap. A longer hold has settled the press and
    // ends in a release.
    if (open_.kind == K::Press && !open_.target.empty()) {
      open_.kind = K::Tap;
      return;
    }
    emit("release");
    return;
  }
  if (now.size() == 1 && !(now[0] == fingers_[0])) {
    key_waiting_ = key;
    if (open_.kind == K::Moves) {
      // One longer move when the pointer keeps to the straight, even pace a move command makes.
      std::vector<Vec2> pts = open_.points;
      pts.push_back(now[0]);
      const int n = int(pts.size());
      bool straight = true;
      // From 0,0 the points 10,0 and 20,0 make one move of 2 frames. If 25,0 comes next, an even
      // move of 3 frames would pass 8.33,0 first, not 10,0, so a new move starts.
      for (int i = 1; i <= n && straight; ++i) straight = along(open_.at, pts.back(), i, n) == pts[size_t(i - 1)];
      if (straight) {
        open_.points = std::move(pts);
        fingers_ = now;
        return;
      }
    }
    commitOpen();
    open_.kind = K::Moves;
    // Starts from the pointer's place in the previous frame, which is where the last command left
    // it.
    open_.at = fingers_[0];
    open_.points = {now[0]};
    fingers_ = now;
    return;
  }
  // Reached when no finger went down, moved or lifted, so the frame is free for the key.
  if (key) {
    emit("press-key space");
    return;
  }
  // Idle frames include those where a finger rests in place.
  if (open_.kind == K::Idle) {
    ++open_.frames;
    return;
  }
  commitOpen();
  open_.kind = K::Idle;
  open_.frames = 1;
}

void Recorder::afterFrame(Engine& engine) {
  if (!file_) return;
  // A new scene is recorded as a check, so a replay that ends up elsewhere is noticed at that
  // point.
  if (engine.world() && engine.sceneName() != scene_) {
    scene_ = engine.sceneName();
    emit("expect scene == " + play::quoteText(scene_));
  }
  syncTail();
}

// ------------------------------------------------------------ targets

std::string Recorder::targetOf(Engine& engine, ObjRef obj) const {
  World* w = engine.world();
  if (!w || !obj) return "";
  const std::string name = obj.name();
  int same = 0;
  for (ObjRef r : w->allObjects())
    if (r.name() == name && !r.get()->pendingDestroy()) ++same;
  // "@NAME" stands for the one object with that name, so a shared name gives no target.
  if (same != 1) return "";
  return "@" + (plainName(name) ? name : play::quoteText(name));
}

// Returns an empty text when the press has to be replayed by its coordinates instead of by name.
std::string Recorder::tapTarget(Engine& engine, Vec2 at) const {
  World* w = engine.world();
  ObjRef hit = engine.hitTest(at);
  if (!w || !hit) return "";
  // A button answers a click wherever it is pressed; anything else may care where (a
  // draggable follows the pointer from the press frame on).
  bool clickOnly = false;
  for (Component* c : w->componentsOf(hit))
    if (c->enabled && (dynamic_cast<Button*>(c) || dynamic_cast<Buttons*>(c) || dynamic_cast<LangButtons*>(c)))
      clickOnly = true;
  if (!clickOnly) return "";
  // The object's own position must hit it too; if something else lies over that spot, the name is
  // not used.
  if (!(engine.hitTest(engine.view().toScreen(w->worldPosition(hit))) == hit)) return "";
  return targetOf(engine, hit);
}

std::string Recorder::nearestTarget(Engine& engine, Vec2 at) const {
  World* w = engine.world();
  if (!w) return "";
  std::map<std::string, int> count;
  std::vector<ObjRef> all = w->allObjects();
  for (ObjRef r : all)
    if (!r.get()->pendingDestroy()) ++count[r.name()];
  ObjRef best;
  float bestDistance = 0;
  for (ObjRef r : all) {
    // Hidden objects and shared names are passed over, since the pinch line needs a name that
    // picks out one object.
    if (!r.visible() || count[r.name()] != 1) continue;
    float d = (engine.view().toScreen(w->worldPosition(r)) - at).length();
    if (!best || d < bestDistance) {
      best = r;
      bestDistance = d;
    }
  }
  return best ? targetOf(engine, best) : "";
}

// ------------------------------------------------------------ checks

void Recorder::checkpoint(Engine& engine) {
  if (!file_ || !engine.world()) return;
  World& w = *engine.world();
  emit("# the state at frame " + std::to_string(frame_));
  emit("expect scene == " + play::quoteText(engine.sceneName()));
  emit("expect key:IQ == " + std::to_string(engine.store().getInt(keys::IQ)));
  emit("expect key:Score == " + std::to_string(engine.store().getInt(keys::Score)));
  std::map<std::string, int> perClass;
  std::vector<Level*> levels;
  for (Component* c : w.allComponents()) {
    // Objects about to be destroyed are left out, or they would count as extra copies of their
    // class.
    if (c->gameObject().get() && c->gameObject().get()->pendingDestroy()) continue;
    if (auto* l = dynamic_cast<Level*>(c)) {
      ++perClass[l->classInfo().name];
      levels.push_back(l);
    }
  }
  for (Level* l : levels) {
    // Levels with neither root nor panel visible get no checks, though they still count as copies
    // in perClass.
    if (!(l->root && l->root.visible()) && !(l->panel && l->panel.visible())) continue;
    const std::string& cls = l->classInfo().name;
    std::string target = cls;
    // With copies of index 3 and 4 the target becomes CLASS[index=3]. If two share index 3, a
    // comment line is written instead of an ambiguous check.
    if (perClass[cls] > 1) {
      int sameIndex = 0;
      for (Level* o : levels)
        if (o->classInfo().name == cls && o->index == l->index) ++sameIndex;
      if (sameIndex != 1) {
        emit("# " + cls + " is open in " + std::to_string(perClass[cls]) + " copies that nothing tells apart");
        continue;
      }
      target = cls + "[index=" + std::to_string(l->index) + "]";
    }
    // An unset mark gives no line; a set one is checked by its own active flag, not by whether its
    // parents are shown.
    for (const auto& [field, mark] : {std::pair{"V", l->V}, std::pair{"X", l->X}})
      if (mark) emit(std::string("expect ") + (mark.activeSelf() ? "shown " : "hidden ") + target + "." + field);
  }
  syncTail();
}

void Recorder::finish(Engine& engine) {
  checkpoint(engine);
  if (file_) std::fclose(file_);
  // Clearing the pointer makes later frame calls return at once and keeps the destructor from
  // closing the file twice.
  file_ = nullptr;
}

}  // namespace pz
