#include "Platform/Ads/AutoClosePresenter.h"

#include <utility>

namespace ads {

namespace {

// Each hop waits one frame: work posted during a drain runs in the next one.
void CloseAfter(engine::MainThreadQueue& queue, int frames, AdPresenter::Done done, bool earned) {
  queue.Post([&queue, frames, done = std::move(done), earned]() mutable {
    if (frames > 1) {
      CloseAfter(queue, frames - 1, std::move(done), earned);
    } else {
      done(earned);
    }
  });
}

}  // namespace

void AutoClosePresenter::Present(const AdPresentation& presentation, Done done) {
  CloseAfter(mainLoop_, frames_, std::move(done), presentation.kind == AdKind::Rewarded);
}

}  // namespace ads
