#include "services/store/store.h"

#include "engine/core/file.h"
#include "engine/host/application.h"
#include "engine/host/desktop.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"

namespace vornly {
namespace {

constexpr float kNoticeSeconds = 4;

class Notice : public Component {
  void OnStart() override { StartRoutine(Expire()); }
  Routine Expire() {
    co_await RealSeconds(kNoticeSeconds);
    object().Destroy();
  }
};

}  // namespace

void ShowNotice(const std::string& text) {
  static Ref<Object> shown;
  if (shown) shown->Destroy();
  shown = Template::Find(kNoticeTemplate).Instantiate();
  shown->Add<Notice>();
  Ref(shown->GetInChildren<Text>())->text = text;
}

std::string StoreLink(std::string_view app_identifier) {
  return fmt::format("market://details?id={}", app_identifier);
}

void OpenLink(const std::string& link) {
  Desktop::Open(link, [link] { ShowNotice("Open this on your phone:\n" + link); });
}

void Share(const Offer& offer) {
  Log::Info("{} {}: {}", offer.chooser_title, offer.subject, offer.text);
  const std::string file = Application::DataFolder() / (offer.image ? "shared.png" : "shared.txt");
  if (const auto error = WriteFileSafely(file, offer.image ? offer.image->EncodePng() : offer.text + '\n')) {
    return Log::Error("Cannot write {} to share it: {}", file, error.message());
  }
  Desktop::Open(file, [file] { ShowNotice("Ready to share:\n" + file); });
}

}  // namespace vornly
