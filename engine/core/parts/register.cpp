/*
 * Builds each engine part's table through its static reflect() and adds it to the ClassRegistry
 * under its className().
 */
#include "engine/core/parts/register.h"

#include "engine/core/parts/animator.h"
#include "engine/core/parts/audio_source.h"
#include "engine/core/parts/button.h"
#include "engine/core/parts/visuals.h"

namespace pz {

namespace {
template <class T>
void add() {
  ClassBuilder<T> b(T::className());
  T::reflect(b);
  b.add();
}
}  // namespace

void registerEngineParts() {
  // Registering a name twice trips the registry's assert, so repeat calls return early.
  static bool done = false;
  if (done) return;
  done = true;
  add<Image>();
  add<Panel>();
  add<Label>();
  add<CanvasGroup>();
  add<Clip>();
  add<Camera>();
  add<Button>();
  add<Animator>();
  add<AudioSource>();

}

}  // namespace pz
