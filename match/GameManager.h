// The match controller: the deck, the shared card lists, both scores and the phase machine.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "match/Card.h"
#include "match/DealRecorder.h"
#include "persist/SaveLoad.h"
#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Render.h"
#include "platform/Sequence.h"
#include "scoring/PinMover.h"

namespace scoring {
class Muggins;
}

namespace match {

class Human;
class Computer;

// The match's phases; `WAIT` while a sequence owns the flow.
enum class phases {
  START = 0,
  DEAL = 1,
  DEALWAIT = 2,
  CRIB = 3,
  CRIBWAIT = 4,
  PEGGING = 5,
  PEGGINGWAIT = 6,
  HANDCOUNT = 7,
  HANDCOUNT1 = 8,
  HANDCOUNT2 = 9,
  SELFCOUNTHAND = 10,
  SELFCOUNTCRIB = 11,
  CRIBCOUNT = 12,
  ROUNDEND = 13,
  GAMEEND = 14,
  WAIT = 15,
  WAITSUBMIT = 16,
};

// Score categories of PlayerScore.
inline constexpr int kPlayPoints = 0;  // pegging, his heels included
inline constexpr int kHandPoints = 1;
inline constexpr int kCribPoints = 2;

// A total above this ends the game.
inline constexpr int kWinningLine = 120;
// The end screen's experience bar: its front's local x runs from minus this (empty) to 0 (full).
inline constexpr float kExpBarUnits = 200.0f;
// Cards in a full crib: two from each side.
inline constexpr size_t kCribSize = 4;

class GameManager : public engine::Component {
 public:
  using SceneObject = engine::SceneObject;
  using Clip = std::shared_ptr<const engine::AudioClip>;

  // Deck and card lists.
  std::vector<int> pile;        // the card codes 0..51 in order
  std::vector<int> startCards;  // the opening fan, in fan order
  std::vector<Card*> humanHand;
  std::vector<Card*> compHand;
  std::vector<Card*> peg;
  std::vector<Card*> crib;  // the computer's two first, then the human's in the order sent
  Card* starter = nullptr;
  SceneObject* parentCard = nullptr;  // "Cards", the parent of the 52 cards
  SceneObject* topPile = nullptr;     // the deal pile, where the starter is turned
  SceneObject* topPile2 = nullptr;    // the pile the opening fan starts from
  float cardScale = 1;                // every card's scale inside "Cards"

  // Input.
  Card* draggedCard = nullptr;
  engine::Vec3 oldPosition{};  // in the space of "Cards"
  Card* clickedCard = nullptr;
  engine::Touch touch;
  bool submit = false;
  bool getPoints = false;
  bool makeBig = true;
  double clickTime = 0;

  // Pegging.
  int peggingCount = 0;
  int peggingPoint = 0;
  bool counted = false;
  bool humanTurn = false;
  bool compTurn = false;
  bool humanGo = false;
  bool compGo = false;
  bool lastPlayerHum = false;

  // Scores.
  int humanTotalScore = 0;
  int compTotalScore = 0;
  int humanTmpScore = 0;
  int compTmpScore = 0;
  int humanTmpTotal = 0;
  int compTmpTotal = 0;
  int humanTotalPlay = 0;
  int humanTotalHand = 0;
  int humanTotalCrib = 0;
  int compTotalPlay = 0;
  int compTotalHand = 0;
  int compTotalCrib = 0;

  // Game settings and round state.
  int dif = 0;
  bool humanCrib = false;
  bool skunk = false;
  bool muggins = false;
  bool autoCount = false;
  bool firstSession = false;
  bool fastCount = false;
  int rounds = 0;
  uint64_t dealSeed = 0;  // fixes the cards of every deal of this game
  int expGained = 0;
  int coinGained = 0;
  int currentExp = 0;
  int neededExp = 0;
  phases phase = phases::WAIT;

  // Collaborators.
  Human* humanScript = nullptr;
  Computer* compScript = nullptr;
  scoring::PinMover* pinMover = nullptr;
  DealRecorder recorder;  // fed by one-line hooks; writes the game's deals when it ends
  std::optional<IngameSave::SaveLoad> saveLoadScript;  // none when the app keeps no files

  // Sound.
  engine::AudioSource* source = nullptr;
  Clip cardMoveClip, cardFlipClip, bubbleClip, goClip, winClip, loseClip;

  // Scene objects.
  SceneObject* cribScreen = nullptr;
  SceneObject* selfCountScreen = nullptr;
  SceneObject* roundEndScreen = nullptr;
  SceneObject* scoreTable = nullptr;
  SceneObject* startHumCrib = nullptr;
  SceneObject* startCompCrib = nullptr;
  SceneObject* humCribPin = nullptr;
  SceneObject* compCribPin = nullptr;
  SceneObject* pointBubbleTypeHum = nullptr;
  SceneObject* pointBubblePointHum = nullptr;
  SceneObject* bubbleHum = nullptr;
  SceneObject* pointBubbleTypeComp = nullptr;
  SceneObject* pointBubblePointComp = nullptr;
  SceneObject* bubbleComp = nullptr;
  SceneObject* pegBox = nullptr;
  SceneObject* cribBox = nullptr;
  SceneObject* endGameWin = nullptr;
  SceneObject* endGameLose = nullptr;
  SceneObject* endScreen1 = nullptr;
  SceneObject* levelUpScreen = nullptr;
  SceneObject* okayButton1 = nullptr;
  SceneObject* okayButton2 = nullptr;
  SceneObject* humPointLoc = nullptr;
  SceneObject* compPointLoc = nullptr;
  SceneObject* pegPointLoc = nullptr;
  SceneObject* scaler1 = nullptr;
  SceneObject* scaler2 = nullptr;
  SceneObject* humanHandParent = nullptr;
  SceneObject* compHandParent = nullptr;
  SceneObject* expBarFront = nullptr;

  // Text labels.
  engine::TextLabel* pegText = nullptr;
  engine::TextLabel* humanText = nullptr;
  engine::TextLabel* compText = nullptr;
  engine::TextLabel* bubbleTypeHum = nullptr;
  engine::TextLabel* bubbleTypeComp = nullptr;
  engine::TextLabel* bubblePointHum = nullptr;
  engine::TextLabel* bubblePointComp = nullptr;
  engine::TextLabel* cribButtonText = nullptr;
  engine::TextLabel* humanName = nullptr;
  engine::TextLabel* compName = nullptr;
  engine::TextLabel* endText = nullptr;
  engine::TextLabel* endTextHumHand = nullptr;
  engine::TextLabel* endTextHumCrib = nullptr;
  engine::TextLabel* endTextHumPlay = nullptr;
  engine::TextLabel* endTextHumTotal = nullptr;
  engine::TextLabel* endTextCompHand = nullptr;
  engine::TextLabel* endTextCompCrib = nullptr;
  engine::TextLabel* endTextCompPlay = nullptr;
  engine::TextLabel* endTextCompTotal = nullptr;
  engine::TextLabel* endGameCoin = nullptr;
  engine::TextLabel* endGameExp = nullptr;

  // Sprites.
  engine::SpriteRenderer* cribButton = nullptr;
  engine::SpriteRenderer* humanPortrait = nullptr;
  engine::SpriteRenderer* compPortrait = nullptr;
  engine::SpriteRenderer* mainBg1 = nullptr;
  engine::SpriteRenderer* mainBg2 = nullptr;
  engine::SpriteRenderer* sideBg1 = nullptr;
  engine::SpriteRenderer* sideBg2 = nullptr;
  engine::SpriteRenderer* tableType = nullptr;
  engine::SpriteRenderer* humanLevelPortrait = nullptr;

  // Scene start, the frame tick and the focus notices.
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnDestroy() override;

  // The deck.
  std::vector<int> ChooseCards(int count);
  // The thirteen cards of this round's deal, fixed by `dealSeed` and `rounds`.
  std::vector<int> DealOfThisRound();
  static std::string FindCard(int value);
  // The card object with this code, found through its scene path "Cards/" + name.
  Card* CardOf(int code) const;

  // A point of the world, or the position of an object, in the space of "Cards".
  engine::Vec3 CardSpace(engine::Vec3 world) const;
  engine::Vec3 CardSpace(const SceneObject& anchor) const;

  // Adds points to a side's total and notices when the game is won.
  engine::Sequence PlayerScore(int i, bool isHuman, int x);

  // The crib button is bright exactly while the crib holds four cards.
  void BrightenCribButton();
  void DimCribButton();

  void PlayClip(const Clip& clip);

  // Round end and game end: the round's table, the last peg move, the economy, the end screen.
  engine::SpriteRenderer* expBarFill = nullptr;  // drawn as far as the bar's front has come
  engine::TextLabel* endGameLevel = nullptr;     // the level the bar belongs to
  engine::TextLabel* levelUpText = nullptr;      // the level reached, on the level-up notice
  engine::TextLabel* roundEndTitle = nullptr;
  // The crib and the starter slide away and the round's table shows until the player goes on.
  engine::Sequence RoundEndStartEffect();
  // Closes the round's table; the next frame stacks the deck for the next deal.
  engine::Sequence RoundEndEndEffect();
  engine::Sequence MoveCameraDown();
  engine::Sequence MoveCameraUp();
  void RoundEndPhase();
  // The last peg move, experience, coins, statistics and reports, then the end screen.
  engine::Sequence GameEndRoutine();
  engine::Sequence EndEffects();
  engine::Sequence RequestReview();
  void GameEndPhase();
  // The menu opens over the table: a card held in the finger goes back to its place.
  void ReturnHeldCard();

  // --- The play: turns, go, 31 and the last card, its score, and the hands laid out for the show.
  // Tests stack the deck here: the next draw of exactly this many cards returns these codes
  // (once) instead of a random draw.
  std::vector<int> stackedDraw;
  // Scores the card just laid for the side named by `lastPlayerHum`; hands a count of 31 with
  // cards left to PeggingFull. Started by the seat that laid the card, after the card lands.
  engine::Sequence CalculatePoints();
  // True once a total has passed 120: the play awards nothing more.
  bool GameWon() const { return humanTotalScore > kWinningLine || compTotalScore > kWinningLine; }

  // The show and the self-count: the hands and the crib counted after the play.
  scoring::Muggins* selfCountScript = nullptr;
  engine::Sequence HandCountPhase();
  engine::Sequence HandCountPhase1();
  engine::Sequence HandCountPhase2();
  engine::Sequence CribCountPhase();
  // Counts four cards and the starter on screen, one combination after the other. The effects
  // read their cards and label in their first step only, so the caller's lists may go after it.
  engine::Sequence CalculateHand(const std::vector<Card*>& hand, Card* starter, bool forHuman,
                                 bool isCrib);
  engine::Sequence CountEffects(const std::vector<Card*>& list, int point, const std::string& text,
                                bool forHuman, bool isCrib);
  engine::Sequence FastCountEffect(int point, bool forHuman, bool isCrib);
  engine::Sequence CribSelfCountPhase();
  engine::Sequence CribSelfCountEnd();
  engine::Sequence MugginsCountEffects(const std::vector<Card*>& list, int point,
                                       const std::string& text, bool forHuman, bool isCrib);

 private:
  // The handlers of the show's phases; any other phase is left alone.
  void RunShowPhase();
  void OpenShow();
  engine::Sequence HandsCounted();
  void BookSegment(engine::TextLabel* humanLabel, engine::TextLabel* compLabel);
  void ResetTmpScores();
  void WriteRoundTotals();
  void MoveHandsAway();
  void GrowCompHand();
  void PlaceHumanCrib();
  engine::Sequence RemainingOf(bool isCrib);
  // Shows a combination on its side's bubble at that side's place, its cards pulsing.
  void ShowCombination(const std::vector<Card*>& list, const std::string& point,
                       const std::string& text, bool forHuman);
  static std::string BubblePoints(int point);

 public:
 private:
  void PeggingPhase();
  void SwitchPlayers();
  // `owner` 0 (the human) or 1 (the computer) cannot lay a card.
  engine::Sequence PeggingGo(int owner);
  engine::Sequence PeggingFull();
  engine::Sequence PeggingEnd();
  void PeggingWait();
  static void SortCards(const std::vector<Card*>& cards);
  // Slides the cards of the count off the table and starts the count again from 0.
  engine::Sequence MovePeggings();
  float OffTableX() const;
  // Shows and scores one pegging combination on the last player's bubble.
  engine::Sequence PeggingEffects(int point, std::string_view text);
  engine::Sequence GoEffects(bool forHuman);
  void ShowBubble(bool isHuman, std::string_view type, const std::string& point,
                  const SceneObject& at, const char* trigger);
  // --- End of the play.

  // Scene start.
  void FitToScreen();
  void ReadSettings();
  void SetTextLayers();
  void ShowPortraits();
  void ShowTable();
  void CreateCards();
  bool SavedGameWaiting();
  void LoadGame();

 public:
  // --- The saved game: the round as it began and the human's moves since, written whenever the
  // table waits for the player; a game taken up again plays those moves once more, quickly.
  // Records a move the table has just taken.
  void TookMove(IngameSave::Move move);
  // True while a saved game is being played up to where it stopped.
  bool Replaying() const { return replaying_; }
  // Writes the game as it stands; nothing once it is decided or when the app keeps no files.
  void SaveNow();
  // The game is over: its save goes.
  void ForgetSave();
  // The table as the player sees it now.
  IngameSave::Table TableNow() const;
  void OnApplicationQuit() override;

 private:
  bool WaitsForPlayer() const;
  void StartSave();
  void BeginRound();
  void DealFromSavedRandom();
  void DealDrawn(const std::vector<int>& codes);
  void ResumeFrom(const IngameSave::SaveState& saved);
  void RestoreRound(const IngameSave::SaveState& saved);
  void TakeBackProvisionalLoss();
  void FeedReplay();
  void WatchTable();
  void EndReplay();
  void Diverged(const std::string& why);
  void HushTable(bool hush);
  void TakeSettingsFrom(const IngameSave::SaveState& saved);
  void PlayFast(bool on);
  std::vector<std::pair<engine::AudioSource*, bool>> hushed_;  // each source's mute before
  IngameSave::SaveState save_;    // the round as it began, and the moves since
  IngameSave::SaveState loaded_;  // what the replay plays up to
  size_t replayed_ = 0;           // moves of `loaded_` taken again so far
  bool replaying_ = false;
  bool tableChecked_ = false;
  bool saveDone_ = false;  // the game is over and its save gone
  int savedPhase_ = -1;    // the waiting point last written, so that each is written once
  size_t savedMoves_ = 0;
  float speedBeforeReplay_ = 1;
  int compPortrait_ = 0;
  int replayBudget_ = 0;
  bool dealRandomRestored_ = false;
  int replayRest_ = 0;  // frames until the next move is played again

  // The frame tick.
  void KeepLayoutInView();
  void ClearInput();
  void ReadTouch();
  void HoldCard();
  void FollowFinger(Card& card);
  void DropCard(Card& card);
  bool DropAccepted(const Card& card) const;
  void ReorderHand(Card& dragged);
  void RunPhase();

  // Cut, deal, crib and starter.
  void LayOutFan();
  engine::Sequence MoveCard(Card* card, engine::Vec3 loc, bool test, bool shouldWait);
  void StartPhase();
  engine::Sequence StartChoose(Card* humCard, Card* compCard);
  void DealPhase();
  engine::Sequence DealCards();
  void CribPhase();
  void TurnStarter();
  engine::Sequence StarterJack();
  engine::Sequence ShowHeels();

  // Moves one side's pegs to its total and waits for them.
  engine::Sequence MovePins(bool isHuman);

  int& TotalOf(bool isHuman) { return isHuman ? humanTotalScore : compTotalScore; }
  engine::TextLabel* ScoreLabelOf(bool isHuman) { return isHuman ? humanText : compText; }

  bool focusLossCounted_ = false;
  // The screen the layout was made for, and the one the camera last looked at.
  float layoutHalfWidth_ = 0;
  float layoutHalfHeight_ = 0;
  int viewWidth_ = 0;
  int viewHeight_ = 0;

  // Round end and game end.
  void SettleGame(bool won);
  void CountResult(bool won);
  void ShowResult(bool won);
  void ShowGameTotals();
  void PlaceExpBar(float x);
  engine::Sequence FillExpBar(float target, int fallPerStep, int* shown);
  engine::Sequence RiseOneLevel(int total, int* shown);
  bool gameEndStarted_ = false;
  int levelBefore_ = 1;  // the level the game was played at
};

}  // namespace match
