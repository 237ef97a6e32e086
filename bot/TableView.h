// What the human's side of the game scene shows, read from its objects as a player sees them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "match/CardCode.h"
#include "platform/Math.h"

namespace engine {
class App;
class SceneObject;
}  // namespace engine

namespace bot {

// The scene paths of what the bot looks at and touches.
inline constexpr std::string_view kCards = "Cards";
inline constexpr std::string_view kHandRow = "HumanHand";
inline constexpr std::string_view kPeggingRow = "Pegging";
inline constexpr std::string_view kDealPile = "TopPile";
inline constexpr std::string_view kStartOverlay = "Scaler1";
inline constexpr std::string_view kCribScreen = "CribScreen";
inline constexpr std::string_view kCribButton = "CribScreen/CribButton";
inline constexpr std::string_view kCribSlots[] = {"CribScreen/Slot0", "CribScreen/Slot1"};
inline constexpr std::string_view kCribBox = "CribBox";
inline constexpr std::string_view kPegBox = "Scaler2/PeggingBox";
inline constexpr std::string_view kCountLabel = "Scaler2/PeggingBox/peggingpoint/PegText";
inline constexpr std::string_view kSelfCountScreen = "SelfCountScreen";
inline constexpr std::string_view kGetPointsButton = "SelfCountScreen/GetPoints";
inline constexpr std::string_view kScoreLabels[] = {
    "Scaler2/Background/HumanInfoCard/score_hum/HumanText",
    "Scaler2/Background/CompInfoCard/score_comp/CompText"};
inline constexpr std::string_view kRoundEndScreen = "RoundEndScreen";
inline constexpr std::string_view kRoundEndOkay = "OkayButton";  // somewhere on that screen

// A card whose face the player can read, and where it lies.
struct SeenCard {
  match::CardCode code = 0;
  std::string path;   // its scene path, to touch it
  engine::Vec2 at{};  // its centre in the world

  bool operator==(const SeenCard& other) const { return code == other.code; }
};

std::vector<match::CardCode> CodesOf(const std::vector<SeenCard>& cards);

class TableView {
 public:
  explicit TableView(engine::App& app) : app_(app) {}

  // The object is on the screen: it and every parent are active.
  bool Shown(std::string_view path) const;
  // A shown button drawn at full strength; a dimmed one is not ready to be pressed.
  bool Lit(std::string_view path) const;
  // The number a text label shows; none when it shows no number.
  std::optional<int> Number(std::string_view path) const;
  // The text a label shows; empty when there is no label at `path`.
  std::string Text(std::string_view path) const;
  // A side's score label shows the game's 121: the game is over, whatever still moves.
  bool GameWon() const;
  // The path of the first shown object under `path` (itself included) carrying `tag`, or
  // named `name`; none when no such object is on the screen.
  std::optional<std::string> Tagged(std::string_view path, std::string_view tag) const;
  std::optional<std::string> Named(std::string_view path, std::string_view name) const;
  // The centre of an object in the world; none when it is not in the scene.
  std::optional<engine::Vec2> Where(std::string_view path) const;

  // The face-up cards lying on a row of slots (the hand, the pegging row), left to right.
  std::vector<SeenCard> FaceUpOn(std::string_view row) const;
  // The face-up card lying on an object (the starter on the deal pile, a crib slot), if any.
  std::optional<SeenCard> FaceUpAt(std::string_view path) const;
  // The card with this face, wherever it lies.
  SeenCard CardOf(match::CardCode code) const;
  // Every card of the deck lies still, side by side, face down on one line: the opening fan.
  bool FanDown() const;
  // The paths of the deck's cards in the order the scene holds them.
  std::vector<std::string> DeckPaths() const;

 private:
  std::vector<const engine::SceneObject*> Deck() const;
  // The path of the first shown object under `path`, breadth first, that `wanted` picks.
  template <class Wanted>
  std::optional<std::string> FirstShown(std::string_view path, Wanted wanted) const;

  engine::App& app_;
};

}  // namespace bot
