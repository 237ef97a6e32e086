// The tutorial: short pages on cribbage and this game's controls, in a paged snap scroller.
#include <iterator>
#include <string>

#include "look/Pictures.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "scenes/MainParts.h"
#include "ui/MainMenuButtons.h"
#include "ui/PickerParts.h"
#include "ui/ScrollItem.h"
#include "ui/ScrollSnap.h"

namespace scenes::menu {
namespace {

using engine::SceneObject;
using engine::Vec2;

// Shows the tutorial as a row of full-size pages, of which one is on screen at a time. The texts
// and pictures come from one table; PageItem turns an entry into a panel under the scroller's
// content, and the snap scroller moves from page to page when an arrow is pressed. The arrows, the
// close button and the page counter belong to the canvas and not to a page, so they stay put while
// the pages slide. The menu receives the canvas and the scroller, and the canvas starts hidden.
struct Page {
  const char* title;
  const char* picture;
  Vec2 pictureSize;
  const char* text;
  const char* backing = nullptr;  // a round button behind a white icon
  const char* mark = nullptr;     // written on the picture
};

// A new entry is enough to add a page, since the loop and the counter take their number from the
// table. The last two fields may be left out; a page with a mark but no backing has to pass
// nullptr for the backing, as "The play" does.
const Page kPages[] = {
    {"The race to 121",
     "Board/Pegboard",
     {880, 187},
     "Cribbage is a race around the pegboard. Every point you score moves one of your pegs "
     "forward, the back peg leaping past the front one. The first player past 120 wins the game."},
    {"The deal and the crib",
     "Cards/CardBacks/CardBack0",
     {150, 210},
     "Each round both players get six cards. Lay two of yours away into the crib: tap a card or "
     "drag it to the crib box, then press Done. The crib belongs to the dealer and is counted "
     "last. The deal changes hands every round."},
    {"The starter",
     "Cards/CardTypes/CardType0",
     {240, 240},
     "Then the top card of the deck is turned up: the starter. It counts with both hands and "
     "the crib. If it is a jack, the dealer scores 2 for his heels at once."},
    {"The play",
     "UI/CountBox",
     {180, 180},
     "Take turns laying one card at a time, adding to a running count that may not pass 31. "
     "Making 15 or 31 scores 2, a pair 2, three of a kind 6, and a run of three or more one per "
     "card. If you cannot lay a card, say go: your opponent scores 1 for the go or the last card.",
     nullptr,
     "31"},
    {"The show",
     "Cards/CardTypes/CardType2",
     {240, 240},
     "Each hand is counted with the starter: 2 for every set of cards making 15, 2 for each "
     "pair, one per card for runs, 4 for four cards of one suit (5 with the starter) and 1 for "
     "the jack of the starter's suit. The other player counts first, then the dealer, then the "
     "crib."},
    {"Counting your own",
     "Icons/Settings",
     {150, 150},
     "In the settings, auto count counts the show for you. Turn it off and switch on muggins to "
     "count your own hand: tap the cards of each combination, then take your points. Whatever "
     "you miss goes to the computer. Fast count shows one summary per hand.",
     "UI/ButtonRoundDark"},
    {"Coins and the skunk",
     "Icons/Coin",
     {150, 150},
     "Every game starts with a stake of at least 100 coins. A win pays it back twice, more at "
     "the harder levels. Winning by more than 30 is a skunk and pays more; while the skunk rule "
     "is on, losing by more than 30 costs a second stake. On this menu, Escape asks to leave."},
};
constexpr int kPageCount = static_cast<int>(std::size(kPages));

constexpr Vec2 kPageSize{1240, 800};
constexpr float kPageDistance = 2000;  // the next page waits off the screen
// Beside the page: the arrow's inner edge is at 730 - 55 = 675, while the page ends at 620.
constexpr float kArrowX = 730;
constexpr float kArrowSize = 110;
constexpr float kBackingScale = 1.45f;

// Builds one page from the table; `index` must be from 0 to kPageCount - 1. The page gets no
// position of its own, because the scroller spaces the pages by its item distance.
void PageItem(const MenuBuilder& b, SceneObject& content, int index) {
  const Page& page = kPages[index];
  SceneObject& item = MenuBuilder::Child(content, "Page" + std::to_string(index));
  b.Sliced(item, "UI/Panel", kPageSize);
  item.AddComponent<DLW::UI::ScrollItem>();
  MenuBuilder::Label(item, "Title", {0, 300}, page.title, 58, kInk).bold = true;
  SceneObject& picture = MenuBuilder::Child(item, "Picture", {0, 115});
  // The backing is made before the icon so that it lies behind it. At 1.45 times the size, an icon
  // of 150 gets a disc of 217.5.
  if (page.backing) {
    b.Image(MenuBuilder::Child(picture, "Backing", {0, -6}), page.backing,
            page.pictureSize * kBackingScale);
  }
  b.Image(MenuBuilder::Child(picture, "Image"), page.picture, page.pictureSize);
  if (page.mark) MenuBuilder::Label(picture, "Mark", {0, 2}, page.mark, 76, kGold).bold = true;
  engine::TextLabel& text = MenuBuilder::Label(item, "Text", {0, -30}, page.text, 34, kInk);
  // Leaves a margin of 90 on both sides. With top alignment the text starts at the same height on
  // short and long pages, below the tallest picture, which ends at 115 - 120 = -5.
  text.maxWidth = kPageSize.x - 180;
  text.verticalAlign = engine::TextVAlign::Top;
}

}  // namespace

void BuildTutorial(const MenuBuilder& b, ui::MainMenuButtons& menu) {
  SceneObject& canvas = b.Canvas("TutorialCanvas", kTutorialOrder);
  kit::Veil(canvas);
  SceneObject& pages = MenuBuilder::Child(canvas, "Pages", {0, 10});
  pages.AddComponent<engine::UiRect>(kPageSize);
  auto& scroll = pages.AddComponent<engine::ScrollView>();
  scroll.content = &MenuBuilder::Child(pages, "Content");
  for (int i = 0; i < kPageCount; ++i)
    PageItem(b, *scroll.content, i);
  auto& snap = pages.AddComponent<DLW::UI::ScrollSnap>();
  snap.itemDistance = kPageDistance;
  // Full scale and white for both states: unlike the pickers, a page is neither shrunk nor dimmed
  // when it is not the selected one.
  snap.defaultItemScale = 1;
  snap.selectedItemColor = engine::kWhite;
  snap.defaultItemColor = engine::kWhite;

  for (bool left : {true, false}) {
    // `left` is captured by value because it changes with the loop; the scroller is captured by
    // reference and lives on the canvas beside the arrow.
    engine::Button& arrow = b.RoundButton(
        canvas, left ? "ArrowLeft" : "ArrowRight", {left ? -kArrowX : kArrowX, 10},
        "UI/ButtonRound", "Icons/Chevron", kArrowSize, [&snap, left] { snap.ArrowPressed(left); });
    // Both arrows use the same chevron picture, mirrored for the left one.
    arrow.object().Find("Icon")->GetComponent<engine::SpriteRenderer>()->flipX = left;
  }
  // The 10 repeats the offset of the pages, so the button stays on the page's corner, at (590,
  // 380).
  b.RoundButton(canvas, "Close", {kPageSize.x / 2 - 30, 10 + kPageSize.y / 2 - 30},
                "UI/ButtonRoundDark", "Icons/Close", 96, [&menu] { menu.CloseTutorial(); });
  SceneObject& count = MenuBuilder::Child(canvas, "PageCount", {0, 10 - kPageSize.y / 2 + 60});
  auto& counter = count.AddComponent<ui::PageCounter>();
  counter.pages = &snap;
  counter.count = kPageCount;
  // The text is put on the counter's own object and starts as "1 / 7", matching the first page.
  counter.label = &MenuBuilder::Text(count, "1 / " + std::to_string(kPageCount), 30, kMutedInk);
  counter.label->bold = true;
  menu.tutorialCanvas = &canvas;
  menu.tutorialManager = &snap;
  canvas.SetActive(false);
}

}  // namespace scenes::menu
