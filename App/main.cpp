// tallywick: the game in a window, or offscreen for tests and demonstrations.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

#include "App/AdPlaceholderPresenter.h"
#include "App/AppLinkOpener.h"
#include "App/AppOptions.h"
#include "App/ContentFolder.h"
#include "App/ScriptRunner.h"
#include "Application/Scripts/Game/GameComponents.h"
#include "Application/Scripts/Game/System/App/AppLocalizeManager.h"
#include "Platform/Ads/AdsService.h"
#include "Platform/Engine/Backend/Sdl/SdlBackend.h"
#include "Platform/Engine/Content/PngFile.h"
#include "Platform/Engine/Device/DataFolderLock.h"
#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/Device/PrivateFolder.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Objects/SingletonRegistry.h"

namespace {

// The language the game chose at start-up, for the stand-in ads to speak.
std::string_view GameLanguageTag() {
  const AppLocalizeManager* localize = AppLocalizeManager::Instance();
  const AppConst::Language language = localize ? localize->CurrentLanguage() : AppLocalizeManager::GetSystemLanguage();
  switch (language) {
    case AppConst::Language::Japanese: return "ja";
    case AppConst::Language::German: return "de";
    default: return "en";
  }
}

// An offscreen run with neither a script nor --frames stops after this many frames.
constexpr uint64_t kDefaultOffscreenFrames = 60;

// Whether a screenshot can be written into folder: made if missing, then a file made and
// removed in it, which also answers for root and for read-only file systems.
bool Writable(const std::filesystem::path& folder, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    error = folder.string() + ": " + ec.message();
    return false;
  }
  std::string probe = (folder / ".tallywick-XXXXXX").string();
  const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
  if (fd < 0) {
    error = folder.string() + ": " + std::strerror(errno);
    return false;
  }
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

// The window's icon, the one the install puts among the desktop's icons.
void ShowIcon(engine::SdlBackend& sdl, const std::filesystem::path& content) {
  engine::PngFile::Image icon;
  std::string error;
  if (!engine::PngFile::Read(content / "Icon" / "128.png", icon, error)) {
    engine::Log::Warning("no window icon: " + error);
    return;
  }
  sdl.SetIcon(icon);
}

}  // namespace

int main(int argc, char** argv) {
  // Past a file-size limit a write then fails with EFBIG and is reported like a full disk,
  // instead of the signal ending the game in the middle of a save.
  std::signal(SIGXFSZ, SIG_IGN);
  AppOptions options;
  std::string error;
  if (!AppOptions::Parse(argc, argv, options, error)) {
    std::fprintf(stderr, "tallywick: %s\n%s", error.c_str(), AppOptions::Usage().c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(AppOptions::Usage().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::puts(AppOptions::Version().c_str());
    return 0;
  }
  ScriptRunner script;
  if (options.script && !script.Load(*options.script, error)) {
    std::fprintf(stderr, "tallywick: %s\n", error.c_str());
    return 2;
  }

  // --content first, then the environment's, then the install's, then the source tree's.
  std::optional<std::filesystem::path> chosenContent = options.content;
  const char* chosenBy = "--content";
  if (const char* env = std::getenv("TALLYWICK_CONTENT"); !chosenContent && env && *env) {
    chosenContent = env;
    chosenBy = "TALLYWICK_CONTENT";
  }
  const auto content = ContentFolder::Find(chosenContent, chosenBy, ContentFolder::Installed(TW_CONTENT_FROM_BIN),
                                           TW_CONTENT_DIR, error);
  if (!content) {
    std::fprintf(stderr, "tallywick: %s\n", error.c_str());
    return chosenContent ? 2 : 1;
  }

  // One copy of the game at a time on a data folder, decided before anything opens or writes.
  const std::filesystem::path dataDir = engine::Device::ChosenDataDir(options.dataDir);
  engine::DataFolderLock dataLock;
  switch (dataLock.Acquire(dataDir, error)) {
    case engine::DataFolderLock::Outcome::Held: break;
    case engine::DataFolderLock::Outcome::Taken:
      std::fprintf(stderr, "tallywick: the game is already running with the data folder %s\n", dataDir.c_str());
      return 1;
    case engine::DataFolderLock::Outcome::Failed:
      engine::Log::Warning("data folder not locked (" + error + "); a second copy of the game on it would go unnoticed");
      break;
  }

  engine::SdlBackend::Options display;
  display.offscreen = options.offscreen;
  auto backend = engine::SdlBackend::Create(display, error);
  if (!backend) {
    std::fprintf(stderr, "tallywick: %s\n", error.c_str());
    return 1;
  }
  if (backend->FellBackToOffscreen()) {
    std::printf("tallywick: %s, running offscreen\n", backend->FallBackReason().c_str());
    std::fflush(stdout);  // before the engine's log lines on stderr
  }
  engine::SdlBackend& sdl = *backend;
  if (!sdl.Offscreen()) ShowIcon(sdl, *content);

  // The default screenshot folder is in the shared temp folder: this user's alone, or none.
  std::filesystem::path shots;
  if (options.shots) {
    shots = *options.shots;
    if (!Writable(shots, error)) {
      std::fprintf(stderr, "tallywick: --shots: %s\n", error.c_str());
      return 2;
    }
  } else if (sdl.Offscreen() || options.frames > 0 || options.script) {
    shots = engine::PrivateFolder::InTemp("tallywick-shots");
    if (!engine::PrivateFolder::Ensure(shots, error)) {
      std::fprintf(stderr, "tallywick: screenshot folder refused: %s; give one with --shots\n", error.c_str());
      return 2;
    }
  }

  engine::EngineSettings settings;
  settings.contentRoot = *content;
  settings.device.screenWidth = sdl.Width();
  settings.device.screenHeight = sdl.Height();
  settings.device.language = options.language;
  settings.device.dataDir = dataDir;
  settings.device.seed = options.seed;
  settings.device.linkOpener = AppLinkOpener::Make(options, sdl.Offscreen());
  // A save must not hold a frame for the disk's flush; the engine's end waits for the last one.
  settings.device.backgroundWrites = true;
  settings.backend = std::move(backend);
  engine::Engine engine(std::move(settings));

  // The game's component classes, so that its scenes and templates can name them.
  RegisterGameComponents(engine.Components());

  // The simulated ads network, with placeholders for what it would put on the screen.
  ads::AdsService::Settings adsSettings;
  adsSettings.alwaysFail = options.adsFail;
  auto& adsService = engine.Singletons().Provide(std::make_shared<ads::AdsService>(engine.MainThread(), adsSettings));

  if (!engine.LoadScene("Boot")) return 1;
  AdPlaceholderPresenter::Install(engine, adsService, AdPlaceholderWords::For(GameLanguageTag()));

  uint64_t limit = options.frames;
  if (limit == 0 && sdl.Offscreen() && !options.script) limit = kDefaultOffscreenFrames;
  while (!sdl.QuitRequested() && (limit == 0 || engine.FrameCount() < limit)) {
    if (options.script) {
      script.Advance(engine, shots);
      if (script.QuitRequested()) break;
      // A script with nothing to do still draws one frame, so there is a last frame to write.
      if (script.Done() && sdl.Offscreen() && options.frames == 0 && engine.FrameCount() > 0) break;
    }
    engine.Step();
  }

  int status = script.Failures() > 0 ? 1 : 0;
  if (sdl.Offscreen() || options.frames > 0) {
    const auto file = shots / ("frame-" + std::to_string(engine.FrameCount()) + ".png");
    if (engine.GetBackend()->SaveScreenshot(file, error)) {
      std::printf("tallywick: screenshot %s\n", file.c_str());
    } else {
      engine::Log::Error("screenshot " + file.string() + " not written: " + error);
      status = 1;
    }
  }
  return status;
}
