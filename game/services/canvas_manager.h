#pragma once
// Flashes a notice and fades it out (the no-connection notice). The notice's parts are the
// children of this component's object; switching the panel off hides them and leaves the
// object itself shown, so the scripts beside this one keep running and stay findable.
// The opacity is the CanvasGroup on the object.
#include "engine/core/component.h"
#include "engine/core/parts/visuals.h"

namespace pz {

class CanvasManager : public Component {
  PZ_COMPONENT(CanvasManager)
 public:
  void start() override;
  // Shows the notice at full opacity now, and a second later fades it out and hides it.
  void fadeOutCanvas();
  // Moves the opacity to targetAlpha over duration seconds; hides the panel at the end if asked.
  Routine FadeOutThreeD(float targetAlpha, bool isVanish, float duration);

  float fadeOutDuration = 2;

 private:
  Routine notice();
  void setCanvas(bool on);
  CanvasGroup& group();
  CRef<CanvasGroup> canvas_group_;
};

}  // namespace pz
