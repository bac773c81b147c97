#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace vornly::runner {

/// Inherit it beside `Component` to hear the runner's named messages, such as a tween's "OnComplete".
class MessageReceiver {
 public:
  virtual void OnMessage(std::string_view name) = 0;

 protected:
  ~MessageReceiver() = default;
};

/// To every receiver on the object; nobody need hear it.
inline void SendMessage(Object& object, std::string_view name) {
  object.ForEach<MessageReceiver>([name](MessageReceiver& receiver) { receiver.OnMessage(name); });
}

/// To the object and everything below it.
inline void BroadcastMessage(Object& object, std::string_view name) {
  SendMessage(object, name);
  for (Object* child : std::vector<Object*>(object.children())) BroadcastMessage(*child, name);
}

}  // namespace vornly::runner
