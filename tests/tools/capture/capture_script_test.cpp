// Capture scripts: parsing, key names, state fields, and the runner's timing
// of input against ticks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "game/menus/fast_forward.h"
#include "game/menus/high_scores.h"
#include "game/menus/screen_flow.h"
#include "game/shell/state/game_state.h"
#include "game/sim/ball_motion.h"
#include "tools/capture/capture_script.h"
#include "tools/capture/key_names.h"
#include "tools/capture/state_fields.h"
#include "tests/support/fresh_game.h"

namespace {

// Names match whatever their case, and a letter or digit gives its character code, so "a" is 65
// and "9" is 57, not 9. A longer number such as "200" is taken as the code itself. 0 is the answer
// for a name that fits nothing, which covers the empty name, "Numpad10" and "256".
TEST(KeyNames, NamesGiveTheGameKeyCodes) {
  const std::pair<const char*, int> rows[] = {
      {"Enter", 13}, {"escape", 27}, {"Left", 37}, {"UP", 38},  {"Right", 39},
      {"Down", 40},  {"Space", 32},  {"Backspace", 8}, {"a", 65}, {"Q", 81},
      {"O", 79},     {"P", 80},      {"M", 77},    {"0", 48},   {"9", 57},
      {"Numpad1", 97}, {"F12", 123}, {"200", 200}, {"Numpad10", 0}, {"Bogus", 0},
      {"", 0},       {"256", 0},
  };
  for (const auto& [name, code] : rows) EXPECT_EQ(KeyCodeByName(name), code) << name;
}

TEST(CaptureScriptParse, AcceptsTheDocumentedForms) {
  const std::string script =
      "# a comment line\n"
      "\n"
      "0 down Enter   # trailing comment\n"
      "+30 up Enter\n"
      "100 press Right 5\n"
      "+1 mouse -12 7\n"
      "+1 click\n"
      "+0 wait-until ballHoldState == 1 max 5000\n"
      "+0 render out/aim.png\n"
      "+0 dump screenMode ballMarks pins.inPlay frameTotals[9]\n"
      "+0 set laneDetail 0\n"
      "+10 quit\n";
  std::vector<ScriptCommand> commands;
  std::string error;
  ASSERT_TRUE(ParseCaptureScript(script, commands, &error)) << error;
  ASSERT_EQ(commands.size(), 10u);
  EXPECT_EQ(commands[0].line, 3);
  EXPECT_FALSE(commands[0].relative);
  EXPECT_TRUE(commands[1].relative);
  EXPECT_EQ(commands[1].when, 30);
  EXPECT_EQ(commands[2].args, (std::vector<std::string>{"Right", "5"}));
  // Index 7 is the dump, whose four names stay separate arguments with their dots and brackets
  // intact.
  EXPECT_EQ(commands[7].args.size(), 4u);
}

// A bare "7" is a good tick with nothing after it, so it gets its own message, while "-5" fails as
// a tick because only a leading plus marks a relative one.
TEST(CaptureScriptParse, RefusesBadLinesWithTheirNumber) {
  const std::pair<const char*, const char*> rows[] = {
      {"0 jump\n", "line 1: unknown command 'jump'"},
      {"\nx down A\n", "line 2: expected a tick"},
      {"-5 click\n", "line 1: expected a tick"},
      {"0 down Hyperspace\n", "line 1: unknown key 'Hyperspace'"},
      {"0 mouse 3\n", "line 1: wrong number of arguments for mouse"},
      {"7\n", "line 1: missing command"},
  };
  for (const auto& [script, message] : rows) {
    std::vector<ScriptCommand> commands;
    std::string error;
    EXPECT_FALSE(ParseCaptureScript(script, commands, &error)) << script;
    // Only the start of the message is compared, so the parser may add detail after it.
    EXPECT_EQ(error.rfind(message, 0), 0u) << error;
  }
}

TEST(StateFields, FormatReadAndWrite) {
  game = GameState();
  ResetScreenFlow();
  ResetBall();
  // Set after the resets, so neither can overwrite the values read back below.
  game.frameTotals[9] = 287;
  game.pins[3].inPlay = 0;
  EXPECT_EQ(FormatStateValue("frameTotals[9]"), "287");
  EXPECT_EQ(FormatStateValue("screenMode"), "1");
  EXPECT_EQ(FormatStateValue("pins.inPlay"), "0,0,0,0,0,0,0,0,0,0");
  // 21 entries of "-1" joined by 20 commas: 42 + 20 = 62 characters.
  EXPECT_EQ(FormatStateValue("ballMarks")->size(), std::string("-1").size() * 21 + 20);
  EXPECT_EQ(FormatStateValue("ballY"), "929");
  // Index 9 is the last; one past it gives no value rather than reading the neighbouring field.
  EXPECT_FALSE(FormatStateValue("frameTotals[10]"));
  EXPECT_FALSE(FormatStateValue("noSuchField"));
  EXPECT_TRUE(WriteStateValue("ballX", "-12.5"));
  EXPECT_FLOAT_EQ(game.ballX, -12.5f);
  EXPECT_TRUE(WriteStateValue("pins[2].tilt", "30"));
  EXPECT_FLOAT_EQ(game.pins[2].tilt, 30);
  EXPECT_EQ(ReadStateNumber("pins[2].tilt"), 30);
  EXPECT_FALSE(WriteStateValue("ballMarks", "3"));      // a whole array
  EXPECT_FALSE(WriteStateValue("laneDetail", "seven"));
  EXPECT_FALSE(WriteStateValue("laneDetail", "70000"));  // beyond int16
  EXPECT_FALSE(ReadStateNumber("frameTotals"));
}

// Every field the state declares answers to its name, and its first element
// can be set: a field added to the state cannot be forgotten by the runner.
TEST(StateFields, EveryFieldIsDumpableAndSettableByItsName) {
  game = GameState();
  std::vector<std::string> names;
// The state's field list is a macro that applies its argument to each field, so passing one that
// turns the name into a string collects the names straight from the declaration.
#define QV_NAME(type, name, dims, ...) names.push_back(#name);
  QV_GAME_STATE_FIELDS(QV_NAME)
#undef QV_NAME
  names.erase(std::find(names.begin(), names.end(), "pins"));
// Pins are a nested struct array, so the bare "pins" gives way to one "pins.field" name for each
// field of a pin.
#define QV_PIN_NAME(type, name, dims, ...) names.push_back("pins." #name);
  QV_PIN_FIELDS(QV_PIN_NAME)
#undef QV_PIN_NAME
  for (const std::string& name : names) {
    EXPECT_TRUE(FormatStateValue(name)) << name;
    const bool array = FormatStateValue(name)->find(',') != std::string::npos;
    // A write needs a single element: "pins.tilt" becomes "pins[0].tilt", "frameTotals" becomes
    // "frameTotals[0]", and a scalar keeps its name. A comma in the formatted value is what marks
    // an array.
    const std::string one = array || name.rfind("pins.", 0) == 0
                                ? (name.rfind("pins.", 0) == 0 ? "pins[0]." + name.substr(5)
                                                               : name + "[0]")
                                : name;
    EXPECT_TRUE(WriteStateValue(one, "1")) << one;
    EXPECT_EQ(ReadStateNumber(one), 1) << one;
  }
}

class CaptureRunnerTest : public ::testing::Test {
 protected:
  // The game state is one global, so without this a test would start from what the last one left.
  void SetUp() override { game = GameState(); }

  // Parses and plays a script with a new runner, so ticks count from 0 on each call, while the
  // game state and the text in out carry over within a test. A script that fails to parse leaves
  // both tick counts as they were.
  bool Run(const std::string& script, std::string* error) {
    std::vector<ScriptCommand> commands;
    if (!ParseCaptureScript(script, commands, error)) return false;
    CaptureRunner runner(gl, out, ::testing::TempDir());
    const bool ok = runner.Run(commands, error);
    ticks = runner.tick();
    gameTicks = runner.gameTicks();
    return ok;
  }

  HeadlessGl gl{32, 32};
  std::ostringstream out;
  // Script time; gameTicks counts the simulation's steps and runs ahead of it during fast-forward.
  long ticks = 0;
  long gameTicks = 0;
};

TEST_F(CaptureRunnerTest, PressHoldsTheKeyForItsTicks) {
  std::string error;
  // The press does not hold up the script: the key goes down at 10, is still down at 12 and is up
  // at 13. Both mouse moves land in tick 20, so they add up to 7 and -3.
  ASSERT_TRUE(Run("10 press Q 3\n"
                  "+2 dump keyDown[81] lastKeyCode\n"
                  "+1 dump keyDown[81]\n"
                  "20 set pendingMouseX 0\n"
                  "+0 mouse 5 -3\n"
                  "+0 mouse 2 0\n"
                  "+0 dump pendingMouseX pendingMouseY\n",
                  &error))
      << error;
  EXPECT_EQ(out.str(),
            "tick 12 keyDown[81]=1 lastKeyCode=81\n"
            "tick 13 keyDown[81]=0\n"
            "tick 20 pendingMouseX=7 pendingMouseY=-3\n");
  EXPECT_EQ(ticks, 20);
}

TEST_F(CaptureRunnerTest, WaitUntilStopsWhenMetAndFailsAtItsCap) {
  std::string error;
  ASSERT_TRUE(Run("5 set screenWidth 640\n+0 wait-until screenWidth == 640 max 3\n", &error));
  // A condition that already holds costs no tick.
  EXPECT_EQ(ticks, 5);
  EXPECT_FALSE(Run("0 wait-until screenWidth > 30000 max 4\n", &error));
  EXPECT_NE(error.find("not met after 4 ticks"), std::string::npos) << error;
}

TEST_F(CaptureRunnerTest, UnknownDumpNameFailsTheRun) {
  std::string error;
  EXPECT_FALSE(Run("0 dump ballX nonsense\n", &error));
  // The message carries the tick as well as the line, unlike a parse error.
  EXPECT_EQ(error, "line 1 (tick 0): unknown value 'nonsense'");
}

// The runner writes the save an ended entry asks for after that tick, as the
// game's main loop does, so a scripted game leaves its row in the file.
TEST_F(CaptureRunnerTest, EndedEntryWritesTheFile) {
  const std::string file = ::testing::TempDir() + "capture_highscores.dat";
  // A file left by an earlier run would otherwise be able to pass for this one's save.
  std::filesystem::remove(file);
  const char* previousFile = highScoreFileName;
  highScoreFileName = file.c_str();
  std::string error;
  const bool ok = Run("0 set screenMode 4\n"
                      "+0 set highScores[0] 123\n"
                      "+0 set entryRow 0\n"
                      "+1 press A 1\n"
                      "+5 press Enter 1\n"
                      "+5 dump entryRow\n",
                      &error);
  // Restored before the assertion, which returns from the test on failure and would leave the
  // global pointing into a destroyed string.
  highScoreFileName = previousFile;
  ASSERT_TRUE(ok) << error;
  EXPECT_EQ(out.str(), "tick 11 entryRow=-1\n");
  std::ifstream in(file, std::ios::binary);
  const std::string saved((std::istreambuf_iterator<char>(in)), {});
  std::string expected(50, '\0');
  // 123 is 0x7b, stored low byte first in two bytes, then the typed A and a space; the other 46
  // bytes stay zero. The explicit length 4 is needed because the text holds a zero byte.
  expected.replace(0, 4, "\x7b\0A ", 4);
  EXPECT_EQ(saved, expected);
  std::filesystem::remove(file);
}

// As in the game: each millisecond of script time is one tick, or eight
// while Space is held on a ball let go.
TEST_F(CaptureRunnerTest, DownSpaceFastForwardsABallLetGo) {
  ResetToFreshGame();
  StageBallInPlay(0, 700, 0.3f);
  std::string error;
  ASSERT_TRUE(Run("0 down Space\n+10 up Space\n+5 dump fastForwarding\n", &error)) << error;
  EXPECT_EQ(ticks, 15);
  // Ten ticks with Space held at eight steps each, then five plain ones: 85 steps in 15 ticks.
  EXPECT_EQ(gameTicks, 10 * kFastForwardTicks + 5);
  EXPECT_EQ(out.str(), "tick 15 fastForwarding=0\n");
  ResetToFreshGame();
  ASSERT_TRUE(Run("0 down Space\n+10 tick\n", &error)) << error;
  EXPECT_EQ(gameTicks, 10) << "on the title Space runs no faster";
}

// quit-if ends the script only once its condition holds, so one script can
// bowl a game of any number of balls.
TEST_F(CaptureRunnerTest, QuitIfEndsTheScriptWhenItsConditionHolds) {
  std::string error;
  // The first quit-if, at tick 3, does not hold, so the dump at 4 runs; the second holds at 5 and
  // the last dump is never reached.
  ASSERT_TRUE(Run("2 set ballMarks[0] 5\n"
                  "+1 quit-if ballMarks[0] != 5\n"
                  "+1 dump ballMarks[0]\n"
                  "+1 quit-if ballMarks[0] == 5\n"
                  "+1 dump ballX\n",
                  &error))
      << error;
  EXPECT_EQ(out.str(), "tick 4 ballMarks[0]=5\n");
  EXPECT_EQ(ticks, 5);
  EXPECT_FALSE(Run("0 quit-if ballX ~ 3\n", &error));
  EXPECT_NE(error.find("unknown comparison"), std::string::npos) << error;
}

TEST_F(CaptureRunnerTest, QuitEndsTheScript) {
  std::string error;
  // Quitting counts as success, and the clock stops at 3 instead of running on to the dump at 50.
  ASSERT_TRUE(Run("3 quit\n50 dump ballX\n", &error));
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(out.str(), "");
}

}  // namespace
