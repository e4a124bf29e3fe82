#pragma once
// The words a play script spells each enumerated choice with, both ways.
#include <optional>
#include <string>
#include <string_view>

#include "app/play/script_command.h"
#include "app/play/script_target.h"
#include "app/play/script_value.h"

namespace pz::play {

// The script word for a value ("device-language" for CommandKind::DeviceLanguage, since the
// command is written as two words; "pos" for ObjectProperty::Position; "==" for Equal).
std::string_view toWord(CommandKind value);
std::string_view toWord(DeviceLanguage value);
std::string_view toWord(Network value);
std::string_view toWord(VideoResult value);
std::string_view toWord(PinchDirection value);
std::string_view toWord(SwipeDirection value);
std::string_view toWord(InputAxis value);
std::string_view toWord(KeyName value);
std::string_view toWord(CompareOp value);
std::string_view toWord(ObjectProperty value);
std::string_view toWord(EngineWord value);
std::string_view toWord(ServiceQuery value);
std::string_view toWord(ServiceScreen value);

// The enumerator spelled `word`, or nothing. Defined for every enum toWord accepts.
template <class E>
std::optional<E> fromWord(std::string_view word);

// Every word of the enum for an error message: "none, mobile or wifi".
template <class E>
std::string wordChoices();

}  // namespace pz::play
