#include "app/shell/start_screen.h"
#include "app/shell/ui_loading.h"
#include "content/kit/controls.h"
#include "content/shell/shell_content.h"
#include "engine/anim/animator.h"
#include "engine/scene/template.h"
#include "engine/ui/pop_in.h"
#include "services/store/store.h"

namespace vornly::content {
namespace {

using namespace kit;

Asset<AnimatorGraph> Bobbing() {
  AnimationClip bob;
  bob.Turn("", {{0, {0, 0, -3}}, {0.5f, {0, 0, 3}}, {1, {0, 0, -3}}})
      .Scale("", {{0, kOne}, {0.25f, {0.98f, 1.04f, 1}}, {0.5f, kOne}, {0.75f, {0.98f, 1.04f, 1}}, {1, kOne}})
      .loops = true;
  return AnimatorGraph{{{"bob", bob.Share()}}}.Share();
}

/// The fox on a hill under the game's name.
Object& AddTitlePage() {
  Object& canvas = AddCanvas();
  AddBox(canvas, "Sky", Stretched(), Color::Hex(0x7CCBF2), 0).gradient = 0.35f;
  AddDecoration(canvas, "Sun", Centered({330, 330}, {0, 30}), Color::Hex(0xFFF3C4), Image::kRound);
  for (const auto& [offset, width] :
       {std::pair{Vec2{-170, 130}, 130.f}, {{180, 330}, 150.f}, {{190, -20}, 100.f}}) {
    AddDecoration(canvas, "Cloud", Centered({width, width * 0.3f}, offset), kWhite, Image::kRound);
    AddDecoration(canvas, "Cloud", Centered(Vec2{width * 0.48f}, offset + Vec2{-8, width * 0.13f}), kWhite,
                  Image::kRound);
  }
  AddDecoration(canvas, "FarHill", Centered({900, 900}, {-260, -540}), Color::Hex(0x9BD86A), Image::kRound);
  AddDecoration(canvas, "Hill", Centered({1500, 1500}, {60, -860}), Color::Hex(0x6FC256), Image::kRound);
  AddPicture(canvas, "Fox", "Portraits/Fox", Centered({320, 320}, {0, 10})).object().Add<Animator>().graph =
      Bobbing();
  AddHeadline(canvas, "Title", "Vornly", Centered({440, 120}, {0, 255}), 96, Deep(kOrange));
  return canvas;
}

void BuildLoadingScene(bool shows_adverts) {
  Object& page = AddTitlePage();
  auto& loading = page.Add<app::UILoading>();
  loading.LoadingImage = AddProgressBar(page, "Progress", Centered({340, 30}, {0, -230}), kOrange);
  loading.CanShowAds = shows_adverts;
  AddHeadline(page, "Loading", "Loading...", Centered({300, 40}, {0, -278}), 24, Deep(kGreen));
}

/// A slip along the top edge, narrow enough to pass between the buttons that every screen keeps in its
/// corners, and low enough to clear the tools and dialogs beneath it.
void BuildNotice(Object& notice) {
  notice.Add<Canvas>().sort_order = 90;
  Object& panel = AddPanel(notice, "Panel", Inside(Anchor::kTop, {0, 8}, {300, 56}));
  panel.Add<PopIn>();
  panel.Add<AlphaGroup>().takes_pointer = false;
  AddLabel(panel, "Words", "", Stretched(14, 6, 14, 6), 16);
}

}  // namespace

void RegisterShell() {
  Scenes::Register({kStartScene, [] { AddTitlePage().Add<app::StartScreen>(); }});
  // The first thing that a child meets is the pet, not an advert.
  Scenes::Register({"LoadingScene", [] { BuildLoadingScene(false); }});
  Scenes::Register({"LoadingSceneBack", [] { BuildLoadingScene(true); }});
  Template::Register(kNoticeTemplate, BuildNotice);
}

}  // namespace vornly::content
