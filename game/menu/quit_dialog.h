#pragma once
// Back in the main menu: the game asks before it ends, as a phone game does.
namespace pz {

class World;

// Shows "Quit the game?" with Quit and Stay; a second Back while it shows means Stay.
void backInMenu(World& world);

inline constexpr const char* kQuitDialogName = "QuitDialog";

}  // namespace pz
