// A whole game of six bowlers played by the capture runner from its script,
// the way the README's pictures and a player's keys play it: every bowler's
// balls, in the order they were bowled, re-scored by the independent scorer
// to the sheet he ends with and the totals the standings show.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/menus/high_scores.h"
#include "game/shell/state/frame_view.h"
#include "game/shell/state/game_state.h"
#include "tools/capture/capture_script.h"
#include "tests/support/fresh_game.h"
#include "tests/support/reference_scorer.h"

namespace {

std::string ReadScript(const std::string& name) {
  std::string path = QUORVEX_SCRIPTS_DIR;  // appended: GCC 12 misreads a literal's + as overrunning
  path.append("/").append(name);
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// "tick T a=1 b=2,3" into {a: "1", b: "2,3"}.
std::map<std::string, std::string> DumpValues(const std::string& line) {
  std::map<std::string, std::string> values;
  std::istringstream words(line);
  std::string word;
  while (words >> word) {
    const size_t eq = word.find('=');
    if (eq != std::string::npos) values[word.substr(0, eq)] = word.substr(eq + 1);
  }
  return values;
}

int CountOnes(const std::string& list) {
  int ones = 0;
  std::istringstream items(list);
  std::string item;
  while (std::getline(items, item, ',')) ones += item == "1";
  return ones;
}

struct Bowled {
  std::vector<int> pins;   // each ball's pins, as the pinsetter scored it
  std::vector<int> faced;  // the pins in play as he picked the ball up
};

TEST(SixBowlers, TheScriptedGameReScoresPerBowlerToTheShownTotals) {
  const std::string folder = ::testing::TempDir() + "six_bowlers/";
  std::filesystem::create_directories(folder);
  const std::string scores = folder + "highscores.dat";
  const char* previousFile = highScoreFileName;
  highScoreFileName = scores.c_str();
  ResetToFreshGame(11);
  game.ballCount = 10;
  game.ballAngleStep = 36;

  std::vector<ScriptCommand> commands;
  std::string error;
  ASSERT_TRUE(ParseCaptureScript(ReadScript("six-bowlers.txt"), commands, &error)) << error;
  HeadlessGl gl{32, 32};
  std::ostringstream out;
  CaptureRunner runner(gl, out, folder);
  const bool ran = runner.Run(commands, &error);
  highScoreFileName = previousFile;
  ASSERT_TRUE(ran) << error;
  ASSERT_EQ(game.bowlerCount, 6);
  ASSERT_EQ(game.gameOver, 1) << "the script bowls the game to its end";

  // Who was up at each ball, in the order bowled; the turn passes after a
  // whole frame only.
  std::vector<Bowled> bowled(6);
  std::vector<int> order;
  std::istringstream lines(out.str());
  std::string line;
  while (std::getline(lines, line)) {
    const auto values = DumpValues(line);
    if (!values.count("currentBowler")) continue;
    const int bowler = std::stoi(values.at("currentBowler"));
    ASSERT_TRUE(bowler >= 0 && bowler < 6) << line;
    if (values.count("pins.inPlay")) {
      bowled[bowler].faced.push_back(CountOnes(values.at("pins.inPlay")));
      if (values.at("ballInFrame") == "0" && (order.empty() || order.back() != bowler)) order.push_back(bowler);
    } else if (values.count("pinsKnocked")) {
      bowled[bowler].pins.push_back(std::stoi(values.at("pinsKnocked")));
    }
  }
  ASSERT_EQ(order.size(), 60u) << "ten frames for each of six bowlers";
  for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], static_cast<int>(i % 6)) << "turn " << i;

  FrameView view;
  TakeFrameView(view);
  for (int b = 0; b < 6; ++b) {
    const ReferenceSheet sheet = ScoreReferenceGame(bowled[b].pins);
    ASSERT_TRUE(sheet.error.empty()) << "bowler " << b + 1 << ": " << sheet.error;
    EXPECT_TRUE(sheet.complete) << "bowler " << b + 1;
    EXPECT_EQ(bowled[b].faced, sheet.pinsFaced) << "bowler " << b + 1 << " faced a fresh rack at each frame";
    for (int slot = 0; slot < 21; ++slot)
      EXPECT_EQ(game.bowlerMarks[b][slot], sheet.ballMarks[slot]) << "bowler " << b + 1 << " slot " << slot;
    for (int f = 0; f < 10; ++f)
      EXPECT_EQ(game.bowlerTotals[b][f], sheet.frameTotals[f]) << "bowler " << b + 1 << " frame " << f + 1;
    EXPECT_EQ(view.bowlerRunningTotals[b], sheet.frameTotals[9]) << "the standings show bowler " << b + 1;
  }
  for (int place = 1; place < 6; ++place)
    EXPECT_GE(view.bowlerRunningTotals[view.bowlerStandings[place - 1]],
              view.bowlerRunningTotals[view.bowlerStandings[place]]);
  std::filesystem::remove_all(folder);
}

}  // namespace
