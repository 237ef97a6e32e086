// The pegboard's objects and peg moves, driven frame by frame and checked against the holes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "art/ResourceBridge.h"
#include "look/Pegboard.h"
#include "platform/App.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessRunner.h"
#include "scenes/PegboardObjects.h"
#include "scoring/PinMover.h"

namespace {

using engine::SceneObject;
using engine::SequenceHandle;
using engine::Vec3;
using scoring::PinMover;
namespace board = look::pegboard;

// The tolerance for positions in world units, and also for the lift and the speed.
constexpr float kEpsilon = 1e-4f;
// Things happen only at the end of a frame, so the time checks allow an error of one or more of
// these steps.
constexpr double kFrame = engine::HeadlessRunner::kStep;
// How high the visible peg is expected to stand above its place while it travels, in the pin's
// local units.
constexpr float kLift = 0.2f;
// The board is shifted and scaled, so a place left in the board's own coordinates does not match
// one in the world.
const scenes::PegboardPlacement kPlacement{{1.5f, -2.0f, 0}, 0.8f};

// The order carries meaning: pegs below kComp1 are the human's, and the values index the arrays in
// Pin and Sprite as well as those of a Sample. The last entry is the number of pegs, so a new peg
// goes before it.
enum Peg { kHuman1, kHuman2, kComp1, kComp2, kPegCount };

bool Near(Vec3 a, Vec3 b) {
  return (a - b).Length() < kEpsilon;
}

// How far p lies from the straight line between a and b.
float FromSegment(Vec3 p, Vec3 a, Vec3 b) {
  const Vec3 ab = b - a;
  // The share of the way from a to b at which p is nearest. For a at 0,0, b at 4,0 and p at 1,2 it
  // is 4 / 16 = 0.25, so the nearest point is 1,0 and the distance 2. The two ends must differ, or
  // this divides by zero.
  const float along = ((p - a).x * ab.x + (p - a).y * ab.y) / (ab.x * ab.x + ab.y * ab.y);
  // Clamping keeps the nearest point between the ends, so a peg that overshoots is measured from
  // the end: p at 6,0 in the same example gives 1.5, cut to 1, and again a distance of 2.
  return (p - (a + ab * std::clamp(along, 0.0f, 1.0f))).Length();
}

// What the pegboard records of both players' pegs.
struct State {
  // The numbers are the holes the pegs are recorded on, 0 for a peg that has not moved. The flags
  // turn over with each ordinary move that is carried out: true after a player's first, false
  // after his second.
  int human1, human2, comp1, comp2;
  bool humanMoved, compMoved;
  bool operator==(const State& o) const {
    return human1 == o.human1 && human2 == o.human2 && comp1 == o.comp1 && comp2 == o.comp2 &&
           humanMoved == o.humanMoved && compMoved == o.compMoved;
  }
};

// The values are matched to the fields of State by position alone. The four holes are all
// integers, so two of them swapped would still compile.
State StateOf(const PinMover& m) {
  return {m.humPin1Point,  m.humPin2Point, m.compPin1Point,
          m.compPin2Point, m.humPinMoved,  m.compPinMoved};
}

// Starts the pegboard's sequences, as the match controller would.
class Caller : public engine::Component {};

// The four pegs as one frame left them.
struct Sample {
  double time = 0;
  std::array<Vec3, kPegCount> at;     // world position of the peg
  std::array<float, kPegCount> lift;  // height of its visible peg
  std::array<int, kPegCount> order;   // drawing order of its sprite
};
using Trace = std::vector<Sample>;

// The members are built from top to bottom and each needs those above it: the runner and the table
// need the app, and the pegboard needs the table, the resources and the audio. Keep this order
// when adding members.
struct Board {
  engine::HeadlessAudio audio;
  engine::App app;
  engine::HeadlessRunner run{app};
  SceneObject& root = app.scenes().active().CreateObject("Table");
  Caller& caller = root.AddComponent<Caller>();
  PinMover& mover = Build();

  // Runs as the initialiser of mover, so it may use the members declared before it but not mover
  // itself. The resources are installed first, because building the board takes its pictures from
  // them.
  PinMover& Build() {
    art::InstallResources(app.resources());
    app.SetAudioDevice(&audio);
    return scenes::BuildPegboard(root, kPlacement);
  }
  // Runs before the members are destroyed, so the app is already without an audio device when it
  // goes down.
  ~Board() { app.SetAudioDevice(nullptr); }

  SceneObject& Pin(Peg peg) const {
    SceneObject* pins[] = {mover.humanPin1, mover.humanPin2, mover.compPin1, mover.compPin2};
    return *pins[peg];
  }
  engine::SpriteRenderer& Sprite(Peg peg) const {
    engine::SpriteRenderer* sprites[] = {mover.humanPinSprite1, mover.humanPinSprite2,
                                         mover.compPinSprite1, mover.compPinSprite2};
    return *sprites[peg];
  }
  // A point of the board picture (pixels from its top-left corner) in the world.
  Vec3 BoardPixel(board::Point p) const {
    // Two steps: from the picture's pixels to the board's own coordinates, then through the
    // board's matrix, which adds the placement. The expected places thus come from the picture's
    // layout and not from the objects under test.
    const board::Point local = board::PixelToWorld(p);
    return mover.object().WorldMatrix().Apply({local.x, local.y, 0});
  }
  // Where the picture drew the hole of a score (121: the game hole).
  Vec3 Hole(bool human, int score) const {
    // The result is used without a check, so the score must be one that has a hole; the tests ask
    // for 1 to 121.
    return BoardPixel(*board::HolePixel(human ? board::kHumanTrack : board::kComputerTrack, score));
  }
  Vec3 StartHole(Peg peg) const {
    const int track = peg < kComp1 ? board::kHumanTrack : board::kComputerTrack;
    // The first peg of each player starts in hole 0 of the pair and the second in hole 1.
    return BoardPixel(*board::StartHolePixel(track, peg == kHuman1 || peg == kComp1 ? 0 : 1));
  }
  engine::SpriteRenderer& Marker(bool human, int score) const {
    // The child's position in the row is the score itself, so the row also holds a child for score
    // 0.
    SceneObject* row = human ? mover.humanParent : mover.compParent;
    return *row->Child(static_cast<size_t>(score)).GetComponent<engine::SpriteRenderer>();
  }

  // The point is the score to reach, not a number of holes to advance. The sequence belongs to the
  // caller object, and frames have to be run before the move can finish.
  SequenceHandle Move(bool human, int point) {
    return caller.StartSequence(human ? mover.HumanMovePin(point) : mover.CompMovePin(point));
  }
  SequenceHandle FinalMove(bool human) {
    return caller.StartSequence(human ? mover.HumanFinalMove() : mover.CompFinalMove());
  }

  Sample Now() {
    Sample s;
    s.time = app.clock().time();
    for (int p = 0; p < kPegCount; ++p) {
      s.at[p] = Pin(Peg(p)).WorldPosition();
      // The lift is read from the pin's child in local units, so the board's scale does not affect
      // it. The pin itself stays in the plane of the board, which is why a lifted peg can still
      // count as standing on a hole.
      s.lift[p] = Pin(Peg(p)).Child(0).localPosition.y;
      s.order[p] = Sprite(Peg(p)).order;
    }
    return s;
  }
  // Runs frames until every request is done, keeping what each frame left.
  Trace Follow(const std::vector<SequenceHandle>& requests) {
    const auto running = [&] {
      return std::any_of(requests.begin(), requests.end(),
                         [](const SequenceHandle& h) { return h.IsRunning(); });
    };
    // The first sample is taken before any frame runs, so a trace is never empty and its front
    // shows the pegs as they were.
    Trace trace{Now()};
    // The limit ends the loop when a request never finishes; the expectation below then reports
    // it.
    for (int frames = 0; running() && frames < 5000; ++frames) {
      run.RunFrames(1);
      trace.push_back(Now());
    }
    EXPECT_FALSE(running());
    return trace;
  }
  void Finish(SequenceHandle request) { Follow({request}); }

  // The holes a peg stood exactly on, in order, each once per visit.
  std::vector<int> Visits(const Trace& trace, Peg peg) const {
    const bool human = peg < kComp1;
    std::vector<int> visits;
    for (const Sample& s : trace) {
      for (int score = 1; score <= board::kGameHole; ++score) {
        // A peg can stand on one hole for several frames; comparing with the last entry records
        // such a stay once. Samples on hole 1, hole 1, between holes and hole 2 give 1, 2. Each
        // step must therefore end a frame exactly on its hole, or the hole is left out of the
        // list.
        if (Near(s.at[peg], Hole(human, score)) && (visits.empty() || visits.back() != score))
          visits.push_back(score);
      }
    }
    return visits;
  }
};

size_t FirstAt(const Trace& trace, Peg peg, Vec3 where) {
  for (size_t i = 0; i < trace.size(); ++i) {
    if (Near(trace[i].at[peg], where)) return i;
  }
  ADD_FAILURE() << "the peg never stood there";
  // The failure is already noted; 0 is a valid index into a trace, so the caller can go on.
  return 0;
}

size_t LastAt(const Trace& trace, Peg peg, Vec3 where) {
  // Tests the counter before lowering it, so the loop visits the last sample down to index 0 and
  // the unsigned counter does not wrap inside it.
  for (size_t i = trace.size(); i-- > 0;) {
    if (Near(trace[i].at[peg], where)) return i;
  }
  ADD_FAILURE() << "the peg never stood there";
  return 0;
}

// Both ends are included: 1 and 5 give 1, 2, 3, 4, 5. A first above the last gives an empty list.
std::vector<int> Range(int first, int last) {
  std::vector<int> holes;
  for (int h = first; h <= last; ++h)
    holes.push_back(h);
  return holes;
}

TEST(PegboardObjects, EveryHoleAndPegStandsWhereTheBoardPictureDrewIt) {
  Board b;
  // This variable hides the namespace alias of the same name only for plain use. Before a double
  // colon the language looks for namespaces and types alone, so board::kGameHole below still means
  // the alias.
  SceneObject& board = b.mover.object();
  EXPECT_EQ(board.name(), "Pegboard");
  EXPECT_EQ(board.parent(), &b.root);
  ASSERT_NE(board.GetComponent<engine::SpriteRenderer>(), nullptr);
  EXPECT_NE(board.GetComponent<engine::SpriteRenderer>()->sprite, nullptr);
  for (bool human : {true, false}) {
    SceneObject* row = human ? b.mover.humanParent : b.mover.compParent;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row, board.Find(human ? "HumanHoles" : "CompHoles"));
    // One marker for each score from 0 to 120. The game hole, 121, has no marker in the rows and
    // is the separate endPoint.
    ASSERT_EQ(row->ChildCount(), 121u);
    for (int score = 0; score <= scoring::kLastHole; ++score) {
      SCOPED_TRACE(std::to_string(human) + "/" + std::to_string(score));
      const engine::SpriteRenderer& marker = b.Marker(human, score);
      EXPECT_NE(marker.sprite, nullptr);
      // An unreached marker is partly transparent; a move gives the markers it passes the player's
      // full colour.
      EXPECT_LT(marker.color.a, 1.0f);
      // Score 0 has a marker but no hole in the picture to compare its place with.
      if (score > 0) {
        EXPECT_TRUE(Near(row->Child(score).WorldPosition(), b.Hole(human, score)));
      }
    }
  }
  ASSERT_NE(b.mover.endPoint, nullptr);
  EXPECT_TRUE(Near(b.mover.endPoint->WorldPosition(), b.Hole(true, board::kGameHole)));
  ASSERT_NE(b.mover.endPoint->GetComponent<engine::SpriteRenderer>(), nullptr);
  EXPECT_LT(b.mover.endPoint->GetComponent<engine::SpriteRenderer>()->color.a, 1.0f);
  for (int p = 0; p < kPegCount; ++p) {
    SceneObject& pin = b.Pin(Peg(p));
    EXPECT_TRUE(Near(pin.WorldPosition(), b.StartHole(Peg(p))));
    // The sprite sits on the pin's child, the part that is lifted, and not on the pin that follows
    // the holes.
    EXPECT_EQ(pin.Child(0).GetComponent<engine::SpriteRenderer>(), &b.Sprite(Peg(p)));
    EXPECT_NE(b.Sprite(Peg(p)).sprite, nullptr);
  }
  EXPECT_NE(b.mover.source, nullptr);
  EXPECT_NE(b.mover.pinUp, nullptr);
  EXPECT_NE(b.mover.pinDown, nullptr);
  // The usual time in seconds for one step from hole to hole.
  EXPECT_FLOAT_EQ(b.mover.speed, 0.08f);
}

TEST(PinMover, FirstScoreOfTwoStepsPegOneOverHolesOneAndTwo) {
  Board b;
  const Vec3 start = b.StartHole(kHuman1);
  const Trace trace = b.Follow({b.Move(true, 2)});
  EXPECT_EQ(b.Visits(trace, kHuman1), (std::vector<int>{1, 2}));
  EXPECT_TRUE(Near(trace.back().at[kHuman1], b.Hole(true, 2)));
  EXPECT_TRUE(Near(trace.back().at[kHuman2], b.StartHole(kHuman2)));
  EXPECT_NEAR(trace.back().lift[kHuman1], 0.0f, kEpsilon);

  // Lifted for 0.3 s before the first step, 0.16 s to hole 1 (first of its group of five),
  // 0.08 s to hole 2, each to the frame; lifted all the way.
  const size_t leaves = LastAt(trace, kHuman1, start);
  const size_t atOne = FirstAt(trace, kHuman1, b.Hole(true, 1));
  const size_t leavesOne = LastAt(trace, kHuman1, b.Hole(true, 1));
  const size_t atTwo = FirstAt(trace, kHuman1, b.Hole(true, 2));
  EXPECT_NEAR(trace[leaves].time, 0.3, 2 * kFrame);
  EXPECT_NEAR(trace[atOne].time - trace[leaves].time, 0.16, kFrame);
  EXPECT_NEAR(trace[atTwo].time - trace[leavesOne].time, 0.08, kFrame);
  for (size_t i = leaves; i <= atTwo; ++i)
    EXPECT_NEAR(trace[i].lift[kHuman1], kLift, kEpsilon) << trace[i].time;
  // Linear: the first frames of a step cover equal distances.
  const float first = (trace[leaves + 1].at[kHuman1] - trace[leaves].at[kHuman1]).Length();
  const float second = (trace[leaves + 2].at[kHuman1] - trace[leaves + 1].at[kHuman1]).Length();
  EXPECT_NEAR(first, second, kEpsilon);
  // Set down after 0.3 s; each wait ends on a frame and each step hands back a frame later.
  EXPECT_GE(trace.back().time - trace[atTwo].time, 0.3 - kFrame);
  // The parts add up to 0.84 s: 0.3 to lift, 0.16 + 0.08 for the two steps and 0.3 to set down.
  // The eight frames cover the waits and hand-backs that end on a frame.
  EXPECT_LE(trace.back().time, 0.3 + 0.24 + 0.3 + 8 * kFrame);
  // One sound for lifting the peg and one for setting it down, none for the holes on the way.
  EXPECT_EQ(b.audio.plays(), 2);

  EXPECT_TRUE(StateOf(b.mover) == (State{2, 0, 0, 0, true, false}));
  for (int score : {1, 2}) {
    EXPECT_EQ(b.Marker(true, score).color, scoring::kHumanWinColour);
  }
  EXPECT_LT(b.Marker(true, 3).color.a, 1.0f);

  // Peg 2 is now the rear peg and leap-frogs peg 1.
  const Trace next = b.Follow({b.Move(true, 5)});
  EXPECT_EQ(b.Visits(next, kHuman2), Range(1, 5));
  EXPECT_TRUE(Near(next.back().at[kHuman1], b.Hole(true, 2)));
  EXPECT_TRUE(StateOf(b.mover) == (State{2, 5, 0, 0, false, false}));
}

TEST(PinMover, RequestsThatCannotMoveThePegsDoNothing) {
  // The moves in before are played first, each one to its end, and then the request that must do
  // nothing is made.
  struct Case {
    const char* what;
    std::vector<int> before;
    bool human;
    int point;
  } cases[] = {
      {"no points yet", {}, true, 0},
      {"the front peg already stands there", {2}, true, 2},
      {"behind the front peg", {2, 6}, false, 4},
      {"past the last hole", {}, true, 121},
      {"far past it", {3}, false, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new board for each case, so no peg, sound or flag is carried over.
    Board b;
    for (int point : c.before)
      b.Finish(b.Move(c.human, point));
    const Sample before = b.Now();
    const int plays = b.audio.plays();
    const State was = StateOf(b.mover);
    const SequenceHandle request = b.Move(c.human, c.point);
    // The request has to end within two frames. The sixty frames after it show that nothing was
    // merely put off.
    b.run.RunFrames(2);
    EXPECT_FALSE(request.IsRunning());
    b.run.RunFrames(60);
    const Sample after = b.Now();
    for (int p = 0; p < kPegCount; ++p) {
      EXPECT_TRUE(Near(after.at[p], before.at[p])) << p;
      EXPECT_EQ(after.lift[p], before.lift[p]) << p;
    }
    EXPECT_EQ(b.audio.plays(), plays);
    EXPECT_TRUE(StateOf(b.mover) == was);
  }
}

TEST(PinMover, OverHoles69To72TheMovingPegPassesBeneathTheOther) {
  struct Case {
    bool human;
    int aboveMoving, aboveOther;  // the orders on hole 68, left from the stretch up to 40
    int beneathMoving, beneathOther;
  } cases[] = {{true, 25, 24, 24, 25}, {false, 23, 22, 26, 27}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.human ? "human" : "computer");
    Board b;
    // Peg 1 comes to rest on 35, inside the stretch that ends at 40, and the orders set there stay
    // until the next stretch. The other peg therefore still has them on hole 68.
    b.Finish(b.Move(c.human, 35));
    // Peg 2 leap-frogs peg 1 from its start hole across holes 69..72.
    const Peg moving = c.human ? kHuman2 : kComp2;
    const Peg other = c.human ? kHuman1 : kComp1;
    const Trace trace = b.Follow({b.Move(c.human, 75)});
    ASSERT_EQ(b.Visits(trace, moving), Range(1, 75));
    const Sample& on68 = trace[FirstAt(trace, moving, b.Hole(c.human, 68))];
    EXPECT_EQ(on68.order[moving], c.aboveMoving);
    EXPECT_EQ(on68.order[other], c.aboveOther);
    // Hole 73 lies past the stretch, and shows that the swapped orders stay after 72.
    for (int hole : {69, 70, 71, 72, 73}) {
      const Sample& on = trace[FirstAt(trace, moving, b.Hole(c.human, hole))];
      EXPECT_EQ(on.order[moving], c.beneathMoving) << hole;
      EXPECT_EQ(on.order[other], c.beneathOther) << hole;
      // Whatever the exact numbers, the moving peg must have the lower order here, so it is drawn
      // first and the other covers it.
      EXPECT_LT(on.order[moving], on.order[other]) << hole;
    }
  }
}

// The drawing orders on every hole, where a peg runs the whole board in one move.
struct Stretch {
  // Both ends are included, and moving and other are the orders the two pegs get on these holes.
  int first, last, moving, other;
};

void ExpectOrdersAlongTheBoard(const Board& b, const Trace& trace, Peg moving, Peg other,
                               const std::vector<Stretch>& stretches) {
  const bool human = moving < kComp1;
  // Holes outside the listed stretches keep the last orders set. For the human's list hole 50
  // still expects 25 and 24 from the stretch 31 to 40, and hole 110 expects 29 and 28.
  int movingOrder = trace.front().order[moving];
  int otherOrder = trace.front().order[other];
  for (int hole = 1; hole <= scoring::kLastHole; ++hole) {
    for (const Stretch& s : stretches) {
      if (hole >= s.first && hole <= s.last) {
        movingOrder = s.moving;
        otherOrder = s.other;
      }
    }
    const Sample& on = trace[FirstAt(trace, moving, b.Hole(human, hole))];
    EXPECT_EQ(on.order[moving], movingOrder) << hole;
    EXPECT_EQ(on.order[other], otherOrder) << hole;
  }
}

TEST(PinMover, BothPlayersRunTheWholeBoardAtOnceWithTheOrdersOfEachStretch) {
  Board b;
  // Both requests start before any frame runs. They belong to different players, so neither waits
  // for the other, unlike two requests of one player.
  const Trace trace = b.Follow({b.Move(true, 120), b.Move(false, 120)});
  EXPECT_EQ(b.Visits(trace, kHuman1), Range(1, 120));
  EXPECT_EQ(b.Visits(trace, kComp1), Range(1, 120));
  ExpectOrdersAlongTheBoard(
      b, trace, kHuman1, kHuman2,
      {{20, 30, 21, 20}, {31, 40, 25, 24}, {69, 72, 24, 25}, {95, 97, 25, 24}, {98, 100, 29, 28}});
  ExpectOrdersAlongTheBoard(b, trace, kComp1, kComp2,
                            {{20, 40, 23, 22}, {69, 72, 26, 27}, {95, 100, 27, 26}});
  // The two moves ran side by side, not one after the other.
  EXPECT_EQ(FirstAt(trace, kHuman1, b.Hole(true, 60)), FirstAt(trace, kComp1, b.Hole(false, 60)));
  EXPECT_TRUE(StateOf(b.mover) == (State{120, 0, 120, 0, true, true}));
  EXPECT_EQ(b.Marker(true, 120).color, scoring::kHumanWinColour);
  EXPECT_EQ(b.Marker(false, 120).color, scoring::kCompWinColour);
}

// The final move of a rear peg from `from`: hole by hole to 120, then straight to the game hole.
void ExpectFinalMove(Board& b, bool human, Peg peg, int from) {
  // The final move is not recorded: holes and flags have to be the same afterwards, even though
  // the peg now stands in the game hole.
  const State was = StateOf(b.mover);
  const Trace trace = b.Follow({b.FinalMove(human)});
  std::vector<int> expected = Range(from, scoring::kLastHole);
  expected.push_back(board::kGameHole);
  EXPECT_EQ(b.Visits(trace, peg), expected);
  const Vec3 last = b.Hole(human, scoring::kLastHole);
  const Vec3 game = b.Hole(human, board::kGameHole);
  const size_t leaves = LastAt(trace, peg, last);
  const size_t arrives = FirstAt(trace, peg, game);
  // From the last moment on hole 120, every later sample has to lie on the line between the two
  // holes, the set-down included.
  for (size_t i = leaves; i < trace.size(); ++i)
    EXPECT_LT(FromSegment(trace[i].at[peg], last, game), kEpsilon) << trace[i].time;
  // The last stretch takes four times the usual 0.08 s, and the speed is left at that value
  // afterwards.
  EXPECT_NEAR(trace[arrives].time - trace[leaves].time, 0.32, kFrame);
  EXPECT_NEAR(b.mover.speed, 0.32f, kEpsilon);
  EXPECT_NEAR(trace.back().lift[peg], 0.0f, kEpsilon);
  EXPECT_TRUE(Near(trace.back().at[peg], game));
  EXPECT_EQ(b.mover.endPoint->GetComponent<engine::SpriteRenderer>()->color,
            human ? scoring::kHumanWinColour : scoring::kCompWinColour);
  EXPECT_TRUE(StateOf(b.mover) == was);
}

TEST(PinMover, FinalMoveFrom120GoesStraightIntoTheGameHole) {
  Board b;
  // Sets the end of a game by hand instead of playing it. The flag is still false, so peg 1 is the
  // one to move. Only peg 1 is put on its hole, since only its path is followed.
  b.mover.humPin1Point = scoring::kLastHole;
  b.mover.humPin2Point = 118;
  b.Pin(kHuman1).SetWorldPosition(b.Hole(true, scoring::kLastHole));
  ExpectFinalMove(b, true, kHuman1, scoring::kLastHole);
}

TEST(PinMover, FinalMoveStepsTheRearPegOnTo120First) {
  Board b;
  // Peg 1 goes to 110 and peg 2 to 118, which turns the flag back to false and makes peg 1 the
  // rear peg.
  b.Finish(b.Move(false, 110));
  b.Finish(b.Move(false, 118));
  // A score past 120 moves nothing; the final move takes the rear peg, peg 1 on 110.
  b.Finish(b.Move(false, 125));
  ExpectFinalMove(b, false, kComp1, 110);
}

TEST(PinMover, ASecondRequestWaitsForTheFirstAndTakesTheOtherPeg) {
  Board b;
  // Both requests are made before a frame runs, so the second is already waiting while the first
  // moves peg 1.
  const SequenceHandle first = b.Move(true, 2);
  const SequenceHandle second = b.Move(true, 5);
  const Trace trace = b.Follow({first, second});
  EXPECT_EQ(b.Visits(trace, kHuman1), Range(1, 2));
  EXPECT_EQ(b.Visits(trace, kHuman2), Range(1, 5));
  // Never both pegs away from their rest at once: peg 2 waits until peg 1 is set down.
  for (const Sample& s : trace) {
    // Resting means set down as well as standing at the start or the goal. Peg 2 needs only its
    // start hole in the next check, because peg 1 already rests on hole 2 by the time peg 2 sets
    // off.
    const bool oneResting = s.lift[kHuman1] == 0 && (Near(s.at[kHuman1], b.StartHole(kHuman1)) ||
                                                     Near(s.at[kHuman1], b.Hole(true, 2)));
    const bool twoResting = s.lift[kHuman2] == 0 && Near(s.at[kHuman2], b.StartHole(kHuman2));
    EXPECT_TRUE(oneResting || twoResting) << s.time;
  }
  EXPECT_TRUE(Near(trace.back().at[kHuman2], b.Hole(true, 5)));
  // Two sounds for each of the two moves.
  EXPECT_EQ(b.audio.plays(), 4);
  EXPECT_TRUE(StateOf(b.mover) == (State{2, 5, 0, 0, false, false}));
}

TEST(PinMover, AStoppedCallerLeavesTheMoveToFinishAndTheQueueWorking) {
  Board b;
  const SequenceHandle request = b.Move(true, 10);
  // Stops partway through a move of ten holes, so the peg is still on its way when the caller is
  // stopped.
  b.run.RunFrames(30);
  b.caller.StopAllSequences();
  EXPECT_FALSE(request.IsRunning());
  // The caller's handle has ended but the move goes on under the pegboard. This request waits for
  // it and then takes peg 2, so both pegs stand on their goals in the end.
  b.Finish(b.Move(true, 12));
  EXPECT_TRUE(Near(b.Pin(kHuman1).WorldPosition(), b.Hole(true, 10)));
  EXPECT_TRUE(Near(b.Pin(kHuman2).WorldPosition(), b.Hole(true, 12)));
  EXPECT_NEAR(b.Pin(kHuman1).Child(0).localPosition.y, 0.0f, kEpsilon);
  EXPECT_TRUE(StateOf(b.mover) == (State{10, 12, 0, 0, false, false}));
}

TEST(PinMover, ACallerWaitingOnABoardThatGoesAwayEndsToo) {
  Board b;
  const SequenceHandle request = b.Move(true, 10);
  b.run.RunFrames(30);
  // The board goes in the middle of a move. From here on the test leaves the mover alone and looks
  // only at the handle and the table.
  b.mover.object().Destroy();
  // A few frames give the removal time to take effect and the waiting caller time to end.
  b.run.RunFrames(3);
  EXPECT_FALSE(request.IsRunning());
  EXPECT_EQ(b.root.Find("Pegboard"), nullptr);
}

}  // namespace
