#pragma once

#include "engine/anim/animator.h"
#include "engine/scene/object.h"

namespace vornly::runner {

/// The chapter map: swipes between chapters, unlocks them with coins, opens the panels, pays the gift and
/// starts a road.
class SelectScene : public Component {
 public:
  int currentChapter = 1;
  int totalChapter = 2;
  float betweenDistance = 30;  // along z, from one chapter to the next
  bool moving = false;
  Vec2 beginPoint{}, pressendPoint{};
  float dis = 0;
  Ref<Object> panda;  // hidden while the camera moves
  Ref<Object> LeftBtn, RightBtn, LockPanel;
  std::vector<Ref<Object>> LockInfo;  // the notes of chapters 2, 3, ...
  std::vector<Ref<Object>> HideObj;   // shown only for an open chapter
  Ref<Animator> lockPanelAnim;
  std::vector<Ref<Object>> GiftVideos;
  bool isShowGift = false;
  Ref<Object> AdsPanel, RewardCoinsMenu, unSufficentCoin, selectPlayer;

  static int ChapterPrice(int chapter) { return (chapter - 1) * 10000; }
  static bool IsOpen(int chapter);
  static std::string RoadOf(int chapter);

  void NextScene();
  void PreviousScene();
  void GetChapterNumberTouch();
  void UnlockChapter(int n);
  void ShowAds();
  void ShowAdsPanel();
  void HideAdsPanel();
  void CloseRewardCoinsPanel();
  void ShowSelectPlayer();
  void HideSelectPlayer();
  void CloseUnSufficentCoin();
  void BackMainScene();

 private:
  void OnStart() override;
  void OnFrame() override;
  void Decide();
  void MoveBy(int step);
  void HideLockNotes();
  void UpdateMapState();
  void PayGift();
  Routine MoveCamera(float offset);
};

}  // namespace vornly::runner
