/*
 * Checks objects handed to the singleton registry from outside: how they are looked up, and that
 * they are destroyed with the engine while its main thread queue still exists. PostingService
 * makes that order visible by posting to the queue in its destructor.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Objects/SingletonRegistry.h"
#include "Tests/Support/TestEngine.h"

namespace {

// Stands for a service that hands its last answers to the main loop as it goes.
class PostingService {
 public:
  PostingService(engine::MainThreadQueue& queue, std::vector<std::string>& log) : queue_(queue), log_(log) {}
  ~PostingService() {
    queue_.Post([] {});
    log_.push_back("service gone");
  }
  int calls = 0;

 private:
  engine::MainThreadQueue& queue_;
  // Refers to a log declared outside the engine's scope, so the destructor can still write to it
  // while the engine is being torn down.
  std::vector<std::string>& log_;
};

TEST(SingletonRegistryTest, AProvidedObjectIsFoundAndGoesBeforeTheMainThreadQueue) {
  std::vector<std::string> log;
  {
    testing_support::TestEngine e;
    EXPECT_EQ(e->Singletons().Find<PostingService>(), nullptr) << "Find never makes one";
    auto& service = e->Singletons().Provide(std::make_shared<PostingService>(e->MainThread(), log));
    EXPECT_EQ(e->Singletons().Find<PostingService>(), &service);
    e->Singletons().Find<PostingService>()->calls++;
    EXPECT_EQ(service.calls, 1);
    // Under ASan a post into a queue that is already gone fails the test.
  }
  EXPECT_EQ(log, std::vector<std::string>{"service gone"});
}

TEST(SingletonRegistryTest, AWeakHolderOfAProvidedObjectSeesItGoWithTheEngine) {
  std::vector<std::string> log;
  std::weak_ptr<PostingService> weak;
  {
    testing_support::TestEngine e;
    EXPECT_EQ(e->Singletons().FindShared<PostingService>(), nullptr);
    auto& service = e->Singletons().Provide(std::make_shared<PostingService>(e->MainThread(), log));
    // Kept weak on purpose: a shared pointer held here would keep the service alive past the
    // engine and its queue.
    weak = e->Singletons().FindShared<PostingService>();
    EXPECT_EQ(weak.lock().get(), &service);
  }
  EXPECT_TRUE(weak.expired());
}

}  // namespace
