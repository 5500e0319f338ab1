#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Animation/AnimationClip.h"
#include "Platform/Engine/Objects/Ref.h"

namespace engine {

class Animator;

// A small animation graph: clip nodes, each playing its clip from time 0, and named outputs,
// each bound to an animator whose object (and the objects below it) shows the pose of the
// output's source node. A played graph advances by the frame time in the frame loop, before
// the routines resume, so a routine that waits on it sees its own frame's time. While an
// output's animator is hidden or disabled its source stands still.
// A graph is done once every output's source has played its clip's length: an output without
// a source or with a node without a clip counts as done, a looping clip never ends.
// The graph is owned by whoever creates it; destroying it (or Destroy) stops it at once and
// leaves the poses as they were. Node and output handles are plain values: a handle of a
// destroyed node or graph reads as not valid.
class AnimationGraph {
 public:
  struct ClipNode {
    uint32_t id = 0;  // 0: none
    bool operator==(const ClipNode&) const = default;
  };
  struct Output {
    uint32_t id = 0;  // 0: none
    bool operator==(const Output&) const = default;
  };

  explicit AnimationGraph(std::string name);
  ~AnimationGraph();
  AnimationGraph(const AnimationGraph&) = delete;
  AnimationGraph& operator=(const AnimationGraph&) = delete;

  const std::string& Name() const;
  bool IsValid() const { return state_ != nullptr; }
  void Destroy();

  Output CreateOutput(std::string name, Animator* target);
  const std::string* OutputName(Output output) const;
  ClipNode CreateClipNode(std::shared_ptr<AnimationClip> clip);
  bool IsValid(ClipNode node) const;
  // An output fed by the node is left without a source.
  void DestroyNode(ClipNode node);
  void SetSource(Output output, ClipNode node);
  ClipNode Source(Output output) const;
  // Seconds the node has played; 0 for a node that is not valid.
  double Time(ClipNode node) const;

  void Play();
  void Stop();
  bool IsPlaying() const;
  bool IsDone() const;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

// The played graphs, advanced by the frame loop in the order they were first played.
class AnimationGraphSystem {
 public:
  void Add(const std::shared_ptr<AnimationGraph::State>& graph);
  void Advance(float deltaTime);
  size_t PlayingCount() const;

 private:
  std::vector<std::weak_ptr<AnimationGraph::State>> graphs_;
};

}  // namespace engine
