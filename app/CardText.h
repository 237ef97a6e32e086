// Cards as text output writes them: rank then suit letter ("5S", "10H", "JD").
#pragma once

#include <string>

#include "match/CardCode.h"

namespace app {

inline std::string CardText(match::CardCode card) {
  return match::RankText(match::GetNumber(card)) + match::SuitWord(match::GetType(card))[0];
}

}  // namespace app
