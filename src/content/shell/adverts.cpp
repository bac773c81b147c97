/*
 * Supplies the game with adverts of its own, drawn on the spot from the animals' portraits.
 * AddAdverts creates one object that holds a display network, a video network and the manager that
 * uses both. AdsFor gives the networks their stock and the functions that build banners, still
 * cards and videos. Each build picks its own star, so two adverts may show different animals.
 */
#include "app/ads/mobile_ads_manager.h"
#include "app/talk/player_type.h"
#include "content/kit/controls.h"
#include "content/shell/shell_content.h"
#include "engine/core/random.h"
#include "engine/ui/pop_in.h"
#include "services/ads/ad_card.h"
#include "services/ads/local_display_network.h"
#include "services/ads/local_video_network.h"

namespace vornly::content {
namespace {

using namespace kit;

// Bounds the draw in PickStar, which starts at 1 and so never picks the first name; the name list
// must stay long enough for it.
constexpr int kFamilySize = 25;
constexpr float kVideoSeconds = 3;
constexpr float kCardSeconds = 6;  // a child who cannot find the cross is not left waiting

/// A sibling of ours, drawn without disturbing the game's own chance.
std::string PickStar() { return std::string(app::kAnimalNames[Random::Fresh().Range(1, kFamilySize)]); }

void AddAdMark(Object& parent, Placement place) {
  AddLabel(AddDecoration(parent, "AdMark", place, kGold, 7).object(), "Ad", "Ad", Stretched(), 15);
}

void BuildBanner(Object& root, Vec2 edge) {
  // Lower than the card's 100, so a full-screen advert covers the banner.
  root.Add<Canvas>().sort_order = 80;
  const std::string star = PickStar();
  // The offset moves the strip's centre inward by half its height, keeping all of it on screen: an
  // edge.y of 1 gives minus half, 0 gives plus half.
  Image& strip =
      AddBox(root, "Banner", Across(edge, (0.5f - edge.y) * kBannerHeight, kBannerHeight), kCream, 0);
  strip.shadow = {kInk.WithAlpha(0.25f), {}, 6};
  Object& middle = AddGroup(strip.object(), "Middle", Centered({440, kBannerHeight}));
  AddPicture(middle, "Star", "Portraits/" + star, Inside(Anchor::kLeft, {}, Vec2{kBannerHeight}));
  AddLabel(middle, "Title", "Vornly " + star, At(Anchor::kLeft, {220, 11}, {310, 26}), 20, Anchor::kLeft);
  AddLabel(middle, "Line", "A new friend who talks back!", At(Anchor::kLeft, {220, -12}, {310, 20}), 15,
           Anchor::kLeft)
      .color = kSoftInk;
  AddAdMark(middle, Inside(Anchor::kRight, {}, {34, 24}));
}

/// Fits both ways up.
void BuildCard(Object& root, bool is_video) {
  root.Add<Canvas>().sort_order = 100;
  auto& card = root.Add<AdCard>();
  card.seconds = is_video ? kVideoSeconds : kCardSeconds;

  const std::string star = PickStar();
  AddBox(root, "Backdrop", Stretched(), Color::Hex(is_video ? 0x6B5BD6 : 0x3E9BD6), 0).gradient = 0.25f;
  Object& panel = AddPanel(root, "AdPanel", Centered({400, 420}));
  panel.Add<PopIn>();
  // A video keeps a row beneath its words for the progress bar; a still card gives that room to its star.
  const float grown = is_video ? 0 : 40;
  // Moves a still card's words down by 30, the title from -98 to -128, and the star by only a
  // quarter of that, from 58 to 50.5. The panel ends at -210, so the words stay inside.
  const float lowered = is_video ? 0 : 30;
  AddDecoration(panel, "Halo", Centered(Vec2{240 + grown}, {0, 55 - lowered / 4}), Color::Hex(0xFFE3A3),
                Image::kRound);
  Object& portrait =
      AddPicture(panel, "Star", "Portraits/" + star, Centered(Vec2{250 + grown}, {0, 58 - lowered / 4}))
          .object();
  AddLabel(panel, "Title", "Vornly " + star, Centered({370, 44}, {0, -98 - lowered}), 34);
  AddLabel(panel, "Line", "Talk, tickle and play together!", Centered({370, 26}, {0, -134 - lowered}), 19)
      .color = kSoftInk;
  AddAdMark(panel, Inside(Anchor::kTopLeft, {16, 16}, {38, 26}));
  // Both kinds can be closed at once with this button; only the icon differs.
  AddIconButton(panel, "CloseAd", is_video ? "skip_next" : "close",
                Inside(Anchor::kTopRight, {12, 12}, {52, 52}), {.color = kRed})
      .Clicked.Add(&card, &AdCard::Close);
  if (!is_video) return;

  // The bar spans -186 to -166, clear of the line above it, which ends at -147 on a video card.
  const Ref<Image> bar = AddProgressBar(panel, "Progress", Centered({340, 20}, {0, -176}));
  // The handler outlives this function, so it holds its own references to the bar and the
  // portrait.
  card.Progressed.Add(&card, [bar, dancer = Ref(portrait)](float progress) {
    bar->fill_amount = progress;
    // Progress from 0 to 1 makes four full swings and ends upright. At 1/16 the beat is 1, which
    // tilts the star by 9 degrees and swells it to 1.06; the absolute value makes it swell on both
    // sides of a swing.
    const float beat = std::sin(progress * 8 * kPi);
    dancer->SetLocalRotation(Euler(0, 0, 9 * beat)).SetLocalScale(1 + 0.06f * std::abs(beat));
  });
}

LocalAds AdsFor(AdsMode mode) {
  using enum LocalAds::Stock;
  // Any mode other than Fill or Empty ends up as FailsToShow. Off does not get this far, because
  // AddAdverts returns before it.
  return {
      .stock = mode == AdsMode::Fill    ? Filled
               : mode == AdsMode::Empty ? Empty
                                        : FailsToShow,
      .top_banner = {"TopBanner", [](Object& root) { BuildBanner(root, Anchor::kTop); }},
      .bottom_banner = {"BottomBanner", [](Object& root) { BuildBanner(root, Anchor::kBottom); }},
      .card = {"AdCard", [](Object& root) { BuildCard(root, false); }},
      .video = {"AdVideo", [](Object& root) { BuildCard(root, true); }},
  };
}

}  // namespace

void AddAdverts(AdsMode mode) {
  if (mode == AdsMode::Off) return;
  Template("Adverts", [mode](Object& root) {
    auto& display = root.Add<LocalDisplayNetwork>();
    auto& video = root.Add<LocalVideoNetwork>();
    // Both networks get the same stock, so banners, cards and videos all succeed or fail alike in
    // a given mode.
    display.ads = video.ads = AdsFor(mode);

    auto& manager = root.Add<app::MobileAdsManager>();
    // The manager refers to networks on its own object, so they are added first and share its
    // lifetime.
    manager.display_network = display;
    manager.video_network = video;
    manager.BannerId = "local/banner";
    manager.InterstitalId = "local/interstitial";
    manager.RewardAdId = "local/rewarded";
    manager.GameId = "1000001";
  }).Instantiate();
}

}  // namespace vornly::content
