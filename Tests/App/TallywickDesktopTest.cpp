#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Platform/Engine/Content/PngFile.h"
#include "Tests/App/TallywickProcess.h"
#include "Tests/Support/TempDir.h"

// What a Linux desktop expects of the program: an install that runs from its own prefix, its
// version, and a display that does not answer.
namespace tallywick_desktop_test {

using app_tests::ProcessResult;
using testing_support::TempDir;

// A shell command's status and its output, stdout and stderr together.
ProcessResult Shell(const std::string& command) {
  ProcessResult run{-1, {}};
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// How to start a command with a mount table of its own: as root, or as a user mapped to root
// where the system allows user namespaces; "" when neither is allowed.
std::string PrivateMounts() {
  for (const char* unshare : {"unshare -m", "unshare -rm"}) {
    if (Shell(std::string(unshare) + " true").status == 0) return unshare;
  }
  return "";
}

// A screenshot's picture; a failure when it cannot be read.
engine::PngFile::Image ReadShot(const std::filesystem::path& file) {
  engine::PngFile::Image image;
  std::string error;
  EXPECT_TRUE(engine::PngFile::Read(file, image, error)) << error;
  return image;
}

TEST(TallywickInstall, TheInstalledGameRunsFromItsPrefixWithTheSourceTreeOutOfReach) {
  const std::string privateMounts = PrivateMounts();
  if (privateMounts.empty()) GTEST_SKIP() << "no mount namespace of our own here to hide the source tree in";
  TempDir prefix, work, shots, data, reference;
  const ProcessResult install = Shell("'" TW_CMAKE "' --install '" TW_BUILD_DIR "' --prefix " + Quoted(prefix.Path()));
  ASSERT_EQ(install.status, 0) << install.output;

  const auto& p = prefix.Path();
  EXPECT_TRUE(std::filesystem::is_regular_file(p / "bin/tallywick"));
  EXPECT_TRUE(std::filesystem::is_regular_file(p / "share/tallywick/Scene/Boot.json"));
  std::ifstream desktopFile(p / "share/applications/tallywick.desktop");
  const std::string desktop(std::istreambuf_iterator<char>(desktopFile), {});
  for (const char* line : {"[Desktop Entry]\n", "\nType=Application\n", "\nExec=tallywick\n", "\nIcon=tallywick\n"}) {
    EXPECT_NE(desktop.find(line), std::string::npos) << line;
  }
  for (int size : {48, 64, 128, 256}) {
    const std::string side = std::to_string(size);
    const auto icon = ReadShot(p / "share/icons/hicolor" / (side + "x" + side) / "apps/tallywick.png");
    EXPECT_EQ(icon.width, size);
    EXPECT_EQ(icon.height, size);
  }

  // From a folder of its own, with an empty folder laid over the source tree: the program the
  // build made would find no content there.
  const auto title = work.Path() / "title.txt";
  std::ofstream(title) << "wait 60\nshot title\n";
  // The leak checker's suppressions sit in the hidden tree: the game reads a copy of them.
  std::string sanitizer;
  if (const char* lsan = std::getenv("LSAN_OPTIONS")) {
    std::string options = lsan;
    const std::filesystem::path suppressions = TW_SOURCE_DIR "/Tests/lsan.supp";
    if (auto at = options.find(suppressions.string()); at != std::string::npos) {
      std::filesystem::copy_file(suppressions, work.Path() / "lsan.supp");
      options.replace(at, suppressions.string().size(), (work.Path() / "lsan.supp").string());
    }
    sanitizer = "LSAN_OPTIONS=" + Quoted(options) + " ";
  }
  const std::string game = "env -u DISPLAY -u WAYLAND_DISPLAY " + sanitizer + Quoted(p / "bin/tallywick") + " --lang en --seed 7 --shots " +
                           Quoted(shots.Path()) + " --data-dir " + Quoted(data.Path());
  const std::string inside = "mount -t tmpfs none '" TW_SOURCE_DIR "' && test ! -e '" TW_SOURCE_DIR
                             "/Content/Scene/Boot.json' && echo source-hidden && " +
                             game + " --offscreen --frames 3 && echo frames-done && " + game +
                             " --offscreen --script title.txt";
  const ProcessResult run = Shell("cd " + Quoted(work.Path()) + " && " + privateMounts + " sh -c \"" + inside + "\"");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("source-hidden\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("frames-done\n"), std::string::npos) << run.output;
  EXPECT_TRUE(std::filesystem::is_regular_file(shots.Path() / "frame-3.png")) << run.output;

  const ProcessResult own = Shell("env -u DISPLAY -u WAYLAND_DISPLAY '" TW_TALLYWICK "' --lang en --seed 7 --offscreen --script " +
                                  Quoted(title) + " --shots " + Quoted(reference.Path()) + " --data-dir " +
                                  Quoted(reference.Path() / "data"));
  ASSERT_EQ(own.status, 0) << own.output;
  const auto installed = ReadShot(shots.Path() / "title.png");
  const auto expected = ReadShot(reference.Path() / "title.png");
  ASSERT_EQ(installed.width, 640);
  EXPECT_TRUE(installed.rgba == expected.rgba) << "the installed game's title differs from the build's";
}

TEST(TallywickVersion, PrintsTheProjectsVersionAndStops) {
  const ProcessResult version = app_tests::RunWithoutDisplay({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.output, std::string("tallywick ") + TW_VERSION + "\n");
  const ProcessResult help = app_tests::RunWithoutDisplay({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.output.starts_with(std::string("tallywick ") + TW_VERSION + "\n")) << help.output;
  EXPECT_NE(help.output.find("  --version "), std::string::npos) << help.output;
}

// A display variable naming a server that is not there: SDL would open its own offscreen
// driver and run invisibly for ever; the game says so and stops as an offscreen run does.
TEST(TallywickDisplay, AnUnreachableDisplayIsOneLineAndTheRunStopsByItself) {
  struct Case {
    const char* name;
    const char* value;
    const char* line;
  };
  const Case cases[] = {
      {"DISPLAY", ":4711", "tallywick: no display answers at DISPLAY=:4711, running offscreen\n"},
      {"WAYLAND_DISPLAY", "tallywick-nowhere",
       "tallywick: no display answers at WAYLAND_DISPLAY=tallywick-nowhere, running offscreen\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir shots, data;
    // No Wayland socket of that name can be there.
    const app_tests::RunSettings settings{{}, {{c.name, c.value}, {"XDG_RUNTIME_DIR", data.Path().string()}}, {}};
    const ProcessResult run =
        app_tests::RunWithoutDisplay({"--shots", shots.Path().string(), "--data-dir", data.Path().string()}, settings);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find(c.line), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::is_regular_file(shots.Path() / "frame-60.png")) << run.output;
  }
}

}  // namespace tallywick_desktop_test
