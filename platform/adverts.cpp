/*
 * Holds the process's advertising backend as a borrowed pointer, which its owner must keep alive
 * while installed.
 */
#include "platform/adverts.h"

namespace pz {

namespace {
Adverts*& installed() {
  static Adverts* backend = nullptr;
  return backend;
}
}  // namespace

Adverts& adverts() {
  static NoAdverts none;
  Adverts* a = installed();
  return a ? *a : none;
}

void useAdverts(Adverts* backend) {
  installed() = backend;
}

}  // namespace pz
