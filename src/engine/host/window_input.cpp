/*
 * Translates SDL's events into calls on the engine's input feed. `FeedWindowInput` picks the case;
 * keys and buttons go through range arithmetic or lookup tables, and pointer positions through
 * `ToScreen`, which turns fractions of the window into screen pixels counted from the bottom.
 * Nothing is stored here, so held keys and fingers are the feed's to track. Events without a case
 * are ignored.
 */
#include "engine/host/window_input.h"

#include <SDL.h>

#include "engine/host/screen.h"
#include "engine/input/feed.h"

namespace vornly {
namespace {

// By their place on the keyboard, so that WASD is a cluster in every layout.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {{SDL_SCANCODE_0, Key::Digit0},
                                                  {SDL_SCANCODE_LEFT, Key::Left},
                                                  {SDL_SCANCODE_RIGHT, Key::Right},
                                                  {SDL_SCANCODE_UP, Key::Up},
                                                  {SDL_SCANCODE_DOWN, Key::Down},
                                                  {SDL_SCANCODE_SPACE, Key::Space},
                                                  {SDL_SCANCODE_RETURN, Key::Return},
                                                  {SDL_SCANCODE_KP_ENTER, Key::Return},
                                                  {SDL_SCANCODE_ESCAPE, Key::Escape},
                                                  {SDL_SCANCODE_BACKSPACE, Key::Backspace},
                                                  {SDL_SCANCODE_TAB, Key::Tab},
                                                  {SDL_SCANCODE_LSHIFT, Key::LeftShift},
                                                  {SDL_SCANCODE_RSHIFT, Key::RightShift},
                                                  {SDL_SCANCODE_LCTRL, Key::LeftControl},
                                                  {SDL_SCANCODE_RCTRL, Key::RightControl},
                                                  {SDL_SCANCODE_LALT, Key::LeftAlt},
                                                  {SDL_SCANCODE_RALT, Key::RightAlt}};

constexpr std::pair<int, MouseButton> kMouseButtons[] = {{SDL_BUTTON_LEFT, MouseButton::Left},
                                                         {SDL_BUTTON_RIGHT, MouseButton::Right},
                                                         {SDL_BUTTON_MIDDLE, MouseButton::Middle}};

// Named by place rather than by letter: the button that SDL calls A is the lower one of the four.
constexpr std::pair<int, GamepadButton> kGamepadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, GamepadButton::South},
    {SDL_CONTROLLER_BUTTON_B, GamepadButton::East},
    {SDL_CONTROLLER_BUTTON_X, GamepadButton::West},
    {SDL_CONTROLLER_BUTTON_Y, GamepadButton::North},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftBumper},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightBumper},
    {SDL_CONTROLLER_BUTTON_START, GamepadButton::Menu},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadButton::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamepadButton::Right},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadButton::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadButton::Down}};

// Serves keys, mouse buttons and gamepad buttons alike: the type of `ours` selects the overload of
// `Input::Feed`. A code that is not in the table feeds nothing.
template <class Table>
void FeedButton(const Table& table, int code, bool down) {
  for (const auto& [theirs, ours] : table) {
    if (theirs == code) Input::Feed(ours, down);
  }
}

void FeedKey(SDL_Scancode code, bool down) {
  // SDL numbers the letters in one run, so C lies 2 after A and becomes `Key::A` + 2. This needs
  // `Key` to keep its letters in a row as well, and the same goes for F1 to F12 below.
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
    Input::Feed(static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A)), down);
  } else if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
    // For the key 3 the offset from SDL_SCANCODE_1 is 2, so this asks for digit 3.
    Input::Feed(DigitKey(1 + code - SDL_SCANCODE_1), down);
  } else if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
    Input::Feed(static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1)), down);
  } else {
    FeedButton(kKeys, code, down);
  }
}

void FeedAxis(const SDL_ControllerAxisEvent& motion) {
  // SDL's range is lopsided, from -32768 to 32767. Dividing by 32767 takes the lowest value just
  // past -1, and the maximum brings it back.
  const float value = std::max(motion.value / float{SDL_JOYSTICK_AXIS_MAX}, -1.f);
  // SDL counts a stick pushed down as positive, so both vertical axes are negated to make up
  // positive. The triggers are axes too, but have no case and feed nothing.
  switch (motion.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return Input::Feed(GamepadAxis::LeftX, value);
    case SDL_CONTROLLER_AXIS_LEFTY: return Input::Feed(GamepadAxis::LeftY, -value);
    case SDL_CONTROLLER_AXIS_RIGHTX: return Input::Feed(GamepadAxis::RightX, value);
    case SDL_CONTROLLER_AXIS_RIGHTY: return Input::Feed(GamepadAxis::RightY, -value);
  }
}

/// From fractions of the window, counted from its top.
Vec2 ToScreen(float x, float y) { return Vec2(x, 1 - y) * Vec2(Screen::Size()); }

// The event is in window units, which differ from pixels on a high-density display, so the
// position goes through a fraction of the window's size. Half a unit aims at the middle of the
// spot: in a 480x800 window with a 960x1600 screen, the top-left corner (0, 0) becomes (1, 1599).
void FeedMouseAt(SDL_Window& window, int x, int y) {
  IVec2 size{};
  SDL_GetWindowSize(&window, &size.x, &size.y);
  Input::FeedMouseMove(ToScreen((x + 0.5f) / size.x, (y + 0.5f) / size.y));
}

}  // namespace

void FeedWindowInput(const SDL_Event& event, SDL_Window& window) {
  // A view into the event's union, read only in the finger cases.
  const SDL_TouchFingerEvent& finger = event.tfinger;
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // The system's auto-repeat is dropped, so a held key goes down once.
      if (!event.key.repeat) FeedKey(event.key.keysym.scancode, event.type == SDL_KEYDOWN);
      return;
    case SDL_MOUSEMOTION: return FeedMouseAt(window, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The position goes first, so that the press lands where it happened even if no motion event
      // came before it.
      FeedMouseAt(window, event.button.x, event.button.y);
      return FeedButton(kMouseButtons, event.button.button, event.type == SDL_MOUSEBUTTONDOWN);
    case SDL_MOUSEWHEEL: return Input::FeedWheel(event.wheel.preciseY);
    // Finger positions already come as fractions of the window, so they skip the step through its
    // size. The id keeps several fingers apart.
    case SDL_FINGERDOWN: return Input::FeedFingerDown(finger.fingerId, ToScreen(finger.x, finger.y));
    case SDL_FINGERMOTION: return Input::FeedFingerMove(finger.fingerId, ToScreen(finger.x, finger.y));
    case SDL_FINGERUP: return Input::FeedFingerUp(finger.fingerId, ToScreen(finger.x, finger.y));
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return FeedButton(kGamepadButtons, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
    case SDL_CONTROLLERAXISMOTION: return FeedAxis(event.caxis);
    // SDL sends a controller's buttons and axes only once it is open. Here `which` is a device
    // index.
    case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
    case SDL_CONTROLLERDEVICEREMOVED:
      // On removal `which` is an instance id instead, so the open controller is looked up by it.
      SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
      // A button held while the controller is unplugged should not stay down.
      return Input::FeedReleaseAll();
    case SDL_WINDOWEVENT:
      // A key let go while another window has the focus sends its release there, so whatever is
      // held is released now.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::FeedReleaseAll();
      return;
  }
}

}  // namespace vornly
