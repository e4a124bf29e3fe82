#include "platform/adverts.h"

namespace pz {

Adverts& adverts() {
  static NoAdverts none;
  return none;
}

}  // namespace pz
