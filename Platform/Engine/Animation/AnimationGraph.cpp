/*
 * Keeps clip nodes and outputs in a shared state block and moves the nodes' times forward once the
 * graph is played. The graph object owns the state, while the system's list holds weak pointers,
 * so dropping the state is enough to end playback. Handles are ids looked up at each use, and a
 * lookup that fails gives a neutral result instead of an error. Playing and being done are
 * separate: a graph whose clips have ended still counts as playing until it is stopped.
 */
#include "Platform/Engine/Animation/AnimationGraph.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Animation/Animator.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Objects/Object.h"

namespace engine {

namespace {
// Frame times summed in floating point fall a hair short of a clip's exact length.
constexpr double kEndTolerance = 1e-5;
}  // namespace

struct AnimationGraph::State {
  struct Node {
    uint32_t id;
    std::shared_ptr<AnimationClip> clip;
    double time = 0;
  };
  struct Out {
    uint32_t id;
    std::string name;
    Ref<Animator> target;
    uint32_t source = 0;
  };

  std::string name;
  std::vector<Node> nodes;
  std::vector<Out> outputs;
  // Nodes and outputs draw from one counter that starts at 1, so 0 can mean none and a destroyed
  // node's id is not handed out again.
  uint32_t nextId = 1;
  bool playing = false;
  bool queued = false;

  // The pointer goes into the vector, so it must not be kept across a call that creates or
  // destroys nodes.
  Node* FindNode(uint32_t id) {
    auto it = std::find_if(nodes.begin(), nodes.end(), [id](const Node& n) { return n.id == id; });
    return it == nodes.end() ? nullptr : &*it;
  }
  Out* FindOutput(uint32_t id) {
    auto it = std::find_if(outputs.begin(), outputs.end(), [id](const Out& o) { return o.id == id; });
    return it == outputs.end() ? nullptr : &*it;
  }
  // A clip of length zero counts as ended even when it loops; otherwise Done would wait on it for
  // good.
  static bool Ended(const Node& n) {
    return !n.clip || n.clip->Length() <= 0 || (!n.clip->Loop() && n.time >= n.clip->Length() - kEndTolerance);
  }
  // Goes by outputs, so a node that feeds none is ignored and a graph without outputs is done from
  // the start.
  bool Done() {
    for (const Out& o : outputs) {
      const Node* n = FindNode(o.source);
      if (n && !Ended(*n)) return false;
    }
    return true;
  }
  void Advance(float deltaTime) {
    for (Out& o : outputs) {
      Node* n = FindNode(o.source);
      Animator* target = o.target.Get();
      if (!n || !n->clip || !target || !target->IsActiveAndEnabled()) continue;
      const double length = n->clip->Length();
      // The end pose was sampled in the frame that reached it; after that the clip no longer
      // writes to the object, which leaves others free to change it.
      if (Ended(*n) && !n->clip->Loop()) continue;
      n->time += std::max(0.0f, deltaTime);
      // Snapping makes the last sample the exact end pose: at length 1, a time of 0.999995 becomes
      // 1.
      if (!n->clip->Loop() && n->time >= length - kEndTolerance) n->time = length;
      // The node keeps its total time and just the sampled time wraps: 5 seconds into a 2-second
      // loop shows second 1. The length check keeps fmod from dividing by zero.
      const double shown = n->clip->Loop() && length > 0 ? std::fmod(n->time, length) : n->time;
      n->clip->Sample(target->Owner(), static_cast<float>(shown));
    }
  }
};

AnimationGraph::AnimationGraph(std::string name) : state_(std::make_shared<State>()) {
  state_->name = std::move(name);
}

AnimationGraph::~AnimationGraph() = default;

const std::string& AnimationGraph::Name() const {
  static const std::string kNone;
  return state_ ? state_->name : kNone;
}

void AnimationGraph::Destroy() { state_.reset(); }

AnimationGraph::Output AnimationGraph::CreateOutput(std::string name, Animator* target) {
  if (!state_) return {};
  const uint32_t id = state_->nextId++;
  state_->outputs.push_back({id, std::move(name), Ref<Animator>(target), 0});
  return {id};
}

const std::string* AnimationGraph::OutputName(Output output) const {
  State::Out* o = state_ ? state_->FindOutput(output.id) : nullptr;
  return o ? &o->name : nullptr;
}

AnimationGraph::ClipNode AnimationGraph::CreateClipNode(std::shared_ptr<AnimationClip> clip) {
  if (!state_) return {};
  const uint32_t id = state_->nextId++;
  state_->nodes.push_back({id, std::move(clip), 0});
  return {id};
}

bool AnimationGraph::IsValid(ClipNode node) const { return state_ && node.id != 0 && state_->FindNode(node.id); }

void AnimationGraph::DestroyNode(ClipNode node) {
  if (!state_ || node.id == 0) return;
  std::erase_if(state_->nodes, [&](const State::Node& n) { return n.id == node.id; });
  // Clears the link as well, so Source does not return a handle to a node that is gone.
  for (State::Out& o : state_->outputs) {
    if (o.source == node.id) o.source = 0;
  }
}

void AnimationGraph::SetSource(Output output, ClipNode node) {
  State::Out* o = state_ ? state_->FindOutput(output.id) : nullptr;
  if (o) o->source = IsValid(node) ? node.id : 0;
}

AnimationGraph::ClipNode AnimationGraph::Source(Output output) const {
  State::Out* o = state_ ? state_->FindOutput(output.id) : nullptr;
  return o ? ClipNode{o->source} : ClipNode{};
}

double AnimationGraph::Time(ClipNode node) const {
  State::Node* n = state_ ? state_->FindNode(node.id) : nullptr;
  return n ? n->time : 0.0;
}

void AnimationGraph::Play() {
  if (!state_) return;
  state_->playing = true;
  // `queued` stays set after Stop, so playing again adds no second list entry, which would advance
  // the graph twice a frame. Node times are not rewound: Play after Stop goes on where it stood.
  if (!state_->queued) {
    state_->queued = true;
    Engine::Current().Graphs().Add(state_);
  }
}

void AnimationGraph::Stop() {
  if (state_) state_->playing = false;
}

bool AnimationGraph::IsPlaying() const { return state_ && state_->playing; }

bool AnimationGraph::IsDone() const { return !state_ || state_->Done(); }

void AnimationGraphSystem::Add(const std::shared_ptr<AnimationGraph::State>& graph) { graphs_.push_back(graph); }

void AnimationGraphSystem::Advance(float deltaTime) {
  std::erase_if(graphs_, [](const std::weak_ptr<AnimationGraph::State>& g) { return g.expired(); });
  // A copy: a sampled pose may not add graphs, but the list stays safe if it does.
  const auto graphs = graphs_;
  for (const auto& weak : graphs) {
    // The locked pointer keeps the state alive through its own Advance, even if the graph is
    // destroyed meanwhile.
    if (auto g = weak.lock(); g && g->playing) g->Advance(deltaTime);
  }
}

size_t AnimationGraphSystem::PlayingCount() const {
  return static_cast<size_t>(std::count_if(graphs_.begin(), graphs_.end(), [](const auto& weak) {
    auto g = weak.lock();
    return g && g->playing;
  }));
}

}  // namespace engine
