#pragma once
namespace pz {
// Registers the engine's own component classes (idempotent).
void registerEngineParts();
}  // namespace pz
