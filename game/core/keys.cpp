/*
 * Copies one integer between store and field: cacheKey reads it, writeBack writes it.
 */
#include "game/core/keys.h"

#include "engine/store/store.h"

namespace pz {

void cacheKey(Store& store, const std::string& key, int& field) { field = store.getInt(key); }
void writeBack(Store& store, const std::string& key, int field) { store.setInt(key, field); }

}  // namespace pz
