#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Animation/Animator.h"
#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Content/Sprite.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/Objects/Routine.h"
#include "Platform/Engine/UI/Image.h"

namespace engine {
class FieldTable;
}  // namespace engine

namespace Scripts::Game::Scenes::InGame::Main {

// The large angry character of the finish: its entry and exit, its run of angry faces and a
// sound that its own animation may ask for.
class CtrlBigOjisan : public engine::Component {
  ENGINE_COMPONENT(CtrlBigOjisan)

 public:
  // The animation event that plays one of the layout's clips.
  static constexpr std::string_view SoundEvent = "soundPlay";

  static void Fields(engine::FieldTable& t);

  // Keeps the faces and their interval in seconds and shows the first face at once; with no
  // faces the picture stays as it is.
  void Init(std::vector<std::shared_ptr<engine::Sprite>> sprites_, float spaan);
  void In();
  void Off();
  // A new face routine for the caller to start and stop: the first face stays two intervals,
  // then each next one, round and round, one interval each (once per frame at interval 0).
  engine::Routine ChangeFace();
  void SetActive(bool flag);
  void SetImage(std::shared_ptr<engine::Sprite> sprite);

 protected:
  void Start() override;

 private:
  static engine::Routine changeFace(engine::Ref<CtrlBigOjisan> self);
  // One of the layout's clips at random, as a one-shot on the character's own source.
  void soundPlay();

  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::AudioSource> _audioSource;
  engine::Ref<engine::Image> image;
  std::vector<std::shared_ptr<engine::AudioClip>> _audioClipList;
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  float span = 0.15f;
};

}  // namespace Scripts::Game::Scenes::InGame::Main
