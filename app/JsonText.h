// The batch commands' JSON lines, written straight into one output buffer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "opponent/Discard.h"
#include "scoring/HandScorer.h"

namespace app {

// `text` as a JSON string: quotes, backslashes and control characters escaped, other valid
// UTF-8 kept as it is, and each broken UTF-8 sequence written as one U+FFFD.
void AppendJsonString(std::string& out, std::string_view text);

void AppendJsonNumber(std::string& out, int64_t number);

// {"items":[{"label":..,"points":..,"cards":[..]},..],"total":N}
void AppendShowJson(std::string& out, const std::vector<scoring::Point>& items, int total);

// {"discard":[a,b],"cards":[..],"keeps":[{"keep":[..],"score":S},..]}, each score with the
// nine significant digits that give back the exact float.
void AppendDecisionJson(std::string& out, const opponent::DealtHand& hand,
                        const opponent::Discard& discard, const opponent::KeepScores& scores);

// {"error":..,"line":N}
void AppendLineErrorJson(std::string& out, std::string_view error, uint64_t line);

// A keep's score as the text and JSON outputs write it.
std::string ScoreText(float score);

}  // namespace app
