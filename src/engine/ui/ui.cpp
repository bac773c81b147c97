/*
 * Turns touches, or the mouse when there are none, into calls on pointer listeners. BeginFrame
 * fits the canvases, then has each pointer hit-tested by ObjectAt and followed in its own Track,
 * which lasts from frame to frame. The object hit need not listen itself: Nearest climbs from it
 * to the first ancestor with a suitable live listener. A press stays with the object recorded in
 * the track until release, unless a drag hands it to an ancestor.
 */
#include "engine/ui/ui.h"

#include <map>

#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/render/rendering.h"
#include "engine/ui/canvas.h"
#include "engine/ui/overlay.h"
#include "engine/ui/pointer.h"
#include "engine/ui/visual.h"
#include "engine/ui/walk.h"

namespace vornly::Ui {
namespace {

constexpr float kDragThreshold = 10;  // canvas units

/// What one pointer is doing.
struct Track {
  Pointer pointer;
  std::vector<Ref<Object>> entered;
  Ref<Object> pressed;
  bool dragging = false;
  bool over = false;
};

// Keyed by touch id. Entries stay after their touch ends, and the mouse shares entry 0 with the
// touch of that id.
std::map<int, Track> tracks;

template <class Function>
void ForLiveListeners(const Object& object, const Function& function) {
  object.ForEach<Component>([&](Component& component) {
    auto* listener = dynamic_cast<PointerListener*>(&component);
    if (listener && component.live()) Guarded([&] { function(*listener); });
  });
}

/// The nearest object, from this one upward, with a listener that `matches`.
template <class Predicate>
Object* Nearest(Object* object, const Predicate& matches) {
  for (; object; object = object->parent()) {
    bool found = false;
    // Once one listener has matched, the object's others are not asked. This matters for OnWheel,
    // where asking also delivers the wheel.
    ForLiveListeners(*object, [&](PointerListener& listener) { found = found || matches(listener); });
    if (found) return object;
  }
  return nullptr;
}

Object* NearestListener(Object* object) {
  return Nearest(object, [](PointerListener&) { return true; });
}

void Send(const Object* object, void (PointerListener::*hook)(const Pointer&), const Pointer& pointer) {
  if (object) ForLiveListeners(*object, [&](PointerListener& listener) { (listener.*hook)(pointer); });
}

void Hover(Track& track, Object* hit) {
  // Holds every listening ancestor, innermost first. Moving from a button to the bare part of its
  // panel changes the list from button and panel to panel alone, so only the button gets an exit.
  std::vector<Ref<Object>> now;
  for (Object* object = NearestListener(hit); object; object = NearestListener(object->parent())) {
    now.emplace_back(object);
  }
  const auto before = std::exchange(track.entered, now);
  const auto holds = [](const auto& list, const Ref<Object>& object) {
    return std::ranges::count(list, object.handle(), &Ref<Object>::handle) > 0;
  };
  for (const Ref<Object>& object : before) {
    if (!holds(now, object)) Send(object, &PointerListener::OnPointerExit, track.pointer);
  }
  for (const Ref<Object>& object : now) {
    if (!holds(before, object)) Send(object, &PointerListener::OnPointerEnter, track.pointer);
  }
}

void Drag(Track& track) {
  const Pointer& pointer = track.pointer;
  // Measured in canvas units, so the threshold scales with the screen: at 2 pixels per unit, a
  // drag starts beyond 20 pixels.
  const float moved = Distance(pointer.position, pointer.press_position) / Canvas::PixelsPerUnit();
  if (!track.dragging && moved > kDragThreshold) {
    track.dragging = true;
    // Looked for once per press, as the threshold is crossed. The search starts at the pressed
    // object, so that one keeps the drag if it wants it.
    const Ref<Object> taker =
        Nearest(track.pressed, [](PointerListener& listener) { return listener.WantsDrag(); });
    // The first object gets its release without a click, and the taker a press of its own. Since
    // pressed now names the taker, letting go over the first object does not click it either.
    if (taker && taker != track.pressed) {
      Send(std::exchange(track.pressed, taker), &PointerListener::OnPointerUp, pointer);
      Send(taker, &PointerListener::OnPointerDown, pointer);
    }
  }
  Send(track.pressed, &PointerListener::OnPointerDrag, pointer);
}

void Follow(const Touch& touch) {
  Track& track = tracks[touch.id];
  Pointer& pointer = track.pointer;
  // The whole struct is replaced, so the press position is carried over by hand until the next
  // touch begins.
  pointer = {touch.id, touch.position, touch.delta, pointer.press_position};
  const Ref<Object> hit = ObjectAt(touch.position);
  track.over = hit;
  Hover(track, hit);

  if (touch.phase == Touch::Phase::Began) {
    pointer.press_position = touch.position;
    track.dragging = false;
    track.pressed = NearestListener(hit);
    Send(track.pressed, &PointerListener::OnPointerDown, pointer);
  }
  // Comes before the release, so movement in the last frame can still turn a press into a drag.
  // Nothing may be pressed here; Nearest and Send both accept null.
  if (touch.delta != Vec2(0)) Drag(track);
  if (touch.phase == Touch::Phase::Ended) {
    const Ref<Object> pressed = std::exchange(track.pressed, nullptr);
    // Decided before OnPointerUp runs, as that listener may change the objects this looks through.
    // Both sides are null after a press on nothing, and Send then does nothing.
    const bool click = pressed == NearestListener(hit);
    Send(pressed, &PointerListener::OnPointerUp, pointer);
    if (click) Send(pressed, &PointerListener::OnPointerClick, pointer);
    // A lifted finger hovers over nothing, so its objects get their exits now. Track 0 keeps its
    // hover, which FollowMouse carries on.
    if (touch.id != 0) Hover(track, nullptr);
  }
}

void FollowMouse() {
  Track& track = tracks[0];
  track.pointer = {0, Input::PointerPosition(), Input::PointerDelta(), track.pointer.press_position};
  const Ref<Object> hit = ObjectAt(track.pointer.position);
  track.over = hit;
  Hover(track, hit);
  if (Input::Wheel() != 0) {
    // Climbs until a listener returns true, so an outer one gets the wheel only if those within it
    // let it pass.
    Nearest(hit, [](PointerListener& listener) { return listener.OnWheel(Input::Wheel()); });
  }
}

bool TakesPointer(const Element& element) {
  return std::ranges::any_of(element.visuals(), [](const Visual* visual) {
    return visual && visual->live() && visual->takes_pointer;
  });
}

void FitCanvases() {
  for (Canvas* canvas : Canvas::InOrder()) canvas->Fit();
}

}  // namespace

bool IsPointerOver(int touch_id) {
  const auto found = tracks.find(touch_id);
  return found != tracks.end() && found->second.over;
}

Object* ObjectAt(Vec2 position) {
  Object* hit = nullptr;
  for (Canvas* canvas : Canvas::InOrder()) {
    const Vec2 point = canvas->element().ScreenToLocal(position);
    WalkElements(canvas->object(), WalkFor::Pointer, [&](Element& element, const Inherited& state) {
      // The rectangle is in the element's own space, so the point is taken back through its
      // transform; the clip is in canvas space and takes the point as it is.
      if (element.rect().Contains(state.to_canvas.Undo(point)) && TakesPointer(element) &&
          (!state.clip || state.clip->Contains(point))) {
        // The walk goes back to front, so a later match replaces an earlier one and the foremost
        // remains.
        hit = &element.object();
      }
    });
  }
  return hit;
}

Object* ListenerAt(Vec2 position) { return NearestListener(ObjectAt(position)); }

std::vector<Ref<Object>> Tappable() {
  std::vector<Ref<Object>> list;
  for (Canvas* canvas : Canvas::InOrder()) {
    for (Element* element : canvas->object().GetAllInChildren<Element>()) {
      Object& object = element->object();
      bool responds = false;
      ForLiveListeners(object, [&](PointerListener& listener) { responds |= listener.Responds(); });
      if (!responds) continue;
      const Vec2 middle = element->ScreenCenter();
      // The second test leaves out objects whose middle is covered by another, clipped away or
      // without a visual that takes the pointer.
      if (Screen::SafeArea().Contains(middle) && ListenerAt(middle) == &object) list.emplace_back(object);
    }
  }
  return list;
}

void Start() {
  // Fits the canvases again as rendering begins, besides the fit in BeginFrame, to take in what
  // changed during the frame.
  Rendering::FrameBeginning.Add(nullptr, FitCanvases);
  Rendering::Overlay.Add(nullptr, Overlay::Draw);
}

void BeginFrame() {
  Overlay::BeginFrame();
  FitCanvases();
  // A touch that ended last frame is no longer listed, so Follow would not clear its flag.
  for (auto& [id, track] : tracks) track.over = false;
  for (const Touch& touch : Input::Touches()) Follow(touch);
  if (Input::Touches().empty()) FollowMouse();
}

}  // namespace vornly::Ui
