#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Engine/Animation/AnimationGraph.h"
#include "Platform/Engine/Animation/Animator.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/Objects/Ref.h"

// Plays an animation clip loaded by path through an animation graph of its own, whose output
// "output" is bound to the object's animator, and reports when the graph is done.
class AnimatorHelperPlayable : public engine::Component {
  ENGINE_COMPONENT(AnimatorHelperPlayable)

 public:
  // The content folder of animation clips, the same as the game's resource manager loads from.
  static constexpr std::string_view ClipFolder = "Animator/";

  // The player on the object (the animator's object), made with its graph and output when
  // there is none; each call takes the object's animator afresh.
  static AnimatorHelperPlayable* Get(engine::Animator* animator_);
  static AnimatorHelperPlayable* Get(engine::Object* obj_);

  // Plays the clip "Animator/" + clipName_; result_ runs once, on the frame the clip has played
  // its length (at once without an animator or for a missing clip). A later play replaces the
  // clip; the replaced play's result_ runs at its next check.
  void Play(std::string clipName_, std::function<void()> result_);

  const engine::AnimationGraph* Graph() const { return m_graph.get(); }

 protected:
  void OnDestroy() override;

 private:
  engine::Routine waitDone(engine::AnimationGraph::ClipNode clip_, std::function<void()> result_);

  engine::Ref<engine::Animator> m_anim;
  std::unique_ptr<engine::AnimationGraph> m_graph;
  engine::AnimationGraph::Output m_output;
  engine::AnimationGraph::ClipNode m_playClip;
};
