// What stands between the bot and the table: the consent scene of a first launch and the house
// ads shown over any scene.
#pragma once

namespace engine {
class HeadlessRunner;
}

namespace bot {

// The consent scene's accept button, found and touched, then frames until the main menu opens.
// True once the menu has started; false when the app is in neither scene or the menu never comes.
bool PassConsent(engine::HeadlessRunner& run);

// A house ad on screen: touched closed as soon as it can be, else left running a frame. Gives
// whether one was on screen.
bool TendAdPanel(engine::HeadlessRunner& run);

// Tends ad panels until none shows; false if one is still there after a long wait.
bool ClearAdPanels(engine::HeadlessRunner& run);

}  // namespace bot
