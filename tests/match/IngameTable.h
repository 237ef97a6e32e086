// A headless app with the game scene open, and the touches a player makes on it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "look/Cards.h"
#include "match/Card.h"
#include "match/CardTemplate.h"
#include "match/Computer.h"
#include "match/GameManager.h"
#include "match/Human.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Render.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessRunner.h"
#include "scenes/RunObjects.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"

namespace ingame_test {

using match::Card;
using match::phases;

// Frames that cover any wait of the opening, the cut or the deal several times over.
inline constexpr int kPatience = 1200;

class IngameTable : public ::testing::Test {
 protected:
  // Pictures are not drawn here, so the missing-picture warnings are kept off the console.
  IngameTable() { engine::Log::SetConsoleLevel(engine::LogLevel::Error); }

  void Open(uint64_t seed = 1, int width = 1920, int height = 1080) {
    engine::AppConfig config;
    config.seed = seed;
    config.screenWidth = width;
    config.screenHeight = height;
    run.reset();
    app = std::make_unique<engine::App>(config);
    app->SetPreferenceStore(&prefs);
    app->SetDataFolder(dataFolder);
    BeforeScene(*app);
    scenes::RegisterScenes(*app);
    scenes::CreateRunObjects(*app);
    app->scenes().LoadSceneImmediately(scenes::kIngame);
    run = std::make_unique<engine::HeadlessRunner>(*app);
    run->RunFrames(1);
    gm = app->scenes().Find("GameManager")->GetComponent<match::GameManager>();
  }

  // A fixture's own set-up of the app before the game scene is built.
  virtual void BeforeScene(engine::App&) {}

  match::Human& human() { return *gm->humanScript; }
  match::Computer& computer() { return *gm->compScript; }

  bool RunUntilPhase(phases phase, int frames = kPatience) {
    return run->RunUntil([this, phase] { return gm->phase == phase; }, frames);
  }

  // A point just inside a card's left edge: the part of a fan card the next one leaves open.
  static engine::Vec2 LeftStrip(const Card& card) {
    return card.object().WorldMatrix().Apply({-look::kCardWorldWidth / 2 + 0.25f, 0, 0}).xy();
  }
  static engine::Vec2 Centre(const Card& card) { return card.object().WorldPosition().xy(); }
  static engine::Vec2 Centre(const engine::SceneObject& object) {
    return object.WorldPosition().xy();
  }

  // Taps the fan card at `index` once the fan is down; gives the card tapped.
  Card* Cut(size_t index = 51) {
    EXPECT_TRUE(RunUntilPhase(phases::START));
    Card* card = gm->CardOf(gm->startCards[index]);
    run->TapWorld(LeftStrip(*card));
    return card;
  }

  // Cuts, deals and waits until the crib phase with every card at rest.
  void ReachCrib(size_t cutIndex = 51) {
    Cut(cutIndex);
    ASSERT_TRUE(RunUntilPhase(phases::CRIB));
    Settle();
  }

  // Lets running moves end (the hand's slide takes a second).
  void Settle() { run->RunFrames(75); }

  // A card lying free (in a hand or a crib slot) is tapped at its centre.
  void TapCard(const Card& card) { ASSERT_TRUE(run->TapObject(card.object().Path())); }
  void DragCard(const Card& card, engine::Vec2 to) { run->DragWorld(Centre(card), to, 30); }

  // Sends the human's first hand card to the crib by a tap, twice.
  void FillCrib() {
    TapCard(*human().hand.front());
    Settle();
    TapCard(*human().hand.front());
    Settle();
  }

  void PressCribButton() { ASSERT_TRUE(run->TapObject("CribScreen/CribButton")); }

  engine::Vec3 CardSpaceOf(const engine::SceneObject& anchor) const {
    return gm->CardSpace(anchor);
  }

  static std::vector<int> CodesOf(const std::vector<Card*>& cards) {
    std::vector<int> codes;
    for (const Card* c : cards)
      codes.push_back(c->GetCardCode());
    return codes;
  }

  static bool Near(engine::Vec3 a, engine::Vec3 b, float within = 0.01f) {
    return (a.xy() - b.xy()).Length() < within;
  }

  // The card is in the human's hand and lies on the slot of its place there.
  bool RestsInItsHandSlot(const Card& card) {
    const std::vector<Card*>& hand = human().hand;
    const auto at = std::find(hand.begin(), hand.end(), &card);
    if (at == hand.end()) return false;
    const auto slot = static_cast<size_t>(at - hand.begin());
    return Near(card.object().localPosition, CardSpaceOf(gm->humanHandParent->Child(slot)));
  }

  engine::MemoryPreferenceStore prefs;  // outlives the app, whose scene reads it
  std::filesystem::path dataFolder;     // none: the app keeps no files
  std::unique_ptr<engine::App> app;
  std::unique_ptr<engine::HeadlessRunner> run;
  match::GameManager* gm = nullptr;
};

}  // namespace ingame_test
