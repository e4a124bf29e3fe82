// Values: store keys, fields, object queries, engine and service words, log counts and
// variables, evaluated now.
#include "app/play/file_run.h"
#include "engine/audio/audio_system.h"
#include "engine/core/parts/animator.h"
#include "engine/core/parts/visuals.h"
#include "engine/log/log.h"
#include "engine/store/store.h"
#include "game/core/game_context.h"

namespace pz::play {

// Runs a single Field step, so it follows the same rules as a path: a null owner is a Failure and
// an object offers its first component with that field.
Val FileRun::member(const MemberRef& m) {
  Val owner = resolve(m.owner);
  return step(owner, {StepKind::Field, m.name});
}

// routines: what runs on a component, or on all of an object's; copies: what a template
// spawned and still lives (none for a null reference).
Val FileRun::countOn(const ObjectQuery& q) {
  if (q.property == ObjectProperty::Routines) {
    // Naming a component counts its own routines; naming an object adds up those of its
    // components, so 2, 0 and 1 give 3.
    Val v = resolve(q.target);
    if (v.kind == Val::Kind::Component && v.comp) return Val::num(v.comp->routineCount());
    ObjRef obj = resolveObject(q.target);
    int n = 0;
    for (Component* c : world().componentsOf(obj)) n += c->routineCount();
    return Val::num(n);
  }
  if (q.property == ObjectProperty::Copies) {
    Val v = resolve(q.target);
    // A null target ends as an empty obj and counts 0, which is why this does not go through
    // resolveObject(), where a null object is a Failure.
    ObjRef obj = v.kind == Val::Kind::Component && v.comp ? v.comp->gameObject() : v.obj;
    return Val::num(obj ? world().liveCopies(obj) : 0);
  }
  return {};
}

Val FileRun::query(const ObjectQuery& q) {
  // These two go first because they treat a component or a null in their own way; resolveObject()
  // below would reduce a component to its object.
  if (q.property == ObjectProperty::Routines || q.property == ObjectProperty::Copies) return countOn(q);
  ObjRef obj = resolveObject(q.target);
  World& w = world();
  switch (q.property) {
    case ObjectProperty::Position:
      return Val::vector(obj.position());
    case ObjectProperty::WorldPosition:
      return Val::vector(w.worldPosition(obj));
    case ObjectProperty::Scale:
      return Val::vector(obj.scale());
    case ObjectProperty::X:
      // Single axes come out as numbers because compare() orders numbers but takes vectors only
      // with == and !=.
      return Val::num(obj.position().x);
    case ObjectProperty::Y:
      return Val::num(obj.position().y);
    case ObjectProperty::WorldX:
      return Val::num(w.worldPosition(obj).x);
    case ObjectProperty::WorldY:
      return Val::num(w.worldPosition(obj).y);
    case ObjectProperty::Label: {
      auto* l = w.componentOf<Label>(obj);
      if (!l) throw ScriptError{"@" + obj.name() + " has no label"};
      return Val::str(l->text);
    }
    case ObjectProperty::Sprite: {
      auto* i = w.componentOf<Image>(obj);
      if (!i) throw ScriptError{"@" + obj.name() + " has no image"};
      return Val::str(i->picture);
    }
    case ObjectProperty::Alpha: {
      // The order decides when an object has several of these: a CanvasGroup with alpha 0.5 wins
      // over a Panel with 1, and an Image is read last.
      if (auto* g = w.componentOf<CanvasGroup>(obj)) return Val::num(g->alpha);
      if (auto* p = w.componentOf<Panel>(obj)) return Val::num(p->alpha);
      if (auto* i = w.componentOf<Image>(obj)) return Val::num(i->alpha);
      throw ScriptError{"@" + obj.name() + " has no panel"};
    }
    case ObjectProperty::Clip: {
      auto* a = w.componentOf<Animator>(obj);
      // An object without an Animator gives an empty text, unlike a missing label or image, which
      // stops the script.
      return Val::str(a ? a->lastClip() : "");
    }
    default:
      break;
  }
  return {};
}

Val FileRun::engineWord(EngineWord wd) {
  switch (wd) {
    case EngineWord::TimeScale:
      return Val::num(engine().time().timeScale);
    case EngineWord::Volume:
      return Val::num(engine().audio().volume());
    case EngineWord::Scene:
      return Val::str(engine().sceneName());
    case EngineWord::Cursor:
      return Val::num(engine().input().cursorVisible ? 1 : 0);
    case EngineWord::Language:
      return Val::str(gameOf(engine())->language);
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

// Counts from log_start_, so lines written before this FileRun was made do not count. A line
// holding the text twice still counts once; without containing, the whole line has to be equal.
int FileRun::logCount(const std::string& text, bool containing) {
  const auto& lines = log().lines();
  int n = 0;
  for (size_t i = log_start_; i < lines.size(); ++i)
    if (containing ? lines[i].find(text) != std::string::npos : lines[i] == text) ++n;
  return n;
}

// The branch is picked at compile time by the type held in value. A new alternative needs its own
// branch, since the lambda would otherwise reach its end without a Val.
Val FileRun::eval(const Value& value) {
  return std::visit(
      [&](const auto& v) -> Val {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, Null>)
          return Val{};
        else if constexpr (std::is_same_v<T, Number>)
          return Val::num(v.value);
        else if constexpr (std::is_same_v<T, Text>)
          return Val::str(v.value);
        else if constexpr (std::is_same_v<T, Vector>)
          return Val::vector({float(v.x), float(v.y), float(v.z)}, v.size);
        else if constexpr (std::is_same_v<T, StoreKey>)
          return v.text ? Val::str(engine().store().getString(v.name))
                        : Val::num(engine().store().getInt(v.name));
        else if constexpr (std::is_same_v<T, MemberRef>)
          return member(v);
        else if constexpr (std::is_same_v<T, ObjectQuery>)
          return query(v);
        else if constexpr (std::is_same_v<T, EngineState>)
          return engineWord(v.word);
        else if constexpr (std::is_same_v<T, LogCount>)
          return Val::num(logCount(v.text, v.containing));
        else if constexpr (std::is_same_v<T, ServiceCount>) {
          // An empty optional means an unknown identifier, which is kept apart from a known one
          // counted 0 times.
          const std::optional<double> n = services_.count(v);
          if (!n) throw ScriptError{"no game-service identifier named " + v.id};
          return Val::num(*n);
        } else if constexpr (std::is_same_v<T, ScreenCount>)
          return Val::num(services_.screens(v));
        else if constexpr (std::is_same_v<T, Variable>) {
          // find() and not [], which would add a null value under a misspelled name. The stored
          // result comes back as it is, without a new evaluation.
          auto it = vars_.find(v.name);
          if (it == vars_.end()) throw ScriptError{"$" + v.name + " was never set with let"};
          return it->second;
        }
      },
      value);
}

}  // namespace pz::play
