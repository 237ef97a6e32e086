// What the main menu tells the three analytics services; every report is sent and forgotten.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class App;
}

namespace ui {

// `text` as a JSON string, quotes included, with quotes, backslashes and control characters
// escaped, so any feedback makes a valid payload.
std::string JsonString(std::string_view text);

void ReportMainMenu(engine::App& app);
void ReportLowCoin(engine::App& app, int level);
void ReportMissedYouCollected(engine::App& app);
void ReportFeedback(engine::App& app, std::string_view text);
void ReportTutorialStart(engine::App& app);
void ReportTutorialEnd(engine::App& app);
void ReportProfile(engine::App& app, bool opened);

}  // namespace ui
