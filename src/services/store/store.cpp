/*
 * Sends links and shared files to the desktop's opener and falls back on a notice on the screen
 * that spells out the link or path. OpenLink and Share hand over ShowNotice as a callback that
 * holds its own copy of the string, so it does not lean on the caller's. One notice shows at a
 * time: ShowNotice keeps it in a static reference and destroys the last before making the next.
 * The Notice component ends it after a wait.
 */
#include "services/store/store.h"

#include "engine/core/file.h"
#include "engine/host/application.h"
#include "engine/host/desktop.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"

namespace vornly {
namespace {

constexpr float kNoticeSeconds = 4, kReadingPerLetter = 0.06f;
constexpr float kNoticeMargins = 12, kWidestNotice = 400;

class Notice : public Component {
 public:
  // Read when the routine begins its wait, so a length set after that has no effect.
  float seconds = kNoticeSeconds;

 private:
  void OnStart() override { StartRoutine(Expire()); }
  Routine Expire() {
    co_await RealSeconds(seconds);
    object().Destroy();
  }
};

}  // namespace

void ShowNotice(const std::string& text) {
  static Ref<Object> shown;
  // A notice that ran out has destroyed itself, and the reference then tests false.
  if (shown) shown->Destroy();
  const Template notice = Template::Find(kNoticeTemplate);
  if (!notice) return Log::Info("Notice: {}", text);
  shown = notice.Instantiate();
  shown->KeepAcrossScenes();
  // The size counts bytes. Up to 66 of them get the least time of 4 s, and 100 get 6 s.
  shown->Add<Notice>().seconds = std::max(kNoticeSeconds, text.size() * kReadingPerLetter);
  Text& words = *Ref(shown->GetInChildren<Text>());
  words.text = text;
  // Long words widen the panel, and then it grows downward to hold every line.
  Element& panel = *Ref(words.object().parent()->Get<Element>());
  // Taken before any resizing, because the height test and the shift below both need the old
  // height.
  const Vec2 room = panel.size();
  if (words.ContentSize().y + kNoticeMargins > room.y)
    panel.SetSize({std::max(room.x, kWidestNotice), room.y});
  // The height is asked for again here, since a wider panel may have changed how the lines break.
  panel.SetSize({panel.size().x, words.ContentSize().y + kNoticeMargins});
  // Growing from 60 to 100 moves the offset by -20, half the growth, which holds the top edge
  // still for a panel placed by its middle.
  panel.SetOffset(panel.offset() + Vec2{0, (room.y - panel.size().y) / 2});
}

void ShowKeptNotice(std::string_view what, const std::filesystem::path& kept) {
  ShowNotice(fmt::format("{}\nThe old file is kept as {}\nin {}", what, kept.filename().string(),
                         kept.parent_path().string()));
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
  // On failure nothing is opened, as the file may be absent or left from an earlier share.
  if (const auto error = WriteFileSafely(file, offer.image ? offer.image->EncodePng() : offer.text + '\n')) {
    return Log::Error("Cannot write {} to share it: {}", file, error.message());
  }
  Desktop::Open(file, [file] { ShowNotice("Ready to share:\n" + file); });
}

}  // namespace vornly
