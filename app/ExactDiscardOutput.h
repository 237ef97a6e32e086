// `cribbage discard --exact`: the 15 keeps of six cards ranked by their exact expected worth.
#pragma once

#include <string>
#include <vector>

namespace app {

// Ranks the keeps of the six card words and prints them; gives why the words are not a deal
// instead. `dealer` says whether the crib is this hand's.
std::string DecideExact(const std::vector<std::string>& words, bool dealer, bool json);

// The model behind the values, for the command's help.
extern const char* const kExactModelHelp;

}  // namespace app
