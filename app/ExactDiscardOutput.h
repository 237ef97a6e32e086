// `cribbage discard --exact`: the 15 keeps of six cards ranked by their exact expected worth.
#pragma once

#include <string>

#include "app/LineMode.h"

namespace app {

// Ranks the keeps of the six card words and appends them to `out`; gives why the words are not
// a deal instead. `dealer` says whether the crib is this hand's.
std::string DecideExact(const Words& words, bool dealer, bool json, std::string& out);

// The model behind the values, for the command's help.
extern const char* const kExactModelHelp;

}  // namespace app
