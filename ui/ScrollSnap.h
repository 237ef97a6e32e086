// The snap scroller: a scroll view whose row or column of items always comes to rest centred.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace engine {
class SceneObject;
class ScrollView;
struct PointerEvent;
}  // namespace engine

namespace DLW::UI {

class ScrollItem;

// The nearest whole number, an exact half going to the even neighbour (2.5 gives 2, 3.5 gives
// 4); values beyond the range an index can take are held at its ends.
int RoundHalfToEven(float value);

// Sits on the object of a scroll view whose content holds the items, each child with a
// ScrollItem. The content's position P counts forwards: -x in a row, +y in a column, and the
// slot of item i is P = itemDistance * i. Inert until its owner calls InitializeScroll; the
// items are the content's children at that moment and stay so for the scroller's life.
class ScrollSnap : public engine::Component {
 public:
  // Told the new current index whenever it changes.
  engine::Event<int> ScrollIndexChanged;

  // Configuration, set by the scene before InitializeScroll.
  bool isInfinity = false;           // the items recycle end to end
  bool isHorizontal = true;          // a row; false: a column
  bool tightPack = false;            // items packed at their default size (not when infinite)
  bool useFastSwipe = true;          // a short quick drag steps exactly one item
  float itemDistance = 500;          // between slots, canvas units; tight pack sets its own
  float transitionSpeed = 7.5f;      // share of the remaining way glided per second
  int fastSwipeThresholdMin = -300;  // a fast swipe's travel lies strictly between these,
  int fastSwipeThresholdMax = 300;   // in window pixels
  int fastSwipeTarget = 300;         // the most frames a fast swipe may last
  float selectedItemScale = 1;
  engine::Color selectedItemColor;
  float defaultItemScale = 0.7f;
  engine::Color defaultItemColor;

  int StartingItemIndex() const { return startingItemIndex_; }
  void SetStartingItemIndex(int index) { startingItemIndex_ = index; }
  // The scroll view's content, found on first use; null without a scroll view or content.
  engine::SceneObject* ScrollContent();

  // One-time set-up that places the items and tells the listeners the starting index. A call
  // that fails (no items, a starting index outside 0..n) leaves the scroller inert, so a later
  // call may try again; once it has succeeded further calls do nothing.
  void InitializeScroll(int startingScreen);
  // Glides to an item without telling the listeners.
  void SetIndex(int index);
  // Glides one item back (isLeft) or forward and tells the listeners.
  void ArrowPressed(bool isLeft);

  int currentScreen() const { return currentScreen_; }
  bool initialized() const { return isInitialized_; }
  bool gliding() const { return lerp_; }
  bool lastReleaseWasFastSwipe() const { return fastSwipe_; }

  void Update() override;

 private:
  bool TakeScrollView();
  bool CollectItems();
  bool ChooseDistance();
  void PlaceItems(int start);
  void PlaceInfinite(int start);
  void BeginDrag(const engine::PointerEvent& e);
  void Drag(const engine::PointerEvent& e);
  void EndDrag(const engine::PointerEvent& e);
  void StepTo(bool forward);
  void SnapToClosest();
  void ChangeCurrentScreen(bool forward);
  void Glide();
  void Highlight();
  void PackAroundSelected(int selected, int neighbour, float g);
  void Recycle();

  bool Infinite() const { return isInfinity && itemCount_ > 1; }
  bool TightPack() const { return tightPack && !Infinite(); }
  int Bounded(int index) const;
  int Mod(int a) const;
  float ForwardPosition() const;
  engine::Vec2 Slot(int index) const;
  int RoundedIndex() const;
  float AlongAxis(engine::Vec2 screen) const;
  void SetItemPosition(engine::SceneObject& item, float along) const;
  void MoveContent(engine::Vec2 position);

  engine::ScrollView* scrollRect_ = nullptr;
  engine::SceneObject* scrollContent_ = nullptr;
  engine::Vec2 lerpTarget_;
  std::vector<engine::SceneObject*> items_;  // the content's children in their first order
  std::vector<ScrollItem*> scrollItems_;
  std::vector<float> tightPackOriginalPos_;
  int startingItemIndex_ = 0;
  int itemCount_ = 0;
  int currentScreen_ = 0;
  int fastSwipeCounter_ = 0;
  float touchPosBegin_ = 0;
  float touchPosEnd_ = 0;
  float disableMarginX_ = 0;
  float tightItemDistanceMin_ = 0;
  float tightItemDistanceMax_ = 0;
  bool lerp_ = true;
  bool startDrag_ = true;
  bool fastSwipeTimer_ = false;
  bool fastSwipe_ = false;
  bool isInitialized_ = false;
  bool recycling_ = false;  // the recycling pass follows the scroll view's moves
};

}  // namespace DLW::UI
