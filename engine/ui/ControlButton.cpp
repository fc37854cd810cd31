/*
 * Shows the title and background of the button's current state and turns touches into control
 * events. The values stored per state reach the screen through needsLayout, which also computes
 * the size. A claimed touch takes the flag pushDownReady, shared by all buttons, and
 * holdsPushDown_ marks the button that took it. Touch end, cancel, exit and destruction give it
 * back through releasePushDown.
 */
#include "engine/ui/ControlButton.h"

#include <algorithm>

#include "engine/events/Touch.h"
#include "engine/ui/Label.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

bool pushDownReady = true;

// Children added at the default order of 0 lie between the backgrounds and the title.
constexpr int kBackgroundZOrder = -2;
constexpr int kTitleZOrder = 1;

// Gives null only when neither the state nor NORMAL has an entry. The pointer aims into the map,
// so it must not outlive that entry.
template <typename Value>
const Value* forState(const std::map<Control::State, Value>& values, Control::State state) {
  auto found = values.find(state);
  if (found == values.end())
    found = values.find(Control::State::NORMAL);
  return found == values.end() ? nullptr : &found->second;
}

}  // namespace

bool ControlButton::isPushDownReady() {
  return pushDownReady;
}

void ControlButton::resetPushDown() {
  pushDownReady = true;
}

ControlButton* ControlButton::create() {
  return create(Label::create(), nullptr);
}

ControlButton* ControlButton::create(Scale9Sprite* background) {
  return create(Label::create(), background);
}

ControlButton* ControlButton::create(Label* title, Scale9Sprite* background) {
  auto* button = new (std::nothrow) ControlButton();
  if (button && button->initWithLabelAndBackground(title, background)) {
    button->autorelease();
    return button;
  }
  delete button;
  return nullptr;
}

ControlButton* ControlButton::create(const std::string& title, const std::string& fontName,
                                     float fontSize) {
  ControlButton* button = create(Label::createWithSystemFont(title, fontName, fontSize), nullptr);
  if (button)
    button->setTitleForState(title, State::NORMAL);
  return button;
}

ControlButton::~ControlButton() {
  releasePushDown();
}

bool ControlButton::init() {
  return initWithLabelAndBackground(Label::create(), nullptr);
}

bool ControlButton::initWithLabelAndBackground(Label* title, Scale9Sprite* background) {
  if (!Control::init() || !title)
    return false;
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);
  titleLabel_ = title;
  addChild(title, kTitleZOrder);
  // The label's own text and colour become the NORMAL entries. Without them needsLayout would
  // overwrite the label with an empty string and white.
  titles_[State::NORMAL] = title->getString();
  titleColors_[State::NORMAL] = title->getColor();
  if (background)
    setBackgroundSpriteForState(background, State::NORMAL);
  needsLayout();
  return true;
}

void ControlButton::setTitleForState(const std::string& title, State state) {
  titles_[state] = title;
  needsLayout();
}

std::string ControlButton::getTitleForState(State state) const {
  const std::string* title = forState(titles_, state);
  return title ? *title : std::string();
}

void ControlButton::setTitleColorForState(const Color3B& color, State state) {
  titleColors_[state] = color;
  needsLayout();
}

Color3B ControlButton::getTitleColorForState(State state) const {
  const Color3B* color = forState(titleColors_, state);
  return color ? *color : Color3B::WHITE;
}

void ControlButton::setTitleFontSize(float size) {
  if (titleLabel_)
    titleLabel_->setSystemFontSize(size);
  needsLayout();
}

float ControlButton::getTitleFontSize() const {
  return titleLabel_ ? titleLabel_->getSystemFontSize() : 0.0f;
}

void ControlButton::setTitleFontName(const std::string& fontName) {
  if (titleLabel_)
    titleLabel_->setSystemFontName(fontName);
}

void ControlButton::setBackgroundSpriteForState(Scale9Sprite* sprite, State state) {
  if (!sprite)
    return;
  // A missing entry is created as null here and filled below before needsLayout runs, whose loop
  // dereferences each entry. That is why a null sprite is turned away first.
  RefPtr<Scale9Sprite>& held = backgrounds_[state];
  if (held == sprite)
    return;
  if (held)
    held->removeFromParent();
  held = sprite;
  // The same sprite may serve several states, but it can be added as a child only once.
  if (sprite->getParent() != this)
    addChild(sprite, kBackgroundZOrder);
  needsLayout();
}

void ControlButton::setBackgroundSpriteFrameForState(SpriteFrame* frame, State state) {
  setBackgroundSpriteForState(Scale9Sprite::createWithSpriteFrame(frame), state);
}

Scale9Sprite* ControlButton::getBackgroundSpriteForState(State state) const {
  const RefPtr<Scale9Sprite>* sprite = forState(backgrounds_, state);
  return sprite ? sprite->get() : nullptr;
}

Scale9Sprite* ControlButton::getBackgroundSprite() const {
  return getBackgroundSpriteForState(getState());
}

void ControlButton::setPreferredSize(const Size& size) {
  preferredSize_ = size;
  needsLayout();
}

void ControlButton::setMargins(float horizontal, float vertical) {
  marginH_ = horizontal;
  marginV_ = vertical;
  needsLayout();
}

void ControlButton::needsLayout() {
  // Setters may ask for a layout before initialisation has set the label.
  if (!titleLabel_)
    return;
  State state = getState();
  // The text has to be set before the label is measured below.
  titleLabel_->setString(getTitleForState(state));
  titleLabel_->setColor(getTitleColorForState(state));
  Scale9Sprite* shown = getBackgroundSpriteForState(state);
  Size size = preferredSize_;
  // Both sides of the preferred size must be positive, or the button fits its content. With the
  // default margins a title of 60 by 20 needs 84 by 36; a background of 100 by 30 then makes the
  // button 100 by 36.
  if (size.width <= 0.0f || size.height <= 0.0f) {
    const Size& title = titleLabel_->getContentSize();
    Size background = shown ? shown->getOriginalSize() : Size();
    size = Size(std::max(title.width + 2.0f * marginH_, background.width),
                std::max(title.height + 2.0f * marginV_, background.height));
  }
  setContentSize(size);
  Vec2 centre(size.width / 2.0f, size.height / 2.0f);
  titleLabel_->setPosition(centre);
  for (auto& entry : backgrounds_) {
    entry.second->setPreferredSize(size);
    entry.second->setPosition(centre);
    // When no background fits the state, shown is null and all of them are hidden.
    entry.second->setVisible(entry.second == shown);
  }
}

// Keeps the view's serial number instead of a pointer, since the view is not retained;
// getScrollView looks it up anew on each call. 0 means no link.
void ControlButton::setScrollView(ScrollView* view) {
  scrollViewSerial_ = view ? view->getSerial() : 0;
}

ScrollView* ControlButton::getScrollView() const {
  return scrollViewSerial_ ? ScrollView::findBySerial(scrollViewSerial_) : nullptr;
}

// The zoom is a node scale, so the content size that needsLayout has just computed stays the same.
void ControlButton::setHighlighted(bool highlighted) {
  Control::setHighlighted(highlighted);
  if (zoomOnTouchDown_)
    setScale(highlighted ? kZoomScale : 1.0f);
}

bool ControlButton::acceptsTouchAt(const Vec2& worldPoint) const {
  if (!pushDownReady || !isEnabled() || !isRunning() || !isVisibleInTree())
    return false;
  ScrollView* view = getScrollView();
  // A list cell scrolled out of the view's box may still be in the scene under the finger, yet it
  // must not be pressed.
  return !view || view->containsWorldPoint(worldPoint);
}

bool ControlButton::onTouchBegan(Touch* touch, Event*) {
  if (!isTouchInside(touch) || !acceptsTouchAt(touch->getLocation()))
    return false;
  // The hold is recorded before TOUCH_DOWN is sent, because a handler may take the button off the
  // scene, and onExit frees the flag only if it finds holdsPushDown_ set.
  pushDownReady = false;
  holdsPushDown_ = true;
  movedFar_ = false;
  touchStart_ = touch->getLocation();
  setHighlighted(true);
  sendActionsForControlEvents(EventType::TOUCH_DOWN);
  return true;
}

void ControlButton::onTouchMoved(Touch* touch, Event*) {
  if (!holdsPushDown_ || !isEnabled())
    return;
  if (touch->getLocation().distance(touchStart_) > ScrollView::kTouchMoveThreshold) {
    // Stays set for the rest of the touch, so a finger that comes back to its starting point still
    // counts as having dragged.
    movedFar_ = true;
  }
  // The highlight remembers whether the finger was inside at the last move. Sliding out sends
  // DRAG_EXIT once, then DRAG_OUTSIDE for each further move, and DRAG_ENTER on the way back in.
  bool inside = isTouchInside(touch);
  if (inside && !isHighlighted()) {
    setHighlighted(true);
    sendActionsForControlEvents(EventType::DRAG_ENTER);
  } else if (inside) {
    sendActionsForControlEvents(EventType::DRAG_INSIDE);
  } else if (isHighlighted()) {
    setHighlighted(false);
    sendActionsForControlEvents(EventType::DRAG_EXIT);
  } else {
    sendActionsForControlEvents(EventType::DRAG_OUTSIDE);
  }
}

void ControlButton::onTouchEnded(Touch* touch, Event*) {
  if (!holdsPushDown_)
    return;
  // Done before any event is sent, so handlers already find the flag set and the button no longer
  // highlighted.
  releasePushDown();
  setHighlighted(false);
  // Without a linked view a long drag that ends inside is still a press.
  if (movedFar_ && getScrollView()) {
    sendActionsForControlEvents(EventType::TOUCH_CANCEL);
  } else if (isTouchInside(touch)) {
    sendActionsForControlEvents(EventType::TOUCH_UP_INSIDE);
  } else {
    sendActionsForControlEvents(EventType::TOUCH_UP_OUTSIDE);
  }
}

void ControlButton::onTouchCancelled(Touch*, Event*) {
  if (!holdsPushDown_)
    return;
  releasePushDown();
  setHighlighted(false);
  sendActionsForControlEvents(EventType::TOUCH_CANCEL);
}

// Leaving the scene ends the press without sending an event. A late end or cancel of the same
// touch is then ignored, as the hold is gone.
void ControlButton::onExit() {
  if (holdsPushDown_) {
    releasePushDown();
    setHighlighted(false);
  }
  Control::onExit();
}

void ControlButton::releasePushDown() {
  // Only the holder may set the flag. Without this check, destroying an idle button would free it
  // while another button is still pressed.
  if (!holdsPushDown_)
    return;
  holdsPushDown_ = false;
  pushDownReady = true;
}

}  // namespace engine
