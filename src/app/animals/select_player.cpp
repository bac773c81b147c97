/*
 * Holds two ways to change the pet on show. SelectPlayer activates one of several animals in the
 * scene, then points the cameras, the sky and the interface at it. SetPlayer instead fits a new
 * model with the parts a pet needs and copies settings from the old one. Its steps depend on
 * order: Complete must fill the component fields before CopyFrom writes through them.
 */
#include "app/animals/select_player.h"

#include "app/animals/stored_animal.h"
#include "engine/host/settings.h"
#include "services/sky/sky.h"

namespace vornly::app {
namespace {

// How the talking camera frames an animal: its offset from the pet, and the height it aims at.
struct Framing {
  std::string_view name;
  Vec3 follow;
  float aim;
};

// The small ones are seen from nearer and lower; the first name that an animal's holds counts.
constexpr Framing kFramings[] = {{"Frog", {0, 0.8f, 3}, 0.75f},
                                 {"Lemur", {0, 1.25f, 4.2f}, 1.3f},
                                 {"Owl", {0, 1, 4}, 1},
                                 {"Monkey", {0, 1, 4.5f}, 1.2f},
                                 {"Moose", {0, 1.6f, 4.5f}, 1.3f}};
constexpr Framing kUsual{"", {0, 2, 4.5f}, 1.75f};

// The match is case-sensitive and may fall anywhere in the name, and table order settles ties: a
// name holding both "Owl" and "Frog" is framed as a frog.
const Framing& FramingOf(std::string_view name) {
  for (const Framing& framing : kFramings) {
    if (name.find(framing.name) != std::string_view::npos) return framing;
  }
  return kUsual;
}

}  // namespace

void SelectPlayer::OnStart() { InitPlayer(StoredAnimal("CurrentPlayer", Players.size())); }

// An index out of range or an empty slot changes nothing, so the current animal stays. The others
// are switched off before the chosen one is switched on, so two are not active together.
void SelectPlayer::InitPlayer(int id) {
  if (id < 0 || id >= static_cast<int>(Players.size()) || !Players[id]) return;
  for (int i = 0; i < static_cast<int>(Players.size()); ++i) {
    if (i != id && Players[i] && Players[i]->active_self()) Players[i]->SetActive(false);
  }
  Players[id]->SetActive(true);
  ReferencePlayer(*Players[id]);
}

void SelectPlayer::ChangePlayer(int Id) {
  Settings::SetInt("CurrentPlayer", Id);
  InitPlayer(Id);
  HideSelect();
}

// Everything here follows the object that holds the walker, which may be a child of the animal. An
// animal without a walker leaves the cameras, sky and interface as they were.
void SelectPlayer::ReferencePlayer(Object& animal) {
  auto* walker = animal.GetInChildren<CharacterMoveController>(Search::All);
  if (!walker) return;
  Object& pet = walker->object();
  // Matters to the walking camera only, and covers just these two: an owl has its own talking
  // frame but walks with the usual one.
  const bool small =
      animal.name.find("Frog") != std::string::npos || animal.name.find("Lemur") != std::string::npos;
  if (Camera1) {
    const Framing& framing = FramingOf(animal.name);
    Camera1->Track(&pet);
    Camera1->follow_offset = framing.follow;
    Camera1->aim_offset = {0, framing.aim, 0};
  }
  if (Camera2) {
    Camera2->Track(&pet);
    // The z offset is negative where the talking camera's is positive, which puts this camera on
    // the pet's other side.
    Camera2->follow_offset = small ? Vec3{0, 1.5f, -4} : Vec3{0, 2.5f, -6};
    Camera2->aim_offset = {0, small ? 0.45f : 1.5f, 0};
  }
  if (Sky::Instance) Sky::Instance->player = pet;
  if (UISet) {
    UISet->PlayerMove = walker;
    UISet->PlayerControl = pet.GetInChildren<PlayerAniController>(Search::All);
    UISet->PlayerColliders = pet.GetAllInChildren<Collider>(Search::All);
  }
}

void SelectPlayer::ShowSelect() {
  if (SelectPanel) SelectPanel->SetActive(true);
}

void SelectPlayer::HideSelect() {
  if (SelectPanel) SelectPanel->SetActive(false);
}

void SetPlayer::OnFrame() {
  if (!IsSet || !OldPlayer || !NewPlayer) return;
  // Has to precede CopyFrom, which uses AniControl, SoundControl and RepeatSet without testing
  // them.
  Complete(*NewPlayer);
  CopyFrom(*OldPlayer);
  for (const Ref<Object>& holder : {CameraOne, CameraTwo}) {
    if (auto* camera = holder ? holder->Get<VirtualCamera>() : nullptr) camera->Track(NewPlayer.get());
  }
  if (Sky::Instance) Sky::Instance->player = NewPlayer;
}

// Each part is looked for on the pet and added only if absent, and a field already filled is left
// alone, so repeating the call adds nothing twice.
void SetPlayer::Complete(Object& pet) {
  // Settled before the loop's voice is added below, so that listening and speaking get separate
  // sources.
  if (!AudioSet) AudioSet = pet.Get<AudioSource>() ? pet.Get<AudioSource>() : &pet.Add<AudioSource>();
  AudioSet->play_on_enable = false;
  if (!RepeatSet) RepeatSet = pet.Get<RepeatStateMachine>();
  if (!RepeatSet) {
    // A loop without a voice would fail at its first answer: it speaks through a source like the old one's.
    auto& voice = pet.Add<AudioSource>();
    // Only the group is taken from the old voice; without an old loop the new source keeps its
    // default.
    if (const auto* old_loop = OldPlayer->Get<RepeatStateMachine>(); old_loop && old_loop->AudioSoucePlay)
      voice.group = old_loop->AudioSoucePlay->group;
    // The loop receives both of its sources in the set-up callback passed to Add.
    RepeatSet = pet.Add<RepeatStateMachine>([&](RepeatStateMachine& loop) {
      loop.AudioSouceListen = AudioSet;
      loop.AudioSoucePlay = voice;
    });
  }
  if (!AniControl) AniControl = pet.GetOrAdd<PlayerAniController>();
  if (!SoundControl) SoundControl = pet.GetOrAdd<PlayerSoundControl>();
  if (!MoveControl) {
    // Walking needs a body; one of a pet's size.
    if (!pet.Get<RigidBody>()) pet.Add<RigidBody>().FreezeRotation();
    if (!pet.Get<CapsuleCollider>())
      pet.Add<CapsuleCollider>().SetRadius(0.55f).SetHeight(2.2f).SetCenter({0, 1.1f, 0});
    // Looked up after the body and collider are in place. A walker added here starts disabled,
    // while one the pet already had keeps its state.
    MoveControl = pet.Get<CharacterMoveController>();
    if (!MoveControl)
      MoveControl =
          pet.Add<CharacterMoveController>([](CharacterMoveController& walk) { walk.SetEnabled(false); });
  }
}

void SetPlayer::CopyFrom(Object& old_pet) {
  if (const auto* old_touch = old_pet.Get<PlayerAniController>()) {
    AniControl->TouchActions = old_touch->TouchActions;
    AniControl->AudioSet = old_touch->AudioSet;
    AniControl->EffectOffset = old_touch->EffectOffset;
    AniControl->ClickHeadEffect = old_touch->ClickHeadEffect;
  }
  // Touch counting starts afresh for the new pet instead of carrying over from the old one.
  AniControl->ClickHeadNumber = 0;
  AniControl->BeforeTime = 0;
  // Linked to the new pet's own loop, not the old one's, so that touches and speech act on the
  // same animal.
  AniControl->repeatSet = RepeatSet;
  RepeatSet->AudioSouceListen = AudioSet;
  if (const auto* old_sounds = old_pet.Get<PlayerSoundControl>()) {
    SoundControl->ClickHeadAudio = old_sounds->ClickHeadAudio;
    SoundControl->HeadAudio = old_sounds->HeadAudio;
    SoundControl->HeadStarAudio = old_sounds->HeadStarAudio;
  }
  SoundControl->PlayerControl = AniControl;
}

}  // namespace vornly::app
