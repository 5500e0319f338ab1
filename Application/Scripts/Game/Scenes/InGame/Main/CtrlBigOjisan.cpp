/*
 * Shows the large figure of the finish: it plays the figure's animations, cycles through its face
 * pictures and plays a random clip when an animation sends the sound event. Init has to supply the
 * pictures and the interval before ChangeFace is started. The face loop then runs until its
 * routine is stopped or the component is gone.
 */
#include "Application/Scripts/Game/Scenes/InGame/Main/CtrlBigOjisan.h"

#include <string>

#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Fields/FieldTraits.h"
#include "Platform/Engine/Math/Random.h"

namespace Scripts::Game::Scenes::InGame::Main {

void CtrlBigOjisan::Start() {
  if (engine::Animator* animator = _animator.Get()) {
    engine::Ref<CtrlBigOjisan> self = this;
    animator->AddEventListener(*this, [self](const std::string& event) {
      if (CtrlBigOjisan* big = self.Get(); big && event == SoundEvent) big->soundPlay();
    });
  }
}

void CtrlBigOjisan::Init(std::vector<std::shared_ptr<engine::Sprite>> sprites_, float spaan) {
  sprites = std::move(sprites_);
  span = spaan;
  if (!sprites.empty()) SetImage(sprites.front());
}

void CtrlBigOjisan::SetActive(bool flag) { Owner().SetActive(flag); }

void CtrlBigOjisan::In() {
  if (engine::Animator* animator = _animator.Get()) animator->Play("In");
}

void CtrlBigOjisan::Off() {
  if (engine::Animator* animator = _animator.Get()) animator->Play("Off");
}

engine::Routine CtrlBigOjisan::ChangeFace() { return changeFace(this); }

// Works on a Ref instead of this, so that after each wait the routine can tell that the component
// is gone and end.
engine::Routine CtrlBigOjisan::changeFace(engine::Ref<CtrlBigOjisan> self) {
  size_t index = 0;
  for (;;) {
    const float interval = self ? self->span : 0.0f;
    // A wait of zero would still end in a later frame; waiting a frame says so plainly.
    if (interval > 0) {
      co_await engine::WaitSeconds{interval};
    } else {
      co_await engine::NextFrame{};
    }
    CtrlBigOjisan* big = self.Get();
    if (!big) co_return;
    // With 3 pictures the index runs 0, 1, 2, 0. Init already shows picture 0, so the first change
    // repeats it. With no pictures the next test fails and the face is left as it is.
    if (index >= big->sprites.size()) index = 0;
    if (index < big->sprites.size()) big->SetImage(big->sprites[index]);
    ++index;
  }
}

void CtrlBigOjisan::SetImage(std::shared_ptr<engine::Sprite> sprite) {
  if (engine::Image* face = image.Get()) face->SetSprite(std::move(sprite));
}

void CtrlBigOjisan::soundPlay() {
  engine::AudioSource* source = _audioSource.Get();
  if (!source || _audioClipList.empty()) return;
  const int n = static_cast<int>(_audioClipList.size());
  // Range leaves out its upper end, so the index stays below n.
  source->PlayOneShot(_audioClipList[static_cast<size_t>(GetEngine().GetDevice().Rand().Range(0, n))]);
}

void CtrlBigOjisan::Fields(engine::FieldTable& t) {
  t.Field("_animator", &CtrlBigOjisan::_animator)
      .Field("_audioSource", &CtrlBigOjisan::_audioSource)
      .Field("image", &CtrlBigOjisan::image)
      .Field("_audioClipList", &CtrlBigOjisan::_audioClipList)
      .Field("sprites", &CtrlBigOjisan::sprites)
      .Field("span", &CtrlBigOjisan::span);
}

}  // namespace Scripts::Game::Scenes::InGame::Main
