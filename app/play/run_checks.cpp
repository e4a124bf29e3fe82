// Checks, and the commands that always hold: let, screenshot, print.
#include <cstdio>
#include <filesystem>

#include "app/play/file_run.h"

namespace pz::play {

namespace fs = std::filesystem;

// expect shown / hidden / visible / invisible.
void FileRun::expectShown(const Command& c) {
  ObjRef o = resolveObject(c.as<ObjectArgs>().object);
  // want is the state asked for; own picks the object's own flag over its visible() result.
  // "expect hidden" gives want = false and own = true, so an active object fails as "found shown".
  bool want = c.kind == CommandKind::ExpectShown || c.kind == CommandKind::ExpectVisible;
  bool own = c.kind == CommandKind::ExpectShown || c.kind == CommandKind::ExpectHidden;
  bool is = own ? o.activeSelf() : o.visible();
  if (is != want) {
    const char* word = own ? (is ? "shown" : "hidden") : (is ? "visible" : "invisible");
    const char* wanted = own ? (want ? "shown" : "hidden") : (want ? "visible" : "invisible");
    throw Failure{std::string("expected @") + o.name() + " " + wanted + ", found " + word};
  }
}

void FileRun::expectDestroyed(const Command& c) {
  const Target& t = c.as<ObjectArgs>().object;
  bool gone = false;
  ObjRef found;
  try {
    Val v = resolve(t);
    // An object still waiting to be destroyed already counts as gone.
    gone = v.isNullRef() || (v.kind == Val::Kind::Object && v.obj.get()->pendingDestroy());
    // Only the failure message needs this; for a component it is the owning object.
    found = v.kind == Val::Kind::Object ? v.obj : v.comp ? v.comp->gameObject() : ObjRef();
  } catch (const ScriptError&) {
    // Only a plain object target may fail to resolve and pass. For other kinds the error goes on
    // to the caller, so a mistake in the script cannot look like a destroyed object.
    gone = t.kind == TargetKind::Object;  // no object of that name is left
    if (!gone) throw;
  }
  if (!gone) throw Failure{"expected destroyed, found @" + found.name() + " still there"};
}

void FileRun::expectCompare(const Command& c) {
  const auto& e = c.as<CompareArgs>();
  Val a = eval(e.left), b = eval(e.right);
  std::string why;
  // A text in why means the comparison itself went wrong, which is a script error; without one the
  // values simply did not match.
  if (!compare(a, e.op, b, why)) {
    if (!why.empty()) throw ScriptError{why};
    throw Failure{std::string("expected ") + opText(e.op) + " " + b.show() + ", found " + a.show()};
  }
}

void FileRun::expectLog(const Command& c) {
  // Counts with the same arguments as expectNoLog, so for one text exactly one of the two checks
  // holds at a given moment.
  if (logCount(c.as<LogArgs>().text, false) == 0)
    throw Failure{"expected a log line \"" + c.as<LogArgs>().text + "\", found none"};
}

void FileRun::expectNoLog(const Command& c) {
  int n = logCount(c.as<LogArgs>().text, false);
  if (n)
    throw Failure{"expected no log line \"" + c.as<LogArgs>().text + "\", found " +
                  std::to_string(n)};
}

void FileRun::let(const Command& c) {
  // The value is worked out first, so an error leaves the variable as it was; a repeated name
  // replaces the old value.
  vars_[c.as<LetArgs>().name] = eval(c.as<LetArgs>().value);
}

void FileRun::screenshot(const Command& c) {
  world();
  const std::string& f = c.as<ScreenshotArgs>().file;
  std::error_code ec;
  // The error code is dropped because a missing folder shows up as a failed save just below.
  if (fs::path(f).has_parent_path()) fs::create_directories(fs::path(f).parent_path(), ec);
  if (!engine().saveFrame(f)) throw Failure{"could not save the screenshot " + f};
}

void FileRun::print(const Command& c) {
  std::printf("%s:%d: %s\n", file_.c_str(), c.line, eval(c.as<PrintArgs>().value).show().c_str());
}

}  // namespace pz::play
