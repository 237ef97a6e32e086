// The match controller's scene start: screen fit, settings, portraits, table, deck; focus notices.
#include "match/GameManager.h"

#include "economy/EconomyConstants.h"
#include "look/Counts.h"
#include "look/Pictures.h"
#include "match/CardCode.h"
#include "match/CardMoves.h"
#include "match/CardTemplate.h"
#include "match/Deck.h"
#include "match/ScreenFit.h"
#include "persist/FirstRun.h"
#include "persist/PrefKeys.h"
#include "platform/App.h"
#include "platform/Render.h"
#include "platform/SceneObject.h"
#include "services/AnalyticsEvents.h"

namespace match {
namespace {

constexpr int kFreshCardOrder = 50;
constexpr const char* kStartScore = "0/121";
constexpr const char* kDifficultyNames[] = {"Easy", "Medium", "Hard", "Expert"};

const char* CountingWord(const GameManager& gm) {
  return gm.autoCount ? "auto" : gm.muggins ? "muggins" : "self";
}

// "Expert" for any difficulty outside 0..2, as the opponent plays it.
const char* DifficultyName(int dif) {
  return kDifficultyNames[economy::ClampDifficulty(dif)];
}

void ToLayer(engine::SceneObject* object, engine::DrawLayer layer, int order = -1) {
  if (!object) return;
  if (auto* label = object->GetComponent<engine::TextLabel>()) {
    label->layer = layer;
    if (order >= 0) label->order = order;
  }
}

void Show(engine::SpriteRenderer* sprite, engine::Resources& resources, const std::string& path) {
  if (sprite) sprite->sprite = resources.LoadSprite(path);
}

}  // namespace

void GameManager::Start() {
  phase = phases::WAIT;
  FitToScreen();
  ReadSettings();
  SetTextLayers();
  selfCountScreen->SetActive(false);
  pegBox->SetActive(false);
  cribBox->SetActive(false);
  ShowPortraits();
  ShowTable();
  humanText->text = kStartScore;
  compText->text = kStartScore;
  pile = Pile();
  CreateCards();
  dealSeed = DrawDealSeed(app().random());
  save_.dealSeed = dealSeed;
  recorder.BeginGame(app().dataFolder(), dif, CountingWord(*this));
  if (SavedGameWaiting()) return;
  const engine::Random::State random = app().random().Save();
  save_.randomState = random.state;
  save_.randomIncrement = random.inc;
  LayOutFan();
  rounds = 0;
}

void GameManager::FitToScreen() {
  viewWidth_ = app().screenWidth();
  viewHeight_ = app().screenHeight();
  const ScreenFit fit = FitScreen(viewWidth_, viewHeight_);
  layoutHalfHeight_ = fit.cameraHalfHeight;
  layoutHalfWidth_ = fit.cameraHalfHeight * static_cast<float>(viewWidth_) / viewHeight_;
  if (engine::Camera* camera = app().mainCamera()) camera->orthographicSize = fit.cameraHalfHeight;
  scaler1->localScale = {fit.h, fit.g, 1};
  scaler2->localScale = {fit.h, fit.g, 1};
}

void GameManager::ReadSettings() {
  const engine::PreferenceStore& prefs = app().prefs();
  firstSession = persist::Get(prefs, persist::kFirstSession) == 1;
  skunk = persist::Get(prefs, persist::kSkunkOn) == 1;
  neededExp = persist::Get(prefs, persist::kNeededExp);
  currentExp = persist::Get(prefs, persist::kCurrentExp);
  dif = persist::Get(prefs, persist::kDif);
  humanName->text = persist::Get(prefs, persist::kPlayerName);
  // A store that has not seen its first run yet has no name; the first run's name stands in.
  if (humanName->text.empty()) humanName->text = persist::kFirstPlayerName;
  compName->text = DifficultyName(dif);
  autoCount = persist::Get(prefs, persist::kAutoCount) == 1;
  muggins = !autoCount && persist::Get(prefs, persist::kMuggins) == 1;
  fastCount = persist::Get(prefs, persist::kFastCount) == 1;
  services::ReportGameScreen(app(), dif);
}

void GameManager::SetTextLayers() {
  using engine::DrawLayer;
  for (size_t i : {3u, 4u})
    ToLayer(&cribScreen->Child(i), DrawLayer::Board, 1);
  for (size_t i : {0u, 1u, 2u})
    ToLayer(&selfCountScreen->Child(i), DrawLayer::Board, 1);
  engine::SceneManager& scenes = app().scenes();
  ToLayer(scenes.Find("Scaler2/Background/HumanInfoCard/score_hum/Name"), DrawLayer::Between);
  ToLayer(scenes.Find("Scaler2/Background/CompInfoCard/score_comp/Name"), DrawLayer::Between);
  ToLayer(scenes.Find("Scaler2/PeggingBox/peggingpoint/PegText"), DrawLayer::Between, 1);
  ToLayer(scenes.Find("Scaler2/Background/HumanInfoCard/score_hum/HumanText"), DrawLayer::Between,
          1);
  ToLayer(scenes.Find("Scaler2/Background/CompInfoCard/score_comp/CompText"), DrawLayer::Between,
          1);
  ToLayer(scenes.Find("Scaler1/StartText"), DrawLayer::PopUp);
  for (SceneObject* text :
       {pointBubbleTypeHum, pointBubblePointHum, pointBubbleTypeComp, pointBubblePointComp})
    ToLayer(text, DrawLayer::PopUp);
  bubbleTypeHum = pointBubbleTypeHum->GetComponent<engine::TextLabel>();
  bubblePointHum = pointBubblePointHum->GetComponent<engine::TextLabel>();
  bubbleTypeComp = pointBubbleTypeComp->GetComponent<engine::TextLabel>();
  bubblePointComp = pointBubblePointComp->GetComponent<engine::TextLabel>();
}

void GameManager::ShowPortraits() {
  const int chosen = persist::Get(app().prefs(), persist::kChosenPortrait);
  int computer = chosen;
  // Two different faces at the table; with a single avatar there is no other to draw.
  while (computer == chosen && look::kAvatarCount > 1)
    computer = app().random().Range(0, look::kAvatarCount);
  engine::Resources& resources = app().resources();
  Show(humanLevelPortrait, resources, look::AvatarPicture(chosen));
  Show(humanPortrait, resources, look::AvatarPicture(chosen));
  Show(compPortrait, resources, look::AvatarPicture(computer));
  compPortrait_ = computer;
}

void GameManager::ShowTable() {
  const engine::PreferenceStore& prefs = app().prefs();
  engine::Resources& resources = app().resources();
  const int back = persist::Get(prefs, persist::kChosenBack);
  for (SceneObject* pile : {topPile, topPile2})
    Show(pile->GetComponent<engine::SpriteRenderer>(), resources, look::PileBackPicture(back));
  const int table = persist::Get(prefs, persist::kChosenBackground);
  for (engine::SpriteRenderer* bg : {mainBg1, mainBg2, sideBg1, sideBg2})
    Show(bg, resources, look::BackgroundPicture(table));
  // The scene may slice the table so that it stretches without stretching its rails; the
  // chosen table keeps that slicing.
  const engine::SliceBorder slicing =
      tableType->sprite ? tableType->sprite->border : engine::SliceBorder{};
  Show(tableType, resources, look::TablePicture(table));
  if (tableType->sprite && slicing.Any()) {
    auto sliced = std::make_shared<engine::Sprite>(*tableType->sprite);
    sliced->border = slicing;
    tableType->sprite = sliced;
  }
}

void GameManager::CreateCards() {
  const engine::PreferenceStore& prefs = app().prefs();
  const int style = persist::Get(prefs, persist::kChosenType);
  const int back = persist::Get(prefs, persist::kChosenBack);
  for (int suit = 0; suit < kSuitCount; ++suit) {
    const auto type = static_cast<cardType>(suit);
    for (int number = 1; number <= kNumbersPerSuit; ++number) {
      SceneObject* object = app().resources().Instantiate(kCardTemplate, *parentCard);
      Card& card = *object->GetComponent<Card>();
      card.SetCard(type, number, SuitWord(type), pile[static_cast<size_t>(MakeCard(type, number))],
                   style, back);
      card.setOrder(kFreshCardOrder);
      object->localScale = {cardScale, cardScale, 1};
      // A fresh card waits on the pile off the table until the opening fan brings it in.
      card.GotoPile();
    }
  }
}

bool GameManager::SavedGameWaiting() {
  StartSave();
  if (!app().dataFolder().empty()) saveLoadScript.emplace(app().dataFolder());
  if (!saveLoadScript || !saveLoadScript->SaveExists()) return false;
  LoadGame();
  return replaying_;
}

// A good save continues; any other file is kept aside and a new game starts.
void GameManager::LoadGame() {
  persist::Set(app().prefs(), persist::kContinuePrevious, 0);
  IngameSave::Found found = saveLoadScript->LoadGame();
  if (found.kind == IngameSave::Found::Good) {
    ResumeFrom(found.state);
  } else if (found.kind == IngameSave::Found::Bad) {
    saveLoadScript->MoveAside(found.reason);
  }
}

std::vector<int> GameManager::ChooseCards(int count) {
  if (!stackedDraw.empty() && stackedDraw.size() == static_cast<size_t>(count)) {
    std::vector<int> stacked;
    stacked.swap(stackedDraw);
    return stacked;
  }
  return match::ChooseCards(count, app().random());
}

std::vector<int> GameManager::DealOfThisRound() {
  if (stackedDraw.size() == kRoundCards) return ChooseCards(kRoundCards);
  return DealOfRound(dealSeed, rounds);
}

std::string GameManager::FindCard(int value) {
  return match::FindCard(value);
}

Card* GameManager::CardOf(int code) const {
  SceneObject* object = app().scenes().Find(parentCard->name() + "/" + FindCard(code));
  return object ? object->GetComponent<Card>() : nullptr;
}

engine::Vec3 GameManager::CardSpace(engine::Vec3 world) const {
  const engine::Affine3 space = parentCard->WorldMatrix();
  engine::Vec2 local;
  if (!space.InvertXY(world.xy(), &local)) return world;
  const float zScale = space.m[2][2] != 0 ? space.m[2][2] : 1;
  return {local.x, local.y, (world.z - space.m[2][3]) / zScale};
}

engine::Vec3 GameManager::CardSpace(const SceneObject& anchor) const {
  return CardSpace(anchor.WorldPosition());
}

void GameManager::PlayClip(const Clip& clip) {
  if (source) source->PlayOneShot(clip);
}

// Leaving the scene keeps an unfinished game to come back to, and records what was played.
void GameManager::OnDestroy() {
  SaveNow();
  recorder.Left(humanTotalScore, compTotalScore);
}

void GameManager::OnApplicationFocus(bool focused) {
  // Leaving during a game counts as a loss until the player comes back; only a counted loss is
  // taken back, so the focus a window gets when it opens changes nothing.
  if (focused && !focusLossCounted_) return;
  if (!focused && focusLossCounted_) return;
  // A decided game has had its result counted; leaving its end screen is no loss.
  if (!focused && GameWon()) return;
  if (dif >= 0 && dif < economy::kDifficultyCount) {
    engine::PreferenceStore& prefs = app().prefs();
    const persist::IntKeyName key = persist::LoseKey(dif);
    persist::Set(prefs, key, persist::Get(prefs, key) + (focused ? -1 : 1));
  }
  if (firstSession) persist::Set(app().prefs(), persist::kFirstSession, focused ? 1 : 0);
  focusLossCounted_ = !focused;
  SaveNow();  // a resumed game takes back exactly the loss counted here
}

}  // namespace match
