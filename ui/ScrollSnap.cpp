// The snap scroller: placement, drag and release, glide, highlight blend and item recycling.
#include "ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/App.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "ui/ScrollItem.h"

namespace DLW::UI {
namespace {

// Closer than this to its target a glide ends exactly on it.
constexpr float kGlideEnd = 0.005f;
// A tight-packed row this close below the next slot counts as resting on it.
constexpr float kTightPackRoundUp = 0.997f;
// Far beyond any index a scroller reaches, and well inside an int.
constexpr double kIndexLimit = 1e9;

double ClampToIndexRange(double value) {
  if (std::isnan(value)) return 0;
  return std::clamp(value, -kIndexLimit, kIndexLimit);
}

int TruncateToIndex(float value) {
  return static_cast<int>(ClampToIndexRange(value));
}

engine::Color Mix(engine::Color from, engine::Color to, float t) {
  return {engine::Lerp(from.r, to.r, t), engine::Lerp(from.g, to.g, t),
          engine::Lerp(from.b, to.b, t), engine::Lerp(from.a, to.a, t)};
}

}  // namespace

int RoundHalfToEven(float value) {
  const double v = ClampToIndexRange(value);
  const double lower = std::floor(v);
  const double rest = v - lower;
  const bool lowerIsOdd = std::fmod(lower, 2.0) != 0;
  return static_cast<int>(rest > 0.5 || (rest == 0.5 && lowerIsOdd) ? lower + 1 : lower);
}

engine::SceneObject* ScrollSnap::ScrollContent() {
  if (!scrollRect_) {
    scrollRect_ = object().GetComponent<engine::ScrollView>();
    if (!scrollRect_) return nullptr;
    // The scroll view lives and dies with this object, so it never outlives these listeners.
    scrollRect_->onBeginDrag.AddListener([this](const engine::PointerEvent& e) { BeginDrag(e); });
    scrollRect_->onDrag.AddListener([this](const engine::PointerEvent& e) { Drag(e); });
    scrollRect_->onEndDrag.AddListener([this](const engine::PointerEvent& e) { EndDrag(e); });
  }
  if (!scrollContent_) scrollContent_ = scrollRect_->content;
  return scrollContent_;
}

void ScrollSnap::InitializeScroll(int startingScreen) {
  if (isInitialized_) return;
  startingItemIndex_ = startingScreen;
  if (!TakeScrollView()) return;
  itemCount_ = static_cast<int>(scrollContent_->ChildCount());
  if (itemCount_ == 0 || !CollectItems()) return;
  if (startingScreen < 0 || startingScreen > itemCount_) {
    engine::Log::Error(
        "StartingScreen must be smaller or equal to item count in scroll view content");
    return;
  }
  if (!ChooseDistance()) return;
  if (Infinite() && !recycling_) {
    scrollRect_->onValueChanged.AddListener([this](engine::Vec2) { Recycle(); });
    recycling_ = true;
  }
  isInitialized_ = true;
  lerp_ = true;
  disableMarginX_ = itemDistance * static_cast<float>(itemCount_) * 0.5f;
  // A bounded row has no item past its last one to show for a starting index of n.
  const int start = Infinite() ? startingScreen : Bounded(startingScreen);
  PlaceItems(start);
  currentScreen_ = start;
  ScrollIndexChanged.Invoke(currentScreen_);
}

bool ScrollSnap::TakeScrollView() {
  if (!ScrollContent()) {
    engine::Log::Error("ScrollSnap - " + object().Path() + " needs a scroll view with a content");
    return false;
  }
  scrollRect_->movement = engine::ScrollView::Movement::Unrestricted;
  scrollRect_->inertia = false;
  scrollRect_->StopMovement();
  scrollRect_->horizontal = isHorizontal;
  scrollRect_->vertical = !isHorizontal;
  return true;
}

bool ScrollSnap::CollectItems() {
  items_.clear();
  scrollItems_.clear();
  for (const auto& child : scrollContent_->children()) {
    auto* item = child->GetComponent<ScrollItem>();
    if (!item) {
      // The lists must match the children one for one, so the scroller stays inert.
      engine::Log::Error(std::string("Items of Scroll Rect must have ScrollItem component \n") +
                         child->Path() + " has none");
      items_.clear();
      scrollItems_.clear();
      return false;
    }
    items_.push_back(child.get());
    scrollItems_.push_back(item);
  }
  return true;
}

bool ScrollSnap::ChooseDistance() {
  if (TightPack()) {
    const auto* rect = items_.front()->GetComponent<engine::UiRect>();
    const float length = rect ? (isHorizontal ? rect->size.x : rect->size.y) : 0;
    tightItemDistanceMin_ = length * defaultItemScale;
    tightItemDistanceMax_ = length * (selectedItemScale + defaultItemScale) * 0.5f;
    itemDistance = tightItemDistanceMin_;
  }
  if (itemDistance > 0 && std::isfinite(itemDistance)) return true;
  engine::Log::Error("ScrollSnap - " + object().Path() +
                     ": the distance between items must be above zero (a tight pack takes it "
                     "from the first item's rectangle and the default scale)");
  return false;
}

void ScrollSnap::PlaceItems(int start) {
  if (Infinite()) {
    PlaceInfinite(start);
    return;
  }
  tightPackOriginalPos_.clear();
  for (int i = 0; i < itemCount_; ++i) {
    const float along = itemDistance * static_cast<float>(i);
    SetItemPosition(*items_[i], along);
    tightPackOriginalPos_.push_back(along);
  }
  // A tight pack rests on the same slots it snaps to, so the starting item is centred too.
  lerpTarget_ = Slot(start);
  scrollContent_->localPosition = {lerpTarget_.x, lerpTarget_.y, 0};
}

void ScrollSnap::PlaceInfinite(int start) {
  // The ring runs from about half of it behind the starting item to half ahead. Every item sits
  // on the slot of a number that equals its index modulo n, so the count the content reaches
  // always names the item at the centre, whatever the starting index.
  const int ahead = itemCount_ / 2 - 1;
  const int behind = itemCount_ - itemCount_ / 2;
  for (int step = -behind; step <= ahead; ++step) {
    const int number = start + step;
    SetItemPosition(*items_[Mod(number)], itemDistance * static_cast<float>(number));
  }
  lerpTarget_ = Slot(start);
  scrollContent_->localPosition = {lerpTarget_.x, lerpTarget_.y, 0};
  Recycle();
}

void ScrollSnap::SetIndex(int index) {
  if (!isInitialized_) return;
  if (!Infinite() && Bounded(index) != index) {
    engine::Log::Warning("ScrollSnap - index " + std::to_string(index) + " is outside 0.." +
                         std::to_string(itemCount_ - 1) + "; the nearest item is shown");
    index = Bounded(index);
  }
  currentScreen_ = index;
  lerpTarget_ = Slot(index);
  lerp_ = true;
}

void ScrollSnap::ArrowPressed(bool isLeft) {
  // Before set-up there are no items to step through.
  if (!isInitialized_) return;
  lerp_ = true;
  ChangeCurrentScreen(!isLeft);
  lerpTarget_ = Slot(currentScreen_);
}

void ScrollSnap::BeginDrag(const engine::PointerEvent& e) {
  if (!isInitialized_) return;
  fastSwipeCounter_ = 0;
  fastSwipeTimer_ = true;
  currentScreen_ = RoundedIndex();
  // From the press, where the content's own move began too: a flick that crossed the drag
  // threshold and ended within one frame still has its whole travel.
  touchPosBegin_ = AlongAxis(e.pressPosition);
  // The first drag step may already have carried the content a long way; noting the index
  // again after it would step from where the finger is going, not from where it began.
  startDrag_ = false;
}

void ScrollSnap::Drag(const engine::PointerEvent& e) {
  if (!isInitialized_) return;
  lerp_ = false;
  if (startDrag_) BeginDrag(e);
}

void ScrollSnap::EndDrag(const engine::PointerEvent& e) {
  if (!isInitialized_) return;
  touchPosEnd_ = AlongAxis(e.position);
  const float travel = isHorizontal ? touchPosBegin_ - touchPosEnd_ : touchPosEnd_ - touchPosBegin_;
  startDrag_ = true;
  fastSwipeTimer_ = false;
  fastSwipe_ = false;
  if (useFastSwipe && fastSwipeCounter_ <= fastSwipeTarget &&
      travel > static_cast<float>(fastSwipeThresholdMin) &&
      travel < static_cast<float>(fastSwipeThresholdMax)) {
    fastSwipe_ = true;
    if (travel != 0) {
      StepTo(travel > 0);
      return;
    }
    // A finger back where it began steps nowhere, but the content must still come to rest.
  }
  SnapToClosest();
}

void ScrollSnap::StepTo(bool forward) {
  lerp_ = true;
  ChangeCurrentScreen(forward);
  lerpTarget_ = Slot(currentScreen_);
}

void ScrollSnap::SnapToClosest() {
  lerp_ = true;
  currentScreen_ = RoundedIndex();
  lerpTarget_ = Slot(currentScreen_);
  ScrollIndexChanged.Invoke(currentScreen_);
}

void ScrollSnap::ChangeCurrentScreen(bool forward) {
  currentScreen_ += forward ? 1 : -1;
  if (!Infinite()) currentScreen_ = Bounded(currentScreen_);
  ScrollIndexChanged.Invoke(currentScreen_);
}

void ScrollSnap::Update() {
  if (!isInitialized_) return;
  Glide();
  if (fastSwipeTimer_) ++fastSwipeCounter_;
  Highlight();
}

void ScrollSnap::Glide() {
  if (!lerp_) return;
  const float share = std::clamp(transitionSpeed * app().clock().deltaTime(), 0.0f, 1.0f);
  const engine::Vec2 from = scrollContent_->localPosition.xy();
  engine::Vec2 next = from + (lerpTarget_ - from) * share;
  // Far from the origin a float cannot take a step smaller than its spacing, so a glide that
  // no longer moves is over as well.
  const bool stalled = share > 0 && next == from;
  if ((lerpTarget_ - next).Length() < kGlideEnd || stalled) {
    next = lerpTarget_;
    lerp_ = false;
  }
  MoveContent(next);
}

void ScrollSnap::Highlight() {
  const float forward = ForwardPosition();
  const float steps = forward / itemDistance;
  int k = TruncateToIndex(steps);
  // The share of the way from the slot behind the content to the next one.
  float f = std::clamp(std::fabs(steps) - std::floor(std::fabs(steps)), 0.0f, 1.0f);
  if (TightPack() && steps - std::trunc(steps) >= kTightPackRoundUp) {
    ++k;
    f = 0;
  }
  const int selected = Mod(k);
  const int beside = forward >= 0 ? k + 1 : k - 1;
  // A bounded row has nothing past its ends to blend towards.
  const int neighbour = Infinite() || Bounded(beside) == beside ? Mod(beside) : -1;
  for (int i = 0; i < itemCount_; ++i) {
    float scale = defaultItemScale;
    engine::Color color = defaultItemColor;
    if (i == selected) {
      scale = engine::Lerp(selectedItemScale, defaultItemScale, f);
      color = Mix(selectedItemColor, defaultItemColor, f);
    } else if (i == neighbour) {
      scale = engine::Lerp(defaultItemScale, selectedItemScale, f);
      color = Mix(defaultItemColor, selectedItemColor, f);
    }
    items_[i]->localScale = {scale, scale, 0};
    scrollItems_[i]->SetColor(color);
  }
  if (TightPack()) PackAroundSelected(selected, neighbour, forward >= 0 ? f : 0);
}

void ScrollSnap::PackAroundSelected(int selected, int neighbour, float g) {
  const float packed = tightItemDistanceMin_;
  const float open = tightItemDistanceMax_;
  const float room = open - packed;
  for (int j = 0; j < itemCount_; ++j) {
    const float home = tightPackOriginalPos_[j];
    float along = j < selected ? home - room : home + room;
    if (j == selected) {
      along = home - room * g;
    } else if (j == neighbour) {
      const float apart = packed * static_cast<float>(j - 1) + open;
      along = apart + (home - apart) * g;
    }
    SetItemPosition(*items_[j], along);
  }
}

void ScrollSnap::Recycle() {
  const engine::Affine3 view = object().WorldMatrix();
  const float ring = itemDistance * static_cast<float>(itemCount_);
  for (engine::SceneObject* item : items_) {
    engine::Vec2 local;
    if (!view.InvertXY(item->WorldPosition().xy(), &local)) continue;
    const float along = isHorizontal ? local.x : local.y;
    // A long jump may carry an item more than once round the ring; it comes back in one go.
    float turns = 0;
    if (along > disableMarginX_) turns = -std::ceil((along - disableMarginX_) / ring);
    if (along < -disableMarginX_) turns = std::ceil((-disableMarginX_ - along) / ring);
    if (turns == 0) continue;
    (isHorizontal ? item->localPosition.x : item->localPosition.y) += turns * ring;
  }
}

int ScrollSnap::Bounded(int index) const {
  return std::clamp(index, 0, std::max(itemCount_ - 1, 0));
}

int ScrollSnap::Mod(int a) const {
  if (itemCount_ == 0) {
    engine::Log::Error("ScrollSnap - Item count is zero");
    return 0;
  }
  return (itemCount_ + a % itemCount_) % itemCount_;
}

float ScrollSnap::ForwardPosition() const {
  return isHorizontal ? -scrollContent_->localPosition.x : scrollContent_->localPosition.y;
}

engine::Vec2 ScrollSnap::Slot(int index) const {
  const float along = itemDistance * static_cast<float>(index);
  return isHorizontal ? engine::Vec2{-along, 0} : engine::Vec2{0, along};
}

int ScrollSnap::RoundedIndex() const {
  const int index = RoundHalfToEven(ForwardPosition() / itemDistance);
  return Infinite() ? index : Bounded(index);
}

float ScrollSnap::AlongAxis(engine::Vec2 screen) const {
  // Window rows run downwards; a column counts upwards, as its content moves.
  return isHorizontal ? screen.x : static_cast<float>(app().screenHeight()) - screen.y;
}

void ScrollSnap::SetItemPosition(engine::SceneObject& item, float along) const {
  if (isHorizontal) {
    item.localPosition.x = along;
  } else {
    item.localPosition.y = -along;
  }
}

void ScrollSnap::MoveContent(engine::Vec2 position) {
  scrollRect_->SetContentPosition(position);
}

}  // namespace DLW::UI
