// Where each view's frame time goes: the frame is drawn step by step with a
// glFinish between steps, and the time, the vertices the GL was sent, the
// fragments the rasteriser shaded and the pixels that passed the depth test
// (the GL's own counts) are charged to the step (lanes, hall, pins, shadows,
// text...). The steps follow DrawInGameFrame and the menu screens in order;
// each view's stepped picture is checked against DrawFrame's own. Run from the
// build folder (it needs data/):
//
//   ./quorvex_frame_profile [frames per view, 40] [literal|compiled, both]
//
// The glFinish between steps keeps the rasteriser from overlapping them, so
// the stepped total is above the plain frame time printed beside it; the
// shares are what the table is for.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "bench/frames/bench_views.h"
#include "game/assets/asset_catalogue.h"
#include "game/assets/model.h"
#include "game/menus/ball_select.h"
#include "game/menus/draw/menu_drawing.h"
#include "game/render/aiming_aids.h"
#include "game/render/bowler_arm.h"
#include "game/render/frame.h"
#include "game/render/hint_overlay.h"
#include "game/render/lane_scene.h"
#include "game/render/oil_map.h"
#include "game/render/panel_cover.h"
#include "game/render/score_monitor.h"
#include "game/shell/state/frame_view.h"
#include "game/shell/state/game_state.h"
#include "tools/capture/headless_game.h"

namespace {

using Clock = std::chrono::steady_clock;

// Sums over the frames drawn since the last Reset; ProfileView divides them by the frame count
// when it prints.
struct Bucket {
  double ms = 0;
  long vertices = 0;
  long pixels = 0;
  long shaded = 0;
};

// Charges what the GL did since the last mark to the current step.
class StepClock {
 public:
  // Closes the running step, if there is one, and opens `step`; null closes without opening. The
  // pointer itself is kept, so the text must outlive the step, as the string literals used here
  // do. A step entered several times in a frame adds to the same bucket.
  void Mark(const char* step) {
    // Waits for the old step's drawing to finish; without it, work still queued would be timed in
    // the next step.
    glFinish();
    const Clock::time_point now = Clock::now();
    // The queries must end before they begin again below, since the GL allows one active query per
    // target.
    if (current_) {
      glEndQuery(GL_SAMPLES_PASSED);
      glEndQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB);
      glEndQuery(GL_VERTICES_SUBMITTED_ARB);
      GLuint samples = 0, shaded = 0, vertices = 0;
      glGetQueryObjectuiv(query_, GL_QUERY_RESULT, &samples);
      glGetQueryObjectuiv(shadedQuery_, GL_QUERY_RESULT, &shaded);
      glGetQueryObjectuiv(verticesQuery_, GL_QUERY_RESULT, &vertices);
      buckets_[current_].shaded += shaded;
      buckets_[current_].vertices += vertices;
      Bucket& b = buckets_[current_];
      b.ms += std::chrono::duration<double, std::milli>(now - since_).count();
      b.pixels += samples;
    }
    current_ = step;
    if (current_) {
      // Made on first use, because the clock is a global, constructed before main has started the
      // GL.
      if (query_ == 0) glGenQueries(1, &query_);
      if (shadedQuery_ == 0) glGenQueries(1, &shadedQuery_);
      if (verticesQuery_ == 0) glGenQueries(1, &verticesQuery_);
      glBeginQuery(GL_SAMPLES_PASSED, query_);
      glBeginQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB, shadedQuery_);
      glBeginQuery(GL_VERTICES_SUBMITTED_ARB, verticesQuery_);
      // Keeps the steps in the order they were first entered; the map would list them
      // alphabetically.
      if (std::find(order_.begin(), order_.end(), std::string(step)) == order_.end())
        order_.push_back(step);
    }
    // Read again instead of reusing `now`, so that waiting for the query results is charged to no
    // step.
    since_ = Clock::now();
  }
  const char* Current() const { return current_; }
  const std::vector<std::string>& Order() const { return order_; }
  std::map<std::string, Bucket>& Buckets() { return buckets_; }
  // Does not close an open step, so call it between frames, after Mark(nullptr).
  void Reset() {
    buckets_.clear();
    order_.clear();
  }

 private:
  const char* current_ = nullptr;
  Clock::time_point since_;
  GLuint query_ = 0, shadedQuery_ = 0, verticesQuery_ = 0;
  std::map<std::string, Bucket> buckets_;
  std::vector<std::string> order_;
};

StepClock stepClock;

bool In(const Model* m, const std::unique_ptr<Model>* slots, int count) {
  for (int i = 0; i < count; ++i)
    if (slots[i].get() == m) return true;
  return false;
}

// The step a model's draw belongs to.
const char* StepOf(const Model& model, DrawVariant variant) {
  const Model* m = &model;
  AssetCatalogue& a = assets;
  const bool silhouette = variant == DrawVariant::Silhouette;
  if (m == a.handModel.get() || m == a.handReleasedModel.get() || m == a.forearmModel.get() ||
      m == a.upperArmModel.get())
    return silhouette ? "arm shadow (soft)" : "arm";
  // While the arm shadow is being drawn, silhouettes of other models count towards it too: a ball
  // model's silhouette stays in this step instead of opening "balls". Current() is null when no
  // step is open, hence the empty string for strcmp.
  if (std::strcmp(stepClock.Current() ? stepClock.Current() : "", "arm shadow (soft)") == 0 &&
      silhouette)
    return "arm shadow (soft)";
  if (m == a.laneModel.get() || m == a.standingRackModel.get()) return "lanes";
  if (m == a.ceilingModel.get()) return "ceilings";
  if (m == a.leftWallModel.get() || m == a.rightWallModel.get()) return "walls";
  if (m == a.ballReturnModel.get() || m == a.ballReturnShaderModel.get()) return "ball return";
  if (m == a.cursorPinModel.get()) return "cursor";
  if (In(m, a.pinModels, 4) || In(m, a.pinFarModels, 4)) return "pins";
  if (m == a.pinShadowModel.get() || m == a.pinShadowFarModel.get() || m == a.ballShadowModel.get() || m == a.gutterShadowModel.get())
    return "shadows";
  if (In(m, a.ballModels, 36) || m == a.ballShineModel.get()) return "balls";
  if (m == a.pinPickerModel.get() || m == a.pinPickerOpenModel.get() ||
      m == a.pinPickerCaseModel.get() || m == a.sweeperModel.get() ||
      m == a.sweeperBannerModel.get())
    return "pinsetter";
  if (In(m, a.oilModels, 10)) return "oil map";
  if (m == a.monitorScreenModel.get() || In(m, a.monitorNumberModels, 13)) return "score monitor";
  if (m == a.titleBackdropModel.get() || m == a.ballBackdropModel.get() ||
      m == a.optionsBackdropModel.get() || m == a.highScoreBackdropModel.get())
    return "backdrop";
  // A model matched by no test above lands here, so a newly added model needs its own test or its
  // cost is counted as aiming aids.
  return "aiming aids";
}

void OnModelDraw(const Model& model, DrawVariant variant) {
  const char* step = StepOf(model, variant);
  // Marks only when the step changes: ten pin draws in a row open "pins" once and add one
  // glFinish, not ten.
  if (!stepClock.Current() || std::strcmp(step, stepClock.Current()) != 0) stepClock.Mark(step);
}

FrameView view;

// DrawInGameFrame, step by step (no "Game Complete": the views are mid-game).
void DrawGameStepped() {
  // The camera set-up, and whatever else runs before the first model draw, is charged to this step
  // as well.
  stepClock.Mark("clear");
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  PlaceInGameCamera(view);
  glEnable(GL_TEXTURE_2D);
  const bool scissored = ScissorOutScorePanel(view);
  DrawLaneSet(view);
  DrawRackBall(view);
  DrawPinsetterDeck(view);
  DrawSweeper(view);
  if (view.cameraView == 1 || view.cameraView == 2) {
    // Marked by hand so that oil drawn without a model draw, which the hook would not see, is
    // still charged here.
    stepClock.Mark("oil map");
    DrawLaneOil(view);
  }
  DrawPinShadows(view);
  DrawPins(view);
  DrawLaneBall(view);
  // The scissor is for the lane scene only; the aids, arm, monitor and text that follow are drawn
  // without it.
  if (scissored) glDisable(GL_SCISSOR_TEST);
  // The aids are drawn relative to the ball, whose y runs along the GL's z axis. The opposite move
  // afterwards puts the origin back for the arm: a ball at (2, 30) gives moves of (2, 0, 30) and
  // (-2, 0, -30).
  glTranslatef(view.drawnBallX, 0, view.drawnBallY);
  DrawAimingAids(view);
  glTranslatef(-view.drawnBallX, 0, -view.drawnBallY);
  DrawBowlerArmPasses(view);
  if (view.scoreSheetSlide < 200) {
    stepClock.Mark("score monitor");
    DrawScoreMonitor(view);
  }
  stepClock.Mark("text/HUD");
  DrawHintOverlay(view);
}

// Text runs before the first model of a menu screen: its heading and items.
void DrawMenuStepped() {
  stepClock.Mark("clear");
  BeginMenuFrame();
  // From here the model hook changes the steps; text drawn after a model stays in that model's
  // step.
  stepClock.Mark("text/HUD");
  if (view.screenMode == TitleMenu) DrawTitleMenu(view);
  else if (view.screenMode == BallSelect) DrawBallSelect(view);
}

void DrawStepped() {
  stepClock.Mark("frame view copy");
  // Taken first, because the drawing below reads this copy and not `game`.
  TakeFrameView(view);
  ApplyFrameStartMaterial();
  if (view.screenMode == InGame) DrawGameStepped();
  else DrawMenuStepped();
  // Closes the last step, so its figures are in the buckets before they are read and the time
  // between frames is charged to none.
  stepClock.Mark(nullptr);
}

constexpr BenchView kViews[] = {
    {"title", TitleMenu, 3, 0, 0},          {"ball selection", BallSelect, 3, 0, 0},
    {"game, Low", InGame, 0, 0, 0},         {"game, Medium", InGame, 1, 0, 0},
    {"game, High", InGame, 2, 0, 0},        {"game, Ultimate", InGame, 3, 0, 0},
    {"pin deck (Q)", InGame, 3, 1, 0},      {"low view with oil (O)", InGame, 3, 0, 1},
    {"overhead with oil (P)", InGame, 3, 0, 2},
};

double PlainFrameMs(int frames) {
  // One frame outside the timing, so that anything built on first drawing is not averaged in.
  DrawFrame();
  glFinish();
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < frames; ++i) {
    DrawFrame();
    glFinish();
  }
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames;
}

void ProfileView(HeadlessGl& gl, const BenchView& v, int frames, bool compiled) {
  SetBenchView(v);
  SetModelDrawPath(compiled ? ModelDrawPath::Compiled : ModelDrawPath::Literal);
  SetOilMapPath(compiled ? OilMapPath::Batched : OilMapPath::Literal);
  const double plain = PlainFrameMs(frames);
  // Read before the stepped drawing replaces the picture; it is the last plain frame.
  const std::vector<uint8_t> reference = gl.Pixels();

  // Set only after the plain timing, which would otherwise include the hook's glFinish calls.
  SetModelDrawHook(OnModelDraw);
  stepClock.Reset();
  DrawStepped();  // warm
  const bool same = gl.Pixels() == reference;
  // Drops the warm-up frame's figures, so the buckets hold exactly `frames` frames.
  stepClock.Reset();
  for (int i = 0; i < frames; ++i) DrawStepped();
  // Removed so that the next view's plain frames run without it.
  SetModelDrawHook(nullptr);

  double total = 0;
  for (auto& [name, b] : stepClock.Buckets()) total += b.ms;
  std::printf("\n### %s, %s: %.1f ms a frame (%.0f fps); stepped %.1f ms%s\n\n", v.name,
              compiled ? "compiled" : "literal", plain, 1000 / plain, total / frames,
              same ? "" : " (STEPPED PICTURE DIFFERS)");
  std::printf("| step | share | ms | vertices | fragments shaded | pixels passed |\n");
  std::printf("|---|---|---|---|---|---|\n");
  for (const std::string& name : stepClock.Order()) {
    const Bucket& b = stepClock.Buckets()[name];
    // Shares are of the stepped total, not the plain time: 80 ms out of 400 over 40 frames prints
    // 20 % and 2.00 ms. The counts use whole-number division, so 100 vertices over 40 frames print
    // as 2.
    std::printf("| %s | %.0f %% | %.2f | %ld | %ld | %ld |\n", name.c_str(), 100 * b.ms / total,
                b.ms / frames, b.vertices / frames, b.shaded / frames, b.pixels / frames);
  }
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  // At least one frame, since the averages divide by it: "0" or a word that is no number gives 1,
  // and no argument gives 40.
  const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
  const std::string paths = argc > 2 ? argv[2] : "both";
  std::string error;
  HeadlessGameOptions options;  // 1024x768, seed 1
  std::unique_ptr<HeadlessGl> gl = StartHeadlessGame(options, &error);
  if (!gl) {
    std::fprintf(stderr, "quorvex_frame_profile: %s\n", error.c_str());
    return 1;
  }
  PrepareBenchStates();
  std::printf("%s\n", reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  for (const BenchView& v : kViews) {
    // Each test excludes only the other path's name, so "both", or any other word, runs the two.
    if (paths != "compiled") ProfileView(*gl, v, frames, false);
    if (paths != "literal") ProfileView(*gl, v, frames, true);
  }
  return 0;
}
