#include "app/play/runner.h"

#include <unistd.h>

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "app/play/script.h"
#include "app/play/script_words.h"
#include "app/play/service_hooks.h"
#include "engine/audio/audio_system.h"
#include "engine/core/parts/animator.h"
#include "engine/core/parts/button.h"
#include "engine/core/parts/visuals.h"
#include "engine/log/log.h"
#include "engine/runtime/engine.h"
#include "engine/store/store.h"
#include "game/core/game_context.h"
#include "game/game.h"
#include "game/settings.h"
#include "platform/desktop_keys.h"
#include "platform/device.h"

namespace pz::play {

namespace fs = std::filesystem;

namespace {

constexpr float kFrame = 1.f / 60.f;

// A check that did not hold: the file fails and the run goes on.
struct Failure {
  std::string text;
};
// The script asks for something that does not exist: the run reports an error.
struct ScriptError {
  std::string text;
};

// What a value evaluates to.
struct Val {
  enum class Kind { Null, Number, Text, Vector, Object, Component } kind = Kind::Null;
  double number = 0;
  std::string text;
  Vec3 vec;
  int vecSize = 3;
  ObjRef obj;
  Component* comp = nullptr;

  static Val num(double d) {
    Val v;
    v.kind = Kind::Number;
    v.number = d;
    return v;
  }
  static Val str(std::string s) {
    Val v;
    v.kind = Kind::Text;
    v.text = std::move(s);
    return v;
  }
  static Val vector(Vec3 p, int n = 3) {
    Val v;
    v.kind = Kind::Vector;
    v.vec = p;
    v.vecSize = n;
    return v;
  }
  bool isNullRef() const {
    return kind == Kind::Null || (kind == Kind::Object && !obj) || (kind == Kind::Component && !comp);
  }
  std::string show() const {
    char buf[96];
    switch (kind) {
      case Kind::Null:
        return "null";
      case Kind::Number:
        std::snprintf(buf, sizeof buf, "%g", number);
        return buf;
      case Kind::Text:
        return "\"" + text + "\"";
      case Kind::Vector:
        if (vecSize == 2) std::snprintf(buf, sizeof buf, "%g,%g", vec.x, vec.y);
        else std::snprintf(buf, sizeof buf, "%g,%g,%g", vec.x, vec.y, vec.z);
        return buf;
      case Kind::Object:
        return obj ? "@" + obj.name() : "null";
      case Kind::Component:
        return comp ? comp->name() + " on @" + comp->gameObject().name() : "null";
    }
    return "?";
  }
};

std::string deviceLanguageName(DeviceLanguage l) {
  switch (l) {
    case DeviceLanguage::English: return "English";
    case DeviceLanguage::German: return "German";
    case DeviceLanguage::Russian: return "Russian";
    case DeviceLanguage::French: return "French";
    case DeviceLanguage::Chinese: return "Chinese";
    case DeviceLanguage::ChineseSimplified: return "ChineseSimplified";
    case DeviceLanguage::ChineseTraditional: return "ChineseTraditional";
    case DeviceLanguage::Japanese: return "Japanese";
    case DeviceLanguage::Spanish: return "Spanish";
    case DeviceLanguage::Italian: return "Italian";
    case DeviceLanguage::Unknown: return "Unknown";
  }
  return "Unknown";
}

// Draws one frame in this many; a script's screenshots get their frame drawn regardless.
constexpr int kDrawEvery = 300;

// Commands that certainly step at least one frame.
bool stepsAFrame(const Command& c) {
  switch (c.kind) {
    case CommandKind::Start:
    case CommandKind::Load:
    case CommandKind::Restart:
    case CommandKind::Tap:
    case CommandKind::Drag: return true;
    case CommandKind::Frames:
    case CommandKind::Steps: return c.as<CountArgs>().count >= 1;
    case CommandKind::Wait: return std::lround(c.as<WaitArgs>().seconds / kFrame) >= 1;
    default: return false;
  }
}

// Which commands must draw their frames: those that may run the last frame before a
// screenshot, so the saved picture is exactly the one a run drawing every frame saves.
std::vector<bool> framesToDraw(const std::vector<Command>& commands) {
  std::vector<bool> draw(commands.size(), false);
  for (size_t s = 0; s < commands.size(); ++s) {
    if (commands[s].kind != CommandKind::Screenshot) continue;
    for (size_t i = s; i-- > 0;) {
      draw[i] = true;
      if (stepsAFrame(commands[i])) break;
    }
  }
  return draw;
}

class FileRun {
 public:
  FileRun(std::string file, const RunOptions& opts)
      : file_(std::move(file)), opts_(opts), services_(opts.assetsDir, device_) {
    log_start_ = log().lines().size();
  }
  ~FileRun() {
    engine_.reset();
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }

  // Makes the run's folders; the reason, naming the folder, when one cannot be made.
  std::optional<std::string> prepare() {
    static int counter = 0;
    std::error_code ec;
    const fs::path tmp = fs::temp_directory_path(ec);
    if (ec) {
      const char* named = std::getenv("TMPDIR");
      return std::string("no temporary folder to run in: ") + (named ? named : "the system's") +
             " (" + ec.message() + "; set TMPDIR to a writable folder)";
    }
    const fs::path dir = tmp / ("puzzlora-play-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    data_dir_ = opts_.dataDir.empty() ? dir / "data" : fs::path(opts_.dataDir);
    for (const fs::path& d : {dir, dir / "cache", data_dir_}) {
      fs::create_directories(d, ec);
      if (ec) return "cannot create the folder " + d.string() + ": " + ec.message();
      if (d == dir) dir_ = dir;  // ours to remove from here on
    }
    return std::nullopt;
  }

  // 0 passed, 1 failed, 2 error.
  int run(const std::string& text) {
    ParseResult parsed = parseScript(text, file_);
    if (!parsed.ok()) {
      std::printf("%s\n", oneLine(parsed.error->toString()).c_str());
      return 2;
    }
    std::vector<bool> drawn = framesToDraw(parsed.commands);
    for (size_t i = 0; i < parsed.commands.size(); ++i) {
      const Command& c = parsed.commands[i];
      line_ = c.line;
      draw_command_ = drawn[i];
      try {
        execute(c);
      } catch (const Failure& f) {
        std::printf("%s:%d: %s\n", file_.c_str(), c.line, oneLine(f.text).c_str());
        return 1;
      } catch (const ScriptError& e) {
        std::printf("%s:%d: %s\n", file_.c_str(), c.line, oneLine(e.text).c_str());
        return 2;
      }
    }
    return 0;
  }

 private:
  // ------------------------------------------------------------ instance

  Engine& engine() {
    if (!engine_) launch();
    return *engine_;
  }

  void launch() {
    EngineConfig cfg;
    Settings settings;
    loadSettings(opts_.assetsDir + "/settings.json", settings);
    nameEngine(settings, cfg);
    cfg.assetsDir = opts_.assetsDir;
    cfg.dataDir = data_dir_.string();
    cfg.cacheDir = (dir_ / "cache").string();
    cfg.window = false;
    cfg.drawEvery = kDrawEvery;
    cfg.audio = false;  // sound state is kept all the same; no script listens for a device
    cfg.seed = seed_;
    engine_ = std::make_unique<Engine>(cfg);
    if (!engine_->init()) throw ScriptError{"cannot start the game: " + engine_->error()};
    installGame(*engine_, device_);
    services_.install(*engine_);
    fingers_.clear();
  }

  World& world() {
    World* w = engine().world();
    if (!w) throw ScriptError{"no scene is loaded (use start or load first)"};
    return *w;
  }

  void frame() {
    Engine& e = engine();
    e.setDrawAlways(draw_command_);
    e.input().setFingers(fingers_);
    device_.advance(kFrame);
    e.frame(kFrame);
  }

  void frames(int n) {
    // Only the last of a run can be the picture a screenshot saves.
    bool draw = draw_command_;
    draw_command_ = false;
    for (int i = 0; i < n; ++i) {
      if (i == n - 1) draw_command_ = draw;
      frame();
    }
  }

  void loadScene(const std::string& name) {
    std::string err;
    if (!engine().loadScene(name, &err)) throw ScriptError{"cannot load scene " + name + ": " + err};
    frame();
  }

  void start() {
    Settings s;
    loadSettings(opts_.assetsDir + "/settings.json", s);
    loadScene(s.startScene);
  }

  // ------------------------------------------------------------ targets

  std::vector<Component*> componentsOfClass(const std::string& cls) {
    std::vector<Component*> exact, derived;
    for (Component* c : world().allComponents()) {
      if (c->gameObject().get() && c->gameObject().get()->pendingDestroy()) continue;
      if (c->classInfo().name == cls) exact.push_back(c);
      else if (c->classInfo().isA(cls)) derived.push_back(c);
    }
    return exact.empty() ? derived : exact;
  }

  static bool literalMatches(const Literal& lit, const Val& v) {
    if (auto* n = std::get_if<Number>(&lit)) return v.kind == Val::Kind::Number && std::fabs(v.number - n->value) < 0.001;
    if (auto* t = std::get_if<Text>(&lit)) return v.kind == Val::Kind::Text && v.text == t->value;
    if (std::holds_alternative<Null>(lit)) return v.isNullRef();
    return false;
  }

  Val fieldOf(Component& c, const std::string& name) {
    const FieldInfo* f = c.classInfo().field(name);
    if (!f) throw ScriptError{c.name() + " has no field " + name};
    void* p = f->address(c);
    switch (f->type) {
      case FieldType::Int: return Val::num(*static_cast<int*>(p));
      case FieldType::Float: return Val::num(*static_cast<float*>(p));
      case FieldType::Bool: return Val::num(*static_cast<bool*>(p) ? 1 : 0);
      case FieldType::String: return Val::str(*static_cast<std::string*>(p));
      case FieldType::Vec3: return Val::vector(*static_cast<Vec3*>(p));
      case FieldType::Data: return Val::str(static_cast<nlohmann::json*>(p)->dump());
      case FieldType::Object: {
        Val v;
        v.kind = Val::Kind::Object;
        v.obj = *static_cast<ObjRef*>(p);
        if (!v.obj) v.obj = {};
        return v;
      }
      case FieldType::Component: {
        Val v;
        v.kind = Val::Kind::Component;
        v.comp = static_cast<CRef<Component>*>(p)->get();
        return v;
      }
    }
    return {};
  }

  Val componentVal(Component* c) {
    Val v;
    v.kind = Val::Kind::Component;
    v.comp = c;
    return v;
  }
  Val objectVal(ObjRef r) {
    Val v;
    v.kind = Val::Kind::Object;
    v.obj = r;
    return v;
  }

  Component* classOnObject(ObjRef obj, const std::string& cls) {
    for (Component* c : world().componentsOf(obj))
      if (c->classInfo().isA(cls)) return c;
    return nullptr;
  }

  Val resolveBase(const Target& t) {
    switch (t.kind) {
      case TargetKind::Class: {
        std::vector<Component*> list = componentsOfClass(t.name);
        if (!ClassRegistry::get().find(t.name) && list.empty()) throw ScriptError{"no class named " + t.name};
        if (t.match) {
          std::vector<Component*> kept;
          for (Component* c : list)
            if (literalMatches(t.match->value, fieldOf(*c, t.match->field))) kept.push_back(c);
          list = kept;
        }
        std::string what = t.name + (t.match ? "[" + t.match->field + "=...]" : "");
        if (list.empty()) throw ScriptError{"no " + what + " component in scene " + world().sceneName};
        if (list.size() > 1) throw ScriptError{what + " matches " + std::to_string(list.size()) + " components"};
        return componentVal(list[0]);
      }
      case TargetKind::Object: {
        std::vector<ObjRef> found;
        for (ObjRef r : world().allObjects())
          if (r.name() == t.name && !r.get()->pendingDestroy()) found.push_back(r);
        if (found.empty()) throw ScriptError{"no object named " + t.name};
        if (found.size() > 1) throw ScriptError{"@" + t.name + " matches " + std::to_string(found.size()) + " objects"};
        return objectVal(found[0]);
      }
      case TargetKind::Tag: {
        std::vector<ObjRef> pool = t.within ? subtree(resolveObject(*t.within)) : world().allObjects();
        ObjRef hidden;
        for (ObjRef r : pool) {
          if (r.tag() != t.name) continue;
          if (r.get()->visible()) return objectVal(r);
          if (!hidden) hidden = r;
        }
        if (!hidden) throw ScriptError{"no object tagged " + t.name};
        return objectVal(hidden);
      }
      case TargetKind::ButtonOf:
      case TargetKind::ButtonIn: {
        Component* owner = nullptr;
        std::vector<ObjRef> pool;
        if (t.kind == TargetKind::ButtonOf) {
          Val o = resolve(*t.owner);
          if (o.kind != Val::Kind::Component || !o.comp) throw ScriptError{"button:" + t.name + " needs a component"};
          owner = o.comp;
          if (!owner->classInfo().handler(t.name)) throw ScriptError{owner->name() + " has no handler " + t.name};
          pool = world().allObjects();
        } else {
          pool = subtree(resolveObject(*t.within));
        }
        for (ObjRef r : pool) {
          if (!r.get()->visible()) continue;
          for (Component* c : world().componentsOf(r))
            if (auto* b = dynamic_cast<Button*>(c); b && b->enabled && b->boundTo(t.name, owner)) return objectVal(r);
        }
        throw Failure{"expected a visible button bound to " + t.name + ", found none"};
      }
    }
    return {};
  }

  Val resolve(const Target& t) {
    Val v = resolveBase(t);
    for (const PathStep& s : t.path) v = step(v, s);
    return v;
  }

  Val step(const Val& v, const PathStep& s) {
    if (v.isNullRef()) throw Failure{"cannot follow ." + s.name + " of a null reference"};
    if (s.kind == StepKind::Component) {
      ObjRef obj = v.kind == Val::Kind::Object ? v.obj : v.comp->gameObject();
      Component* c = classOnObject(obj, s.name);
      if (!c) throw ScriptError{"@" + obj.name() + " has no " + s.name + " component"};
      return componentVal(c);
    }
    if (v.kind == Val::Kind::Component) return fieldOf(*v.comp, s.name);
    if (v.kind == Val::Kind::Object) {
      for (Component* c : world().componentsOf(v.obj))
        if (c->classInfo().field(s.name)) return fieldOf(*c, s.name);
      throw ScriptError{"no component on @" + v.obj.name() + " has a field " + s.name};
    }
    throw ScriptError{"." + s.name + " follows a value that has no fields"};
  }

  ObjRef resolveObject(const Target& t) {
    Val v = resolve(t);
    if (v.kind == Val::Kind::Component) return v.comp ? v.comp->gameObject() : ObjRef();
    if (v.kind == Val::Kind::Object && v.obj) return v.obj;
    if (v.isNullRef()) throw Failure{"expected an object, found null"};
    throw ScriptError{"expected an object, found the value " + v.show()};
  }

  std::vector<ObjRef> subtree(ObjRef root) {
    std::vector<ObjRef> out;
    std::function<void(ObjRef)> add = [&](ObjRef r) {
      Object* o = r.get();
      if (!o) return;
      out.push_back(r);
      for (ObjRef c : o->children()) add(c);
    };
    add(root);
    return out;
  }

  Component* resolveComponent(const Target& t) {
    Val v = resolve(t);
    if (v.kind == Val::Kind::Component && v.comp) return v.comp;
    if (v.isNullRef()) throw Failure{"expected a component, found null"};
    throw ScriptError{"expected a component, found " + v.show()};
  }

  // ------------------------------------------------------------ values

  Val member(const MemberRef& m) {
    Val owner = resolve(m.owner);
    return step(owner, {StepKind::Field, m.name});
  }

  template <class T>
  T* partOn(ObjRef obj) {
    return world().componentOf<T>(obj);
  }

  Val query(const ObjectQuery& q) {
    if (q.property == ObjectProperty::Routines) {
      Val v = resolve(q.target);
      if (v.kind == Val::Kind::Component && v.comp) return Val::num(v.comp->routineCount());
      ObjRef obj = resolveObject(q.target);
      int n = 0;
      for (Component* c : world().componentsOf(obj)) n += c->routineCount();
      return Val::num(n);
    }
    if (q.property == ObjectProperty::Copies) {
      Val v = resolve(q.target);
      ObjRef obj = v.kind == Val::Kind::Component && v.comp ? v.comp->gameObject() : v.obj;
      return Val::num(obj ? world().liveCopies(obj) : 0);
    }
    ObjRef obj = resolveObject(q.target);
    World& w = world();
    switch (q.property) {
      case ObjectProperty::Position: return Val::vector(obj.position());
      case ObjectProperty::WorldPosition: return Val::vector(w.worldPosition(obj));
      case ObjectProperty::Scale: return Val::vector(obj.scale());
      case ObjectProperty::X: return Val::num(obj.position().x);
      case ObjectProperty::Y: return Val::num(obj.position().y);
      case ObjectProperty::WorldX: return Val::num(w.worldPosition(obj).x);
      case ObjectProperty::WorldY: return Val::num(w.worldPosition(obj).y);
      case ObjectProperty::Label: {
        auto* l = partOn<Label>(obj);
        if (!l) throw ScriptError{"@" + obj.name() + " has no label"};
        return Val::str(l->text);
      }
      case ObjectProperty::Sprite: {
        auto* i = partOn<Image>(obj);
        if (!i) throw ScriptError{"@" + obj.name() + " has no image"};
        return Val::str(i->picture);
      }
      case ObjectProperty::Alpha: {
        if (auto* g = partOn<CanvasGroup>(obj)) return Val::num(g->alpha);
        if (auto* p = partOn<Panel>(obj)) return Val::num(p->alpha);
        if (auto* i = partOn<Image>(obj)) return Val::num(i->alpha);
        throw ScriptError{"@" + obj.name() + " has no panel"};
      }
      case ObjectProperty::Clip: {
        auto* a = partOn<Animator>(obj);
        return Val::str(a ? a->lastClip() : "");
      }
      default: break;
    }
    return {};
  }

  Val engineWord(EngineWord wd) {
    switch (wd) {
      case EngineWord::TimeScale: return Val::num(engine().time().timeScale);
      case EngineWord::Volume: return Val::num(engine().audio().volume());
      case EngineWord::Scene: return Val::str(engine().sceneName());
      case EngineWord::Cursor: return Val::num(engine().input().cursorVisible ? 1 : 0);
      case EngineWord::Language: return Val::str(gameOf(engine())->language);
      case EngineWord::SignedIn:
      case EngineWord::Videos:
      case EngineWord::Notifications:
      case EngineWord::NextNotification:
      case EngineWord::Shares:
      case EngineWord::ShareSubject:
      case EngineWord::ShareText:
      case EngineWord::ShareFile:
      case EngineWord::Url: {
        const ServiceValue v = services_.value(wd);
        return v.isText ? Val::str(v.text) : Val::num(v.number);
      }
    }
    return {};
  }

  int logCount(const std::string& text, bool containing) {
    const auto& lines = log().lines();
    int n = 0;
    for (size_t i = log_start_; i < lines.size(); ++i)
      if (containing ? lines[i].find(text) != std::string::npos : lines[i] == text) ++n;
    return n;
  }

  Val eval(const Value& value) {
    return std::visit(
        [&](const auto& v) -> Val {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, Null>) return Val{};
          else if constexpr (std::is_same_v<T, Number>) return Val::num(v.value);
          else if constexpr (std::is_same_v<T, Text>) return Val::str(v.value);
          else if constexpr (std::is_same_v<T, Vector>) return Val::vector({float(v.x), float(v.y), float(v.z)}, v.size);
          else if constexpr (std::is_same_v<T, StoreKey>)
            return v.text ? Val::str(engine().store().getString(v.name)) : Val::num(engine().store().getInt(v.name));
          else if constexpr (std::is_same_v<T, MemberRef>) return member(v);
          else if constexpr (std::is_same_v<T, ObjectQuery>) return query(v);
          else if constexpr (std::is_same_v<T, EngineState>) return engineWord(v.word);
          else if constexpr (std::is_same_v<T, LogCount>) return Val::num(logCount(v.text, v.containing));
          else if constexpr (std::is_same_v<T, ServiceCount>) {
            const std::optional<double> n = services_.count(v);
            if (!n) throw ScriptError{"no game-service identifier named " + v.id};
            return Val::num(*n);
          } else if constexpr (std::is_same_v<T, ScreenCount>)
            return Val::num(services_.screens(v));
          else if constexpr (std::is_same_v<T, Variable>) {
            auto it = vars_.find(v.name);
            if (it == vars_.end()) throw ScriptError{"$" + v.name + " was never set with let"};
            return it->second;
          }
        },
        value);
  }

  static bool compare(const Val& a, CompareOp op, const Val& b, std::string& why) {
    auto ordered = [&](double x, double y) {
      switch (op) {
        case CompareOp::Equal: return std::fabs(x - y) < 0.001;
        case CompareOp::NotEqual: return std::fabs(x - y) >= 0.001;
        case CompareOp::Less: return x < y - 0.001;
        case CompareOp::LessEqual: return x <= y + 0.001;
        case CompareOp::Greater: return x > y + 0.001;
        case CompareOp::GreaterEqual: return x >= y - 0.001;
      }
      return false;
    };
    bool refA = a.kind == Val::Kind::Object || a.kind == Val::Kind::Component || a.kind == Val::Kind::Null;
    bool refB = b.kind == Val::Kind::Object || b.kind == Val::Kind::Component || b.kind == Val::Kind::Null;
    if (refA && refB) {
      bool same = (a.isNullRef() && b.isNullRef()) ||
                  (a.kind == b.kind && a.kind == Val::Kind::Object && a.obj == b.obj) ||
                  (a.kind == b.kind && a.kind == Val::Kind::Component && a.comp == b.comp);
      if (op == CompareOp::Equal) return same;
      if (op == CompareOp::NotEqual) return !same;
      why = "references compare only with == and !=";
      return false;
    }
    if (a.kind == Val::Kind::Number && b.kind == Val::Kind::Number) return ordered(a.number, b.number);
    if (a.kind == Val::Kind::Text && b.kind == Val::Kind::Text) {
      int c = a.text.compare(b.text);
      switch (op) {
        case CompareOp::Equal: return c == 0;
        case CompareOp::NotEqual: return c != 0;
        case CompareOp::Less: return c < 0;
        case CompareOp::LessEqual: return c <= 0;
        case CompareOp::Greater: return c > 0;
        case CompareOp::GreaterEqual: return c >= 0;
      }
    }
    if (a.kind == Val::Kind::Vector && b.kind == Val::Kind::Vector) {
      int n = std::min(a.vecSize, b.vecSize);
      bool eq = std::fabs(a.vec.x - b.vec.x) < 0.001 && std::fabs(a.vec.y - b.vec.y) < 0.001 &&
                (n < 3 || std::fabs(a.vec.z - b.vec.z) < 0.001);
      if (op == CompareOp::Equal) return eq;
      if (op == CompareOp::NotEqual) return !eq;
      why = "vectors compare only with == and !=";
      return false;
    }
    why = "cannot compare " + a.show() + " with " + b.show();
    return false;
  }

  static const char* opText(CompareOp op) {
    switch (op) {
      case CompareOp::Equal: return "==";
      case CompareOp::NotEqual: return "!=";
      case CompareOp::Less: return "<";
      case CompareOp::LessEqual: return "<=";
      case CompareOp::Greater: return ">";
      case CompareOp::GreaterEqual: return ">=";
    }
    return "?";
  }

  // ------------------------------------------------------------ input

  Vec2 screenOf(ObjRef obj) { return engine().view().toScreen(world().worldPosition(obj)); }

  Vec2 placeOf(const Place& p) {
    if (auto* sp = std::get_if<ScreenPoint>(&p)) return {float(sp->x), float(sp->y)};
    return screenOf(resolveObject(std::get<Target>(p)));
  }

  void moveFinger(Vec2 to, int n) {
    if (fingers_.empty()) throw Failure{"move needs a held pointer (press first)"};
    Vec2 from = fingers_[0];
    for (int i = 1; i <= n; ++i) {
      float f = float(i) / float(n);
      fingers_[0] = from + (to - from) * f;
      frame();
    }
  }

  void setFieldValue(const MemberRef& m, const Val& v) {
    Val owner = resolve(m.owner);
    Component* c = nullptr;
    if (owner.kind == Val::Kind::Component) c = owner.comp;
    else if (owner.kind == Val::Kind::Object && owner.obj)
      for (Component* oc : world().componentsOf(owner.obj))
        if (oc->classInfo().field(m.name)) {
          c = oc;
          break;
        }
    if (!c) throw ScriptError{"nothing to set ." + m.name + " on"};
    const FieldInfo* f = c->classInfo().field(m.name);
    if (!f) throw ScriptError{c->name() + " has no field " + m.name};
    void* p = f->address(*c);
    auto need = [&](bool ok, const char* what) {
      if (!ok) throw ScriptError{"." + m.name + " takes " + what + ", not " + v.show()};
    };
    switch (f->type) {
      case FieldType::Int:
        need(v.kind == Val::Kind::Number, "a number");
        *static_cast<int*>(p) = int(std::lround(v.number));
        break;
      case FieldType::Float:
        need(v.kind == Val::Kind::Number, "a number");
        *static_cast<float*>(p) = float(v.number);
        break;
      case FieldType::Bool:
        need(v.kind == Val::Kind::Number, "0 or 1");
        *static_cast<bool*>(p) = v.number != 0;
        break;
      case FieldType::String:
        need(v.kind == Val::Kind::Text, "a text");
        *static_cast<std::string*>(p) = v.text;
        break;
      case FieldType::Vec3:
        need(v.kind == Val::Kind::Vector, "a vector");
        *static_cast<Vec3*>(p) = v.vec;
        break;
      default:
        throw ScriptError{"." + m.name + " is a reference; set takes numbers, flags and texts"};
    }
  }

  void contact(const PairArgs& a, int kind) {
    ObjRef x = resolveObject(a.first), y = resolveObject(a.second);
    auto send = [&](ObjRef to, ObjRef other) {
      for (Component* c : world().componentsOf(to)) {
        if (!c->enabled || !to.visible()) continue;
        if (kind == 0) c->onTriggerEnter(other);
        else if (kind == 1) c->onTriggerExit(other);
        else c->onCollisionEnter(other);
      }
    };
    send(x, y);
    send(y, x);
  }

  // ------------------------------------------------------------ commands

  void execute(const Command& c) {
    switch (c.kind) {
      case CommandKind::Seed:
        seed_ = uint32_t(c.as<SeedArgs>().seed);
        if (engine_) engine_->random().seed(seed_);
        break;
      case CommandKind::Key: {
        const auto& k = c.as<KeyArgs>();
        if (auto* i = std::get_if<std::int64_t>(&k.value)) engine().store().setInt(k.name, int32_t(*i));
        else engine().store().setString(k.name, std::get<std::string>(k.value));
        engine().store().commit();  // another program's write is on disk at once
        break;
      }
      case CommandKind::DeviceLanguage:
        device_.language = deviceLanguageName(c.as<LanguageArgs>().language);
        break;
      case CommandKind::DeviceNet: {
        Network n = c.as<NetArgs>().network;
        device_.net = n == Network::None ? Reachability::None : n == Network::Mobile ? Reachability::Mobile : Reachability::Wifi;
        break;
      }
      case CommandKind::DeviceClock: {
        const LocalTime& t = c.as<ClockArgs>().time;
        device_.setClock({t.year, t.month, t.day, t.hour, t.minute, 0});
        break;
      }
      case CommandKind::ServiceSignin:
      case CommandKind::ServicePlayer:
      case CommandKind::ServiceAds:
      case CommandKind::ServiceAdsResult:
        services_.command(c);
        break;
      case CommandKind::Start:
        start();
        break;
      case CommandKind::Load:
        loadScene(c.as<SceneArgs>().scene);
        break;
      case CommandKind::Restart:
        if (engine_) engine_->quit();
        engine_.reset();
        launch();
        start();
        break;
      case CommandKind::Kill:
        if (engine_) engine_->abandon();
        engine_.reset();
        launch();
        start();
        break;
      case CommandKind::Frames:
        world();
        frames(c.as<CountArgs>().count);
        break;
      case CommandKind::Wait:
        world();
        frames(int(std::lround(c.as<WaitArgs>().seconds / kFrame)));
        break;
      case CommandKind::Steps: {
        world();
        uint64_t target = engine().time().physicsSteps + uint64_t(c.as<CountArgs>().count);
        for (int guard = 0; engine().time().physicsSteps < target; ++guard) {
          if (guard > 1'000'000) throw Failure{"physics does not advance (time scale 0?)"};
          frame();
        }
        break;
      }
      case CommandKind::Tap: {
        Vec2 p = screenOf(resolveObject(c.as<ObjectArgs>().object));
        fingers_ = {p};
        frame();
        fingers_.clear();
        frame();
        break;
      }
      case CommandKind::QuickTap: {
        // Both edges land before the next frame, as a fast tap or a quick click does.
        Vec2 p = screenOf(resolveObject(c.as<ObjectArgs>().object));
        engine().input().notePointer({p});
        fingers_.clear();
        frame();
        break;
      }
      case CommandKind::Press:
        fingers_ = {placeOf(c.as<PressArgs>().at)};
        frame();
        break;
      case CommandKind::Move: {
        const auto& m = c.as<MoveArgs>();
        moveFinger(placeOf(m.to), m.frames);
        break;
      }
      case CommandKind::Release:
        fingers_.clear();
        frame();
        break;
      case CommandKind::Drag: {
        const auto& d = c.as<DragArgs>();
        fingers_ = {screenOf(resolveObject(d.from))};
        Vec2 to = placeOf(d.to);
        frame();
        moveFinger(to, d.frames);
        fingers_.clear();
        frame();
        break;
      }
      case CommandKind::Touches: {
        const auto& t = c.as<TouchesArgs>();
        fingers_.clear();
        for (int i = 0; i < t.fingers; ++i) fingers_.push_back({200.f + 80.f * float(i), 900.f});
        frames(t.frames);
        fingers_.clear();
        frame();
        break;
      }
      case CommandKind::Pinch: {
        const auto& p = c.as<PinchArgs>();
        Vec2 centre = screenOf(resolveObject(p.object));
        float start = p.direction == PinchDirection::Out ? 60.f : 60.f + float(p.pixels);
        float end = p.direction == PinchDirection::Out ? 60.f + float(p.pixels) : 60.f;
        auto place = [&](float d) { fingers_ = {{centre.x - d / 2, centre.y}, {centre.x + d / 2, centre.y}}; };
        place(start);
        frame();
        for (int i = 1; i <= p.frames; ++i) {
          place(start + (end - start) * float(i) / float(p.frames));
          frame();
        }
        fingers_.clear();
        frame();
        break;
      }
      case CommandKind::Swipe: {
        const auto& s = c.as<SwipeArgs>();
        float dir = s.direction == SwipeDirection::Left ? -1.f : 1.f;
        Vec2 from{360.f - dir * 150.f, 640.f};
        fingers_ = {from};
        frame();
        moveFinger({from.x + dir * 300.f, from.y}, s.frames);
        fingers_.clear();
        frame();
        break;
      }
      case CommandKind::Accel: {
        const auto& a = c.as<AccelArgs>();
        engine().input().setDeviceAcceleration({float(a.x), float(a.y), float(a.z)});
        break;
      }
      case CommandKind::Axis: {
        const auto& a = c.as<AxisArgs>();
        (a.axis == InputAxis::Horizontal ? engine().input().horizontal : engine().input().vertical) = float(a.value);
        break;
      }
      case CommandKind::PressKey: {
        // The same table the window's keyboard goes through.
        const auto& k = c.as<PressKeyArgs>();
        const DesktopKey* key = desktopKeyNamed(toWord(k.key));
        if (!key) throw ScriptError{"the desktop has no key " + std::string(toWord(k.key))};
        if (k.hold != KeyHold::Up) pressDesktopKey(engine().input(), *key, true);
        if (k.hold == KeyHold::Frames) frames(k.frames);
        if (k.hold != KeyHold::Down) pressDesktopKey(engine().input(), *key, false);
        break;
      }
      case CommandKind::Call: {
        const auto& m = c.as<CallArgs>().handler;
        Component* comp = resolveComponent(m.owner);
        const HandlerInfo* h = comp->classInfo().handler(m.name);
        if (!h) throw ScriptError{comp->name() + " has no handler " + m.name};
        h->call(*comp);
        break;
      }
      case CommandKind::Set: {
        const auto& s = c.as<SetArgs>();
        setFieldValue(s.field, eval(s.value));
        break;
      }
      case CommandKind::Show:
        resolveObject(c.as<ObjectArgs>().object).setActive(true);
        break;
      case CommandKind::Hide:
        resolveObject(c.as<ObjectArgs>().object).setActive(false);
        break;
      case CommandKind::ContactBegin:
        contact(c.as<PairArgs>(), 0);
        break;
      case CommandKind::ContactEnd:
        contact(c.as<PairArgs>(), 1);
        break;
      case CommandKind::Collide:
        contact(c.as<PairArgs>(), 2);
        break;
      case CommandKind::ExpectShown:
      case CommandKind::ExpectHidden:
      case CommandKind::ExpectVisible:
      case CommandKind::ExpectInvisible: {
        ObjRef o = resolveObject(c.as<ObjectArgs>().object);
        bool want = c.kind == CommandKind::ExpectShown || c.kind == CommandKind::ExpectVisible;
        bool own = c.kind == CommandKind::ExpectShown || c.kind == CommandKind::ExpectHidden;
        bool is = own ? o.activeSelf() : o.visible();
        if (is != want) {
          const char* word = own ? (is ? "shown" : "hidden") : (is ? "visible" : "invisible");
          const char* wanted = own ? (want ? "shown" : "hidden") : (want ? "visible" : "invisible");
          throw Failure{std::string("expected @") + o.name() + " " + wanted + ", found " + word};
        }
        break;
      }
      case CommandKind::ExpectDestroyed: {
        const Target& t = c.as<ObjectArgs>().object;
        bool gone = false;
        ObjRef found;
        try {
          Val v = resolve(t);
          gone = v.isNullRef() || (v.kind == Val::Kind::Object && v.obj.get()->pendingDestroy());
          found = v.kind == Val::Kind::Object ? v.obj : v.comp ? v.comp->gameObject() : ObjRef();
        } catch (const ScriptError&) {
          gone = t.kind == TargetKind::Object;  // no object of that name is left
          if (!gone) throw;
        }
        if (!gone) throw Failure{"expected destroyed, found @" + found.name() + " still there"};
        break;
      }
      case CommandKind::ExpectCompare: {
        const auto& e = c.as<CompareArgs>();
        Val a = eval(e.left), b = eval(e.right);
        std::string why;
        if (!compare(a, e.op, b, why)) {
          if (!why.empty()) throw ScriptError{why};
          throw Failure{std::string("expected ") + opText(e.op) + " " + b.show() + ", found " + a.show()};
        }
        break;
      }
      case CommandKind::ExpectLog:
        if (logCount(c.as<LogArgs>().text, false) == 0)
          throw Failure{"expected a log line \"" + c.as<LogArgs>().text + "\", found none"};
        break;
      case CommandKind::ExpectNoLog: {
        int n = logCount(c.as<LogArgs>().text, false);
        if (n) throw Failure{"expected no log line \"" + c.as<LogArgs>().text + "\", found " + std::to_string(n)};
        break;
      }
      case CommandKind::Let:
        vars_[c.as<LetArgs>().name] = eval(c.as<LetArgs>().value);
        break;
      case CommandKind::Screenshot: {
        world();
        const std::string& f = c.as<ScreenshotArgs>().file;
        std::error_code ec;
        if (fs::path(f).has_parent_path()) fs::create_directories(fs::path(f).parent_path(), ec);
        if (!engine().saveFrame(f)) throw Failure{"could not save the screenshot " + f};
        break;
      }
      case CommandKind::Print:
        std::printf("%s:%d: %s\n", file_.c_str(), c.line, eval(c.as<PrintArgs>().value).show().c_str());
        break;
    }
  }

  std::string file_;
  const RunOptions& opts_;
  fs::path dir_;
  fs::path data_dir_;
  size_t log_start_ = 0;
  int line_ = 0;
  uint32_t seed_ = 1;
  bool draw_command_ = false;  // the running command's frames are drawn
  std::unique_ptr<Engine> engine_;
  ScriptedDevice device_;
  ServiceHooks services_;  // after device_: its reminders read that clock
  std::vector<Vec2> fingers_;
  std::map<std::string, Val> vars_;
};

}  // namespace

int runFiles(const std::vector<std::string>& files, const RunOptions& options) {
  // Headless and silent whatever the environment says.
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  log().setEcho(std::getenv("PUZZLORA_PLAY_ECHO") != nullptr);
  int passed = 0, failed = 0, errors = 0;
  for (const std::string& f : files) {
    std::ifstream in(f, std::ios::binary);
    if (!in) {
      std::printf("%s:0: cannot read the file\n", f.c_str());
      ++errors;
      continue;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    int r;
    {
      FileRun run(f, options);
      if (std::optional<std::string> error = run.prepare()) {
        std::printf("%s:0: %s\n", f.c_str(), error->c_str());
        r = 2;
      } else {
        r = run.run(ss.str());
      }
    }
    if (r == 0) ++passed;
    else if (r == 1) ++failed;
    else ++errors;
  }
  std::printf("%d passed, %d failed\n", passed, failed + errors);
  std::fflush(stdout);
  return errors ? 2 : failed ? 1 : 0;
}

}  // namespace pz::play
