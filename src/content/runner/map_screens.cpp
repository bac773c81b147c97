/*
 * Builds the chapter map's user interface on one canvas: a `Main` group with the buttons of the
 * map, and beside it the dialogs, which all start switched off. Buttons call `SelectScene` or the
 * component that runs a dialog, and that component gets references to the rows, texts and panels
 * made here. `AddMapScreens` sets the order: the purse comes before the shop, which adds a second
 * coin label to it. The bottom bar is built before the dialogs it opens, so it looks them up only
 * when pressed.
 */
#include "app/talk/player_type.h"
#include "content/kit/dialog.h"
#include "content/kit/grid.h"
#include "content/runner/chapter_map.h"
#include "engine/host/settings.h"
#include "runner/menu/missions.h"
#include "runner/menu/more_panel_controller.h"
#include "runner/menu/player_attributes.h"
#include "runner/menu/setting_manager.h"
#include "runner/menu/store_menu.h"
#include "runner/menu/total_coins.h"

namespace vornly::content {
namespace {

using namespace kit;
using namespace runner;

// Read with `chapter - 1` for the lock notes of chapters 2 and 3. The first entry keeps the
// indices right, as chapter 1 has no note.
constexpr const char* kChapterNames[] = {"Railway", "Forest path", "Town road"};

struct PowerRow {
  const char *name, *icon;
  Color color;
};
// The order is shared. `AddShop` and `AddUpgrades` keep arrays of names and fields that run
// alongside this one, so index 0 is the magnet in all of them. Reorder one alone and a row would
// buy or show another power.
constexpr PowerRow kPowerRows[] = {{"Magnet", "attractions", kRed},
                                   {"Multiplier", "star", Color::Hex(0x9B6BFF)},
                                   {"Jet pack", "rocket_launch", kSky},
                                   {"Jump shoes", "directions_run", kGreen}};

/// Four marks, lit one a level.
std::vector<Ref<Object>> AddMarks(Object& row, Color color) {
  std::vector<Ref<Object>> marks;
  // Four marks of 18 with gaps of 6 make 4 * 18 + 3 * 6 = 90, a strip that ends well before the
  // button at the row's right end.
  const Grid grid = Row(4, {18, 18}, 6, Anchor::kLeft, {52, -12});
  for (int i = 0; i < 4; ++i) {
    // Darker than the row, which is a hollow itself.
    AddDecoration(row, fmt::format("Slot{}", i), grid[i], Deep(kSand).WithAlpha(0.45f), 9);
    // Lies exactly over its slot. Only these marks are returned, and they start switched off; the
    // slots stay visible, so an unlit level still shows as a hollow.
    Image& mark = AddDecoration(row, fmt::format("Level{}", i), grid[i], color, 9);
    marks.emplace_back(mark.object());
    mark.object().SetActive(false);
  }
  return marks;
}

// The left part of a row, the same in the shop and on the upgrades card; the caller adds the marks
// and the button. Badge and icon share a centre 27 from the left edge: 8 + 38 / 2 and 13 + 28 / 2.
Object& AddPowerRow(Object& body, int index, const Grid& rows) {
  const PowerRow& power = kPowerRows[index];
  Image& row = AddWell(body, power.name, rows[index]);
  AddDecoration(row.object(), "Badge", Inside(Anchor::kLeft, {8, 0}, {38, 38}), power.color, 19);
  AddIcon(row.object(), power.icon, Inside(Anchor::kLeft, {13, 0}, {28, 28}), kCream);
  AddLabel(row.object(), "Name", power.name, Inside(Anchor::kTopLeft, {54, 6}, {150, 24}), 18, Anchor::kLeft);
  return row.object();
}

void AddShop(Object& canvas, Object& main) {
  const Dialog shop = AddDialog(canvas, "Shop", "Shop", {420, 516}, {.silent_close = true});
  // Sits on the dialog's own root, so it is switched off along with the shop. It gets both the
  // shop and the main group, since opening the shop hides the main group.
  auto& store = shop.root.Add<StoreMenu>();
  store.StoreMenuParent = shop.root;
  store.mainMenuParent = main;
  shop.close->Clicked.Add(&store, [&store] { store.OnButtonClick("Back"); });
  const Grid rows = Column(4, {370, 84}, 10, Anchor::kTop, {0, 4});
  // Each is both the button's object name and the word that `OnButtonClick` receives, so it has to
  // match what `StoreMenu` expects. The arrays below point at the store's fields in the same
  // order, which lets one loop fill all four powers.
  const char* kButtons[] = {"BuyMagnet", "BuyMultiplier", "BuyFlyPower", "BuyJumpPower"};
  std::array<std::vector<Ref<Object>>*, 4> marks{&store.MagnetIndicators, &store.multiplierIndicators,
                                                 &store.flyIndicators, &store.jumpIndicators};
  std::array<Ref<Text>*, 4> costs{&store.magnetCostText, &store.multiplierCostText, &store.flyCostText,
                                  &store.jumpCostText};
  std::array<Ref<Text>*, 4> full{&store.MagnetFull, &store.MultiplayerFull, &store.flyFullText,
                                 &store.jumpFullText};
  for (int i = 0; i < 4; ++i) {
    Object& row = AddPowerRow(shop.body, i, rows);
    *marks[i] = AddMarks(row, kPowerRows[i].color);
    // The coin is set beside the text it is made with: a price has four digits.
    Button& buy = AddTextButton(row, kButtons[i], "0000", Inside(Anchor::kRight, {10, 0}, {146, 52}),
                                {.color = kGold, .icon = "paid", .silent = true});
    // The name is copied into the handler as a string, while the store is held by reference and so
    // has to outlive the button.
    buy.Clicked.Add(&store, [&store, name = std::string(kButtons[i])] { store.OnButtonClick(name); });
    *costs[i] = buy.object().FindChild("Face/Label")->Get<Text>();
    *full[i] = AddLabel(row, "Full", "", Inside(Anchor::kBottomRight, {134, 6}, {60, 22}), 16);
  }
  // The map's purse hides with the map, and a price means little without it.
  Object& purse = AddWell(shop.body, "Purse", Inside(Anchor::kBottom, {0, 2}, {150, 44}), 22).object();
  AddDecoration(purse, "Coin", Inside(Anchor::kLeft, {12, 0}, {28, 28}), kGold, 14);
  // Needs the `TotalCoins` that `AddMapScreens` puts on the canvas before it calls this function;
  // the result of `Get` is not checked. Both purses are in one list, so they belong to one
  // counter.
  canvas.Get<TotalCoins>()->TotalCoinstext.emplace_back(
      AddLabel(purse, "Count", "0", Inside(Anchor::kRight, {12, 0}, {96, 36}), 24));
  shop.root.SetActive(false);

  const Dialog poor = AddDialog(canvas, "ShopNotEnough", "Not enough coins", {380, 240});
  AddLabel(poor.body, "Text", "Run, collect coins, and come back!", Stretched(10), 20);
  // `poor` and `shop` are locals that end with this function, so the handler keeps its own `Ref`
  // to each root. Closing the notice brings the shop back.
  poor.close->Clicked.Add(&store, [root = Ref(poor.root), shop_root = Ref(shop.root)] {
    root->SetActive(false);
    shop_root->SetActive(true);
  });
  store.unSufficentCoinsParent = poor.root;
  poor.root.SetActive(false);
}

void AddUpgrades(Object& canvas, SelectScene& map) {
  const Dialog card = AddDialog(canvas, "Upgrades", "Your runner", {420, 560}, {.silent_close = true});
  card.close->Clicked.Add(&map, &SelectScene::HideSelectPlayer);
  auto& upgrades = card.root.Add<PlayerAttributes>();
  upgrades.PlayerTag = 0;
  // The clamp keeps a bad stored number from reaching the name lookup: -1 becomes 0, and anything
  // too large becomes the last animal. It is read once, while the map is built, so the portrait
  // doesn't follow a later change by itself.
  const int animal =
      std::clamp(Settings::GetInt("PlayerIndex"), 0, static_cast<int>(app::kAnimalNames.size()) - 1);
  AddPicture(card.body, "Portrait",
             fmt::format("Portraits/{}", app::NameOf(static_cast<app::PlayerType>(animal))),
             At(Anchor::kTop, {0, -82}, {150, 150}));
  const Grid rows = Column(4, {370, 76}, 8, Anchor::kBottom, {0, 2});
  // The words that `BuyButtonClicked` and `FreeVideoClicked` receive. They differ from the names
  // in `kPowerRows` and from the shop's, so don't swap one set for another. The arrays below are
  // in the same order.
  const char* kPowers[] = {"Magnet", "Multi", "Fly", "Jump"};
  std::array<std::vector<Ref<Object>>*, 4> marks{&upgrades.magnetFill, &upgrades.multiplierFill,
                                                 &upgrades.flyFill, &upgrades.JumpFill};
  std::array<Ref<Object>*, 4> buys{&upgrades.magnetBuy, &upgrades.multiplierBuy, &upgrades.flyBuy,
                                   &upgrades.JumpBuy};
  std::array<Ref<Object>*, 4> frees{&upgrades.magnetFree, &upgrades.multiplierFree, &upgrades.flyFree,
                                    &upgrades.JumpFree};
  for (int i = 0; i < 4; ++i) {
    Object& row = AddPowerRow(card.body, i, rows);
    *marks[i] = AddMarks(row, kPowerRows[i].color);
    // Made anew for each row and copied into both handlers, as the local is gone when a button is
    // pressed.
    const std::string power = kPowers[i];
    Button& buy = AddTextButton(row, "Buy", "Level up", Inside(Anchor::kRight, {10, 0}, {130, 50}),
                                {.color = kGold, .icon = "upgrade", .silent = true});
    buy.Clicked.Add(&upgrades, [&upgrades, power] { upgrades.BuyButtonClicked(power); });
    *buys[i] = buy.object();
    // Takes the very same place as the buy button. Both objects go to `PlayerAttributes`, and
    // neither is hidden here.
    Button& free = AddTextButton(row, "Free", "Free", Inside(Anchor::kRight, {10, 0}, {130, 50}),
                                 {.color = kGreen, .icon = "smart_display", .silent = true});
    free.Clicked.Add(&upgrades, [&upgrades, power] { upgrades.FreeVideoClicked(power); });
    *frees[i] = free.object();
  }
  const Dialog poor = AddDialog(canvas, "UpgradeNotEnough", "Not enough coins", {380, 240});
  AddLabel(poor.body, "Text", "Each level costs 1000 coins more.", Stretched(10), 20);
  // Hides only the notice; unlike the shop's notice, it doesn't switch its parent dialog back on.
  poor.close->Clicked.Add(&upgrades, [root = Ref(poor.root)] { root->SetActive(false); });
  upgrades.UnSufficentCoins = poor.root;
  poor.root.SetActive(false);
  map.selectPlayer = card.root;
  card.root.SetActive(false);
}

void AddMissions(Object& canvas, Object& main, Object& keeper) {
  const Dialog board =
      AddDialog(canvas, "Missions", "Missions", {420, 356}, {.color = kGreen, .silent_close = true});
  // `keeper` is the canvas, which stays on when the board is hidden. On the board's root, the
  // component would be switched off with it.
  auto& missions = keeper.Add<Missions>();  // counts even while the board is closed
  missions.MissionParent = board.root;
  missions.mainMenuParent = main;
  board.close->Clicked.Add(&missions, [&missions] { missions.OnButtonClick("Close"); });
  const Grid rows = Column(3, {370, 82}, 12, Anchor::kTop, {0, 10});
  for (int i = 0; i < 3; ++i) {
    Image& row = AddWell(board.body, fmt::format("Task{}", i + 1), rows[i]);
    // The texts start empty, and `missions` keeps the label and the tick of each task under the
    // same index. The arrays and this loop go together, so a fourth task needs room in both and in
    // the column.
    missions.tasks[i] =
        AddLabel(row.object(), "Text", "", Inside(Anchor::kLeft, {16, 0}, {280, 70}), 19, Anchor::kLeft);
    Icon& tick = AddIcon(row.object(), "check_circle", Inside(Anchor::kRight, {16, 0}, {40, 40}), kGreen);
    missions.ticks[i] = tick.object();
  }
  board.root.SetActive(false);
}

void AddSettings(Object& canvas, Object& keeper) {
  const Dialog panel =
      AddDialog(canvas, "Settings", "Settings", {360, 260}, {.color = kSky, .silent_close = true});
  // On the canvas, not on the panel, because the bottom bar finds it there with `canvas.Get` to
  // open the panel.
  auto& settings = keeper.Add<SettingManager>();
  settings.SettingPanel = panel.root;
  panel.close->Clicked.Add(&settings, &SettingManager::CloseSettingPanel);
  const Grid row = Row(2, {110, 110}, 40);
  Button& sound = AddIconButton(panel.body, "Sound", "volume_up", row[0],
                                {.color = kOrange, .caption = "Sounds", .silent = true});
  sound.Clicked.Add(&settings, &SettingManager::SoundButton);
  // The manager gets the icon inside the button, not the button. The path `Face/Icon` has to match
  // the children that `AddIconButton` makes, as neither lookup is checked.
  settings.SoundBtn = sound.object().FindChild("Face/Icon")->Get<Icon>();
  Button& music = AddIconButton(panel.body, "Music", "music_note", row[1],
                                {.color = kGreen, .caption = "Music", .silent = true});
  music.Clicked.Add(&settings, &SettingManager::MusicButton);
  settings.MusicBtn = music.object().FindChild("Face/Icon")->Get<Icon>();
  panel.root.SetActive(false);
}

// Two dialogs for one gift: the offer, whose button calls `ShowAds`, and the notice of the reward.
// The 50 in both texts is only wording; the sum that is paid isn't set here, so change them
// together.
void AddGift(Object& canvas, SelectScene& map) {
  const Dialog offer =
      AddDialog(canvas, "GiftPanel", "A gift for you", {380, 280}, {.color = kRed, .silent_close = true});
  offer.close->Clicked.Add(&map, &SelectScene::HideAdsPanel);
  AddLabel(offer.body, "Text", "Watch a short video for 50 coins.", At(Anchor::kTop, {0, -30}, {320, 60}),
           20);
  AddIcon(offer.body, "paid", Centered({56, 56}, {0, 8}), kGold);
  AddTextButton(offer.body, "Watch", "Watch", Inside(Anchor::kBottom, {0, 8}, {200, 58}),
                {.color = kGreen, .icon = "smart_display"})
      .Clicked.Add(&map, &SelectScene::ShowAds);
  map.AdsPanel = offer.root;
  offer.root.SetActive(false);

  const Dialog paid =
      AddDialog(canvas, "GiftPaid", "+50 coins!", {340, 220}, {.color = kGold, .silent_close = true});
  paid.close->Clicked.Add(&map, &SelectScene::CloseRewardCoinsPanel);
  AddIcon(paid.body, "paid", Centered({72, 72}), kGold);
  map.RewardCoinsMenu = paid.root;
  paid.root.SetActive(false);
}

void AddFamily(Object& canvas, Object& keeper) {
  const Dialog panel = AddDialog(canvas, "Family", "More friends", {420, 420}, {.color = kSky});
  auto& family = keeper.Add<MorePanelController>();
  family.MorePanel = panel.root;
  panel.close->Clicked.Add(&family, &MorePanelController::closeMorePanel);
  // The order counts: a tile sends its place, starting from 1, as text, so the cat sends "1" and
  // the tiger "8". Each name also picks the portrait. Insert a friend in the middle and all later
  // numbers shift.
  const char* kFriends[] = {"Cat", "Dog", "Rabbit", "Bear", "Chicken", "Owl", "Pig", "Tiger"};
  // Four tiles of 86 with gaps of 8 are 368 wide, which fits the dialog's 420. Two rows hold
  // exactly the eight friends.
  const Grid grid{.columns = 4, .rows = 2, .cell = {86, 120}, .gap = {8, 12}};
  for (int i = 0; i < 8; ++i) {
    Object& tile = AddPanel(panel.body, kFriends[i], grid[i], kSand);
    AddPicture(tile, "Portrait", fmt::format("Portraits/{}", kFriends[i]),
               Inside(Anchor::kTop, {0, 6}, {74, 74}));
    AddLabel(tile, "Name", kFriends[i], Inside(Anchor::kBottom, {0, 6}, {80, 26}), 16);
    MakeButton(tile).Clicked.Add(&family,
                                 [&family, i] { family.clickPanelContent(fmt::format("{}", i + 1)); });
  }
  panel.root.SetActive(false);
}

void AddChapterControls(Object& main, SelectScene& map) {
  map.LeftBtn =
      AddIconButton(main, "Previous", "chevron_left", At(Anchor::kLeft, {44, 40}, 60), {.silent = true})
          .object();
  // The line above kept only the button's object, so the button is found again by its name. Rename
  // one and the other has to follow.
  main.FindChild("Previous")->Get<Button>()->Clicked.Add(&map, &SelectScene::PreviousScene);
  map.RightBtn =
      AddIconButton(main, "Next", "chevron_right", At(Anchor::kRight, {-44, 40}, 60), {.silent = true})
          .object();
  main.FindChild("Next")->Get<Button>()->Clicked.Add(&map, &SelectScene::NextScene);

  Button& play =
      AddTextButton(main, "Play", "Run!", Inside(Anchor::kBottom, {0, kBannerHeight + 120}, {220, 72}),
                    {.color = kOrange, .icon = "play_arrow"});
  play.Clicked.Add(&map, &SelectScene::GetChapterNumberTouch);
  // Listed for hiding because the lock panel covers the same place: the button spans 120 to 192
  // above the banner, the panel 104 to 208.
  map.HideObj.emplace_back(play.object());

  Object& lock = AddPanel(main, "Locked", Inside(Anchor::kBottom, {0, kBannerHeight + 104}, {340, 104}));
  map.LockPanel = lock;
  // Chapter 1 has no lock, so the notes start at 2 and `LockInfo` entry 0 belongs to chapter 2.
  // The price comes from `SelectScene`, so the label follows it.
  for (int chapter = 2; chapter <= 3; ++chapter) {
    Object& note = AddGroup(lock, fmt::format("Chapter{}Lock", chapter));
    AddIcon(note, "lock", Inside(Anchor::kLeft, {18, 0}, {44, 44}), kSoftInk);
    AddLabel(note, "Name", kChapterNames[chapter - 1], Inside(Anchor::kLeft, {70, 0}, {110, 28}), 20,
             Anchor::kLeft);
    AddTextButton(note, "Unlock", fmt::format("{}", SelectScene::ChapterPrice(chapter)),
                  Inside(Anchor::kRight, {14, 0}, {150, 58}), {.color = kGold, .icon = "lock_open"})
        .Clicked.Add(&map, [&map, chapter] { map.UnlockChapter(chapter); });
    note.SetActive(false);
    map.LockInfo.emplace_back(note);
  }
  lock.SetActive(false);
}

// Runs before the dialogs exist, so the handlers look them up on the canvas when pressed. "Shop"
// and "Missions" have to match the names given to `AddDialog`. Those two also hide the main group
// here; the other entries leave the rest to the method they call.
void AddBottomBar(Object& main, SelectScene& map, Object& canvas) {
  struct Entry {
    const char *name, *icon;
    Color color;
    std::function<void()> open;
    bool clicks = false;  // of itself, so the button stays silent
  };
  const std::vector<Entry> entries{
      {"Upgrades", "pets", kOrange, [&map] { map.ShowSelectPlayer(); }, true},
      {"Shop", "storefront", kGold,
       [&canvas, &main] {
         canvas.FindChild("Shop")->SetActive(true);
         main.SetActive(false);
       }},
      {"Missions", "assignment", kGreen,
       [&canvas, &main] {
         canvas.FindChild("Missions")->SetActive(true);
         main.SetActive(false);
       }},
      {"Settings", "settings", kSky, [&canvas] { canvas.Get<SettingManager>()->ShowSettingPanel(); }, true},
      {"Family", "groups", kSky, [&canvas] { canvas.Get<MorePanelController>()->OpenMorePanel(); }},
  };
  // Five buttons of 58 with gaps of 20 make a row 370 wide. A sixth would make it 448.
  const Grid row =
      Row(static_cast<int>(entries.size()), Vec2{58}, 20, Anchor::kBottom, {0, kBannerHeight + 26});
  for (int i = 0; const Entry& entry : entries) {
    AddIconButton(main, entry.name, entry.icon, row[i++],
                  {.color = entry.color, .caption = entry.name, .silent = entry.clicks})
        .Clicked.Add(&map, entry.open);
  }
  // Stands apart from the row and starts switched off. It joins the gift boxes in `GiftVideos`, so
  // the map can show or hide the button and the boxes through one list.
  Button& gift = AddIconButton(main, "Gift", "card_giftcard", At(Anchor::kTopRight, {-44, -130}, 60),
                               {.color = kRed, .caption = "Gift", .silent = true});
  gift.Clicked.Add(&map, &SelectScene::ShowAdsPanel);
  gift.object().SetActive(false);
  map.GiftVideos.emplace_back(gift.object());
}

}  // namespace

void AddMapScreens(SelectScene& map) {
  Object& canvas = AddCanvas("MapUI");
  Object& main = AddGroup(canvas, "Main");
  AddIconButton(main, "Back", "home", Inside(Anchor::kTopLeft, {14, 20}, {58, 58}), {.color = kOrange})
      .Clicked.Add(&map, &SelectScene::BackMainScene);
  Object& purse_box = AddPanel(main, "Purse", Inside(Anchor::kTopRight, {14, 24}, {150, 50}));
  AddDecoration(purse_box, "Coin", Inside(Anchor::kLeft, {10, 0}, {28, 28}), kGold, 14);
  // Has to be on the canvas before `AddShop` runs, which looks it up to add the shop's own coin
  // label.
  auto& purse = canvas.Add<TotalCoins>();
  purse.TotalCoinstext.emplace_back(
      AddLabel(purse_box, "Count", "0", Inside(Anchor::kRight, {12, 0}, {96, 36}), 24));

  AddChapterControls(main, map);
  AddBottomBar(main, map, canvas);
  AddShop(canvas, main);
  AddUpgrades(canvas, map);
  // The canvas is passed twice, as the parent of the dialog and as the keeper of the component.
  AddMissions(canvas, main, canvas);
  AddSettings(canvas, canvas);
  AddGift(canvas, map);
  AddFamily(canvas, canvas);

  const Dialog poor =
      AddDialog(canvas, "MapNotEnough", "Not enough coins", {380, 240}, {.silent_close = true});
  AddLabel(poor.body, "Text", "Collect more coins on the roads you have.", Stretched(10), 20);
  poor.close->Clicked.Add(&map, &SelectScene::CloseUnSufficentCoin);
  // For a chapter the player can't afford; the shop and the upgrades card have notices of their
  // own.
  map.unSufficentCoin = poor.root;
  poor.root.SetActive(false);
}

}  // namespace vornly::content
