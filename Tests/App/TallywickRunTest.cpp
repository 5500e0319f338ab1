#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <array>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <map>
#include <iterator>
#include <optional>
#include <string>
#include <vector>
#include <unistd.h>
#include <vector>

#include "Platform/Engine/Content/PngFile.h"
#include "Tests/App/TallywickProcess.h"
#include "Tests/Support/TempDir.h"

// Named as well, so that in a unity build its helpers stay apart from other files' ones.
namespace tallywick_run_test {
namespace {

using app_tests::ProcessResult;
using app_tests::RunWithoutDisplay;

class TallywickRun : public ::testing::Test {
 protected:
  // The arguments, with the shot and data folders of the test after them.
  std::vector<std::string> WithDirs(std::vector<std::string> args) {
    for (const auto& word : {std::string("--shots"), shots.Path().string(), std::string("--data-dir"), data.Path().string()}) {
      args.push_back(word);
    }
    return args;
  }
  testing_support::TempDir shots;
  testing_support::TempDir data;
};

TEST_F(TallywickRun, WithoutADisplayItGoesOffscreenSaysSoAndWritesTheLastFrame) {
  const ProcessResult run = RunWithoutDisplay(WithDirs({"--frames", "3"}));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("tallywick: no display, running offscreen\n"), std::string::npos) << run.output;
  engine::PngFile::Image image;
  std::string error;
  ASSERT_TRUE(engine::PngFile::Read(shots.Path() / "frame-3.png", image, error)) << error << run.output;
  EXPECT_EQ(image.width, 640);
  EXPECT_EQ(image.height, 1136);
}

TEST_F(TallywickRun, AScriptTakesScreenshotsAndEndsTheRun) {
  const auto script = shots.Path() / "run.txt";
  std::ofstream(script) << "wait 2\nshot boot\ntap 320 568\nwait 0.25s\nshot later\n";
  const ProcessResult run = RunWithoutDisplay(WithDirs({"--offscreen", "--lang", "en", "--script", script.string()}));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("no display"), std::string::npos) << "--offscreen was asked for";
  for (const char* name : {"boot.png", "later.png"}) EXPECT_TRUE(std::filesystem::exists(shots.Path() / name)) << name;
}

TEST_F(TallywickRun, BadSwitchesAndScriptsStopBeforeAnythingRuns) {
  const ProcessResult badSwitch = RunWithoutDisplay({"--frames", "none"});
  EXPECT_EQ(badSwitch.status, 2);
  EXPECT_NE(badSwitch.output.find("tallywick: --frames takes a positive whole number"), std::string::npos);
  const auto script = shots.Path() / "bad.txt";
  std::ofstream(script) << "wait 1\nshot ../escape\n";
  const ProcessResult badScript = RunWithoutDisplay(WithDirs({"--script", script.string()}));
  EXPECT_EQ(badScript.status, 2);
  EXPECT_NE(badScript.output.find("bad.txt:2: a screenshot name"), std::string::npos) << badScript.output;
}

// Without --shots, --data-dir and HOME both folders would be in the shared temp folder.
TEST_F(TallywickRun, ItsFoldersInTheTempFolderAreThisUsersAloneOrNotUsed) {
  testing_support::TempDir temp;
  const app_tests::RunSettings env{{"HOME", "XDG_DATA_HOME"}, {{"TMPDIR", temp.Path().string()}}, std::nullopt};
  const std::string id = std::to_string(::geteuid());
  const ProcessResult run = RunWithoutDisplay({"--frames", "2"}, env);
  EXPECT_EQ(run.status, 0) << run.output;
  for (const auto& name : {"tallywick-shots-" + id, "tallywick-" + id}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(std::filesystem::status(temp.Path() / name).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
  }
  EXPECT_TRUE(std::filesystem::exists(temp.Path() / ("tallywick-shots-" + id) / "frame-2.png")) << run.output;
  EXPECT_TRUE(std::filesystem::exists(temp.Path() / ("tallywick-" + id) / "Caches/Local/UserData.bytes")) << run.output;

  // Someone else's screenshot folder, with a link planted in it, is refused before the run.
  const auto theirs = temp.Path() / ("tallywick-shots-" + id);
  std::filesystem::remove_all(theirs);
  std::filesystem::create_directory(theirs);
  const auto victim = temp.Path() / "victim.png";
  std::ofstream(victim) << "precious";
  std::filesystem::create_symlink(victim, theirs / "frame-2.png");
  if (::chown(theirs.c_str(), ::geteuid() + 1000, ::getegid()) != 0) GTEST_SKIP() << "cannot give a folder away here";
  const ProcessResult refused = RunWithoutDisplay({"--frames", "2"}, env);
  EXPECT_EQ(refused.status, 2) << refused.output;
  EXPECT_NE(refused.output.find("owned by another user"), std::string::npos) << refused.output;
  std::ifstream in(victim);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "precious");
}

TEST_F(TallywickRun, AnEmptyScriptDrawsAFrameAndAnUnwritableShotFolderStopsBeforeTheRun) {
  const auto script = data.Path() / "empty.txt";
  std::ofstream(script) << "# nothing to do\n";
  const ProcessResult empty = RunWithoutDisplay(WithDirs({"--script", script.string()}));
  EXPECT_EQ(empty.status, 0) << empty.output;
  EXPECT_TRUE(std::filesystem::exists(shots.Path() / "frame-1.png")) << empty.output;

  // A file where a folder is wanted: even root cannot write there.
  const auto file = shots.Path() / "a-file";
  std::ofstream(file) << "x";
  const ProcessResult refused = RunWithoutDisplay({"--frames", "1", "--shots", (file / "sub").string(), "--data-dir", data.Path().string()});
  EXPECT_EQ(refused.status, 2) << refused.output;
  EXPECT_NE(refused.output.find("tallywick: --shots: "), std::string::npos) << refused.output;
  EXPECT_EQ(refused.output.find("screenshot"), std::string::npos) << "nothing ran: " << refused.output;
}

// A file-size limit makes every write fail; the game reports it and ends the run normally.
// A run whose every save failed ends by saying that its progress was not saved.
TEST_F(TallywickRun, WhenEverySaveFailedTheLastLineSaysTheProgressWasNotSaved) {
  const ProcessResult run = RunWithoutDisplay(WithDirs({"--frames", "3"}), {{}, {}, 0});
  std::string output = run.output;
  while (!output.empty() && output.back() == '\n') output.pop_back();
  const std::string last = output.substr(output.rfind('\n') + 1);
  EXPECT_NE(last.find("this run's progress was not saved"), std::string::npos) << run.output;
  const ProcessResult saved = RunWithoutDisplay(WithDirs({"--frames", "3"}));
  EXPECT_EQ(saved.output.find("progress was not saved"), std::string::npos) << saved.output;
}

TEST_F(TallywickRun, AFileSizeLimitFailsTheWritesInsteadOfKillingTheGame) {
  const ProcessResult run = RunWithoutDisplay(WithDirs({"--frames", "3"}), {{}, {}, 0});
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("not saved"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find(std::strerror(EFBIG)), std::string::npos) << run.output;
}

// The choice panel of the title, in screenshot rows.
constexpr int kChoiceTop = 275, kChoiceBottom = 730;

// Counts the pixels in rows top up to but not including bottom whose red, green or blue differs;
// alpha is ignored. Both images must have the same width, because a's width is used to index both.
// At 640 wide, pixel (2, 1) starts at byte (640 + 2) * 4 = 2568.
int DifferingPixels(const engine::PngFile::Image& a, const engine::PngFile::Image& b, int top, int bottom) {
  int n = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const size_t i = (static_cast<size_t>(y) * a.width + x) * 4;
      // The whole || chain gives one bool, so a pixel counts once however many of its channels
      // differ.
      n += a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] || a.rgba[i + 2] != b.rgba[i + 2];
    }
  }
  return n;
}

// The mean of red, green and blue over a 9x9 patch centred on a screenshot pixel, 0..255.
double Brightness(const engine::PngFile::Image& image, int cx, int cy) {
  // The centre must lie at least 4 pixels inside the image, or the patch reaches past its edge.
  double sum = 0;
  for (int y = cy - 4; y <= cy + 4; ++y) {
    for (int x = cx - 4; x <= cx + 4; ++x) {
      const size_t i = (static_cast<size_t>(y) * image.width + x) * 4;
      sum += image.rgba[i] + image.rgba[i + 1] + image.rgba[i + 2];
    }
  }
  // 81 pixels of three channels are 243 samples: a white patch sums to 61965 and gives 255.
  return sum / (81 * 3);
}

// A spot on each cast option's card beside its characters, in screenshot pixels.
constexpr int kFixedCardX = 90, kMixedCardX = 366, kCardY = 548;

// Plays a script in the Tests/App/Scripts folder offscreen in one language, asserts it ran clean
// and reads the named screenshots it took. The seed is fixed: the game's draws (one grid in 400
// is all obasan, one finish in 20 an obasan) would otherwise change what the shots show.
void PlayScript(const std::string& name, const char* lang, std::initializer_list<const char*> shots,
                std::map<std::string, engine::PngFile::Image>& shot) {
  const std::string script = std::string(TW_SOURCE_DIR) + "/Tests/App/Scripts/" + name;
  testing_support::TempDir runShots, runData;
  const ProcessResult run = RunWithoutDisplay({"--offscreen", "--seed", "7", "--lang", lang, "--script", script, "--shots",
                                               runShots.Path().string(), "--data-dir", runData.Path().string()});
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
  for (const char* shotName : shots) {
    std::string error;
    ASSERT_TRUE(engine::PngFile::Read(runShots.Path() / (std::string(shotName) + ".png"), shot[shotName], error)) << error;
    ASSERT_EQ(shot[shotName].width, 640);
    ASSERT_EQ(shot[shotName].height, 1136);
  }
}

TEST_F(TallywickRun, TheTitleScriptChangesTheChoicesVisitsHowToPlayAndComesBackInEveryLanguage) {
  for (const char* lang : {"ja", "en", "de"}) {
    SCOPED_TRACE(lang);
    std::map<std::string, engine::PngFile::Image> shot;
    ASSERT_NO_FATAL_FAILURE(PlayScript("TitleAndHowToPlay.txt", lang,
                                       {"title", "grid-size", "cast-type", "how-to-play", "how-to-play-scrolled",
                                        "back-on-title"},
                                       shot));
    EXPECT_GT(DifferingPixels(shot["title"], shot["grid-size"], kChoiceTop, kChoiceBottom), 1000) << "a new size is marked";
    EXPECT_GT(DifferingPixels(shot["grid-size"], shot["cast-type"], kChoiceTop, kChoiceBottom), 1000);
    EXPECT_GT(DifferingPixels(shot["how-to-play"], shot["how-to-play-scrolled"], 150, 1100), 10000) << "it scrolls";
    // The expected count is exactly 0: after the visit the panel must look the same to the pixel
    // as before it.
    EXPECT_EQ(DifferingPixels(shot["cast-type"], shot["back-on-title"], kChoiceTop, kChoiceBottom), 0)
        << "the choices were saved on leaving and shown again";
    // An unselected option dims as a whole: the card around its characters goes grey with
    // them, so the characters do not read as darker faces on a bright card.
    const struct {
      int x;
      const char* selected;
      const char* unselected;
    } cards[] = {{kFixedCardX, "title", "cast-type"}, {kMixedCardX, "cast-type", "title"}};
    // Each card is compared with itself in two screenshots. The fixed card is lit in "title" and
    // dimmed in "cast-type"; for the mixed card it is the other way round.
    for (const auto& card : cards) {
      const double lit = Brightness(shot[card.selected], card.x, kCardY);
      const double dimmed = Brightness(shot[card.unselected], card.x, kCardY);
      EXPECT_GT(lit, 200) << card.x;
      // The limit follows the lit value: with a lit patch of 250 the dimmed one must stay below
      // 150.
      EXPECT_LT(dimmed, lit * 0.6) << card.x;
    }
  }
}

// The header's band in screenshot rows, above its bottom stripe.
constexpr int kHeaderTop = 20, kHeaderBottom = 92;

// Columns of the header band that hold a pixel passing the test.
template <class Pixel>
std::vector<bool> HeaderColumns(const engine::PngFile::Image& image, Pixel pixel) {
  std::vector<bool> columns(static_cast<size_t>(image.width), false);
  for (int y = kHeaderTop; y < kHeaderBottom; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const size_t i = (static_cast<size_t>(y) * image.width + x) * 4;
      if (pixel(image.rgba[i], image.rgba[i + 1], image.rgba[i + 2])) columns[static_cast<size_t>(x)] = true;
    }
  }
  return columns;
}

// Where the header's line and its back button are drawn, in screenshot columns: the button is
// the pale face left of the centre with its outline, the line the dark ink to its right.
struct HeaderInk {
  int buttonRight = -1;  // -1: no button
  int left = -1;
  int right = -1;
};

HeaderInk ReadHeader(const engine::PngFile::Image& image) {
  const auto pale = HeaderColumns(image, [](int r, int g, int b) { return std::min({r, g, b}) > 230; });
  const auto ink = HeaderColumns(image, [](int r, int g, int b) { return r + g + b < 300; });
  HeaderInk h;
  for (int x = 0; x < image.width / 2; ++x) {
    if (pale[static_cast<size_t>(x)]) h.buttonRight = x;
  }
  if (h.buttonRight >= 0) {
    while (ink[static_cast<size_t>(h.buttonRight + 1)]) ++h.buttonRight;
  }
  for (int x = h.buttonRight + 1; x < image.width; ++x) {
    if (!ink[static_cast<size_t>(x)]) continue;
    if (h.left < 0) h.left = x;
    h.right = x;
  }
  return h;
}

// The header's line sits in the middle of the screen, with the back button hidden (the cover)
// and beside it (how-to-play, the collection), where it keeps clear of the button.
TEST_F(TallywickRun, TheHeadersLineIsCentredOnTheScreenAndClearOfTheBackButtonInEveryLanguage) {
  for (const char* lang : {"ja", "en", "de"}) {
    SCOPED_TRACE(lang);
    std::map<std::string, engine::PngFile::Image> shot;
    ASSERT_NO_FATAL_FAILURE(PlayScript("Header.txt", lang, {"how-to-play", "collection", "cover"}, shot));
    for (const char* name : {"cover", "how-to-play", "collection"}) {
      SCOPED_TRACE(name);
      const HeaderInk h = ReadHeader(shot[name]);
      ASSERT_GE(h.left, 0) << "no line drawn";
      EXPECT_EQ(h.buttonRight >= 0, std::string(name) != "cover") << "the back button shows beside titles only";
      // Full-width punctuation ("！") carries its blank on both sides, so its ink stops short
      // of the line's end: a few pixels of slack.
      EXPECT_NEAR((h.left + h.right) / 2.0, 320, 8) << "ink from " << h.left << " to " << h.right;
      if (h.buttonRight >= 0) {
        EXPECT_GE(h.left - h.buttonRight, 16) << "clear of the back button";
      }
    }
  }
}

// Rows and columns of the collection, in screenshot pixels: the second card of the top row,
// and the first card of the ad section once the list is scrolled to its end.
constexpr int kSecondCardLeft = 235, kSecondCardRight = 405, kTopRowTop = 225, kTopRowBottom = 450;
constexpr int kAdRowTop = 735, kAdRowBottom = 955;

// Does the same count as DifferingPixels, but within columns left up to but not including right,
// so that one card can be judged apart from its neighbours.
int DifferingPixelsIn(const engine::PngFile::Image& a, const engine::PngFile::Image& b, int left, int right, int top, int bottom) {
  int n = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const size_t i = (static_cast<size_t>(y) * a.width + x) * 4;
      n += a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] || a.rgba[i + 2] != b.rgba[i + 2];
    }
  }
  return n;
}

TEST_F(TallywickRun, TheCollectionScriptChoosesAndUnlocksThroughTheRewardedAdAndTheTitleShowsTheNewChoice) {
  for (const char* lang : {"ja", "en", "de"}) {
    SCOPED_TRACE(lang);
    std::map<std::string, engine::PngFile::Image> shot;
    ASSERT_NO_FATAL_FAILURE(PlayScript("Collection.txt", lang,
                                       {"title", "collection", "selected", "scrolled", "dialog", "rewarded-ad",
                                        "unlocked", "new-selected", "back-on-title", "in-game", "in-game-grid"},
                                       shot));
    EXPECT_GT(DifferingPixelsIn(shot["collection"], shot["selected"], kSecondCardLeft, kSecondCardRight, kTopRowTop, kTopRowBottom),
              1000)
        << "the marker moved to the second character";
    // Rows 150 to 1099 hold 640 * 950 = 608000 pixels, of which more than 100000 must change.
    EXPECT_GT(DifferingPixels(shot["dialog"], shot["rewarded-ad"], 150, 1100), 100000) << "the placeholder covers the screen";
    EXPECT_GT(DifferingPixelsIn(shot["scrolled"], shot["unlocked"], 30, 210, kAdRowTop, kAdRowBottom), 5000)
        << "his silhouette turned into his picture";
    // Subtracting the first card's count from that of the full row leaves the changes beside the
    // card. If 9000 pixels differ in the row and all 9000 lie in columns 30 to 209, the result is
    // 0.
    EXPECT_EQ(DifferingPixels(shot["scrolled"], shot["unlocked"], kAdRowTop, kAdRowBottom) -
                  DifferingPixelsIn(shot["scrolled"], shot["unlocked"], 30, 210, kAdRowTop, kAdRowBottom),
              0)
        << "the other ad-locked ones stay as they were";
    EXPECT_GT(DifferingPixels(shot["title"], shot["back-on-title"], kChoiceTop, kChoiceBottom), 1000)
        << "the title's cast shows the new choice";
    // His purple suit, flat inside: on his card, and in the grid's cells.
    const auto rgb = [](const engine::PngFile::Image& image, int x, int y) {
      const size_t i = (static_cast<size_t>(y) * image.width + x) * 4;
      return std::array<int, 3>{image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
    };
    // The colour is sampled from the card rather than written down, so it follows the picture. The
    // comparison below is exact, so the sampled spot has to be flat colour.
    const std::array<int, 3> suit = rgb(shot["unlocked"], 80, 880);
    int suited = 0;
    for (int y = 150; y < 1000; ++y) {
      for (int x = 0; x < 640; ++x) suited += rgb(shot["in-game-grid"], x, y) == suit;
    }
    EXPECT_GT(suited, 16 * 1000) << "a fixed-cast game of the new character: his suit in every cell";
  }
}

}  // namespace
}  // namespace tallywick_run_test
