/*
 * Plays one clip at a time on an animation graph and calls back when it is over. Get makes the
 * component with its graph and output, Play swaps the clip node and starts waitDone, and waitDone
 * checks the graph each frame.
 */
#include "Application/Scripts/System/Utility/AnimatorHelperPlayable.h"

#include "Platform/Engine/Animation/AnimationClip.h"
#include "Platform/Engine/Content/ContentStore.h"
#include "Platform/Engine/Engine.h"

AnimatorHelperPlayable* AnimatorHelperPlayable::Get(engine::Animator* animator_) {
  return animator_ ? Get(&animator_->Owner()) : nullptr;
}

AnimatorHelperPlayable* AnimatorHelperPlayable::Get(engine::Object* obj_) {
  if (!obj_) return nullptr;
  auto* player = obj_->GetComponent<AnimatorHelperPlayable>();
  if (!player) {
    player = obj_->AddComponent<AnimatorHelperPlayable>();
    player->m_graph = std::make_unique<engine::AnimationGraph>(obj_->Path());
    player->m_output = player->m_graph->CreateOutput("output", obj_->GetComponent<engine::Animator>());
  }
  player->m_anim = obj_->GetComponent<engine::Animator>();
  return player;
}

void AnimatorHelperPlayable::Play(std::string clipName_, std::function<void()> result_) {
  // Completes at once so that a caller waiting for result_ is not left hanging. A component added
  // without Get has no graph and ends here too.
  if (!m_anim || !m_graph || !m_graph->IsValid()) {
    if (result_) result_();
    return;
  }
  // Destroying the old node makes its handle invalid, which ends the earlier waitDone.
  if (m_graph->IsValid(m_playClip)) m_graph->DestroyNode(m_playClip);
  m_playClip = m_graph->CreateClipNode(GetEngine().Content().Load<engine::AnimationClip>(std::string(ClipFolder) + clipName_));
  m_graph->SetSource(m_output, m_playClip);
  m_graph->Play();
  // The routine takes its own copy of the handle; reading m_playClip instead would make it follow
  // the later clip.
  engine::RoutineRef started = StartRoutine(waitDone(m_playClip, result_));
  // A hidden player cannot run a routine; its caller still gets its completion.
  if (started.IsDone() && !Owner().ActiveInHierarchy() && result_) result_();
}

engine::Routine AnimatorHelperPlayable::waitDone(engine::AnimationGraph::ClipNode clip_, std::function<void()> result_) {
  // Ends when the graph is done, or when a later play has taken this clip's place.
  while (m_graph && m_graph->IsValid(clip_) && !m_graph->IsDone()) co_await engine::NextFrame{};
  if (result_) result_();
}

void AnimatorHelperPlayable::OnDestroy() {
  if (m_graph && m_graph->IsValid()) m_graph->Destroy();
}
