#pragma once
// `puzzlora --notifications`: lists the reminders the game scheduled on this machine and
// shows the ones that are due through the desktop's notifier (run it from a scheduler to
// get reminders while the game is closed).
#include <cstdio>
#include <string>

namespace pz {

// Prints the listing of `dataDir` to `out`; returns the process's exit status.
int runRemindersCommand(const std::string& dataDir, std::FILE* out);

}  // namespace pz
