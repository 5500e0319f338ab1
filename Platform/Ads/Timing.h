#pragma once

namespace ads {

// Where an answer of the simulated service is handed to the caller.
enum class Delivery {
  CallerStack,   // inside the call that asked, before it returns
  MainLoop,      // at the start of a later frame, through the engine's main-thread queue
  WorkerThread,  // on the service's own thread, racing the main loop as a phone's would
};

// Where and when an answer arrives. Frames count main-loop frame starts: on the main loop at
// least one (the next frame); on the worker, 0 hands it over at once. No frames: never.
struct Timing {
  Delivery delivery = Delivery::MainLoop;
  int frames = 1;

  static Timing OnCallerStack() { return {Delivery::CallerStack, 0}; }
  static Timing OnMainLoop(int frames = 1) { return {Delivery::MainLoop, frames}; }
  static Timing OnWorker(int frames = 0) { return {Delivery::WorkerThread, frames}; }
  static Timing Never() { return {Delivery::MainLoop, -1}; }
  bool IsNever() const { return frames < 0; }
};

}  // namespace ads
