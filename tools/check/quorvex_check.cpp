// Walks the asset catalogue exactly as the game's start-up does and prints one
// line per file the game would read: whether it is there and usable, and if
// not, why. Exits 1 when the game would refuse to start. Shows no message box.
// With --replay it proves a replay file's score instead (replay_check.h).
//
//   quorvex-check [game-folder]
//   quorvex-check --replay FILE

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bitmap/bmp_reader.h"
#include "game/assets/ms3d_loader.h"
#include "game/assets/outline_text.h"
#include "game/assets/textures.h"
#include "game/assets/asset_catalogue.h"
#include "game/shell/state/game_state.h"
#include "game/sim/sound_cue.h"
#include "platform/command_line.h"
#include "platform/file_kind.h"
#include "platform/utf8_path.h"
#include "tools/check/replay_check.h"

namespace {

// The two members answer different questions: firstRefusal alone decides exit status 1, while
// problems only feeds the closing count. A missing sound raises problems but leaves firstRefusal
// empty, so the program still exits with 0.
struct Report {
  std::string firstRefusal;  // why the game would not start; empty when it would
  int problems = 0;          // files that are missing or unusable, fatal or not

  // Keeps the first reason only. The checks go on past the point where the game would have
  // stopped, and later reasons would hide the one its user meets.
  void Refuse(const std::string& why) {
    if (firstRefusal.empty()) firstRefusal = why;
  }
};

void Line(const char* status, const std::string& file, const std::string& detail) {
  std::printf("  %-8s %s%s%s\n", status, file.c_str(), detail.empty() ? "" : ": ", detail.c_str());
}

// Builds the label from the parts that apply: a negative index means the slot is not an array
// element and gets no brackets, and a null override adds nothing.
std::string SlotName(const CatalogueLoad& load) {
  std::string name = load.slotName;
  if (load.index >= 0) name.append("[").append(std::to_string(load.index)).append("]");
  if (load.textureOverride) name += std::string(", texture ") + load.textureOverride;
  return name;
}

std::string Describe(const Model& model) {
  std::string text = std::to_string(model.meshCount) + " meshes, " +
                     std::to_string(model.materialCount) + " materials, " +
                     std::to_string(model.triangleCount) + " triangles, " +
                     std::to_string(model.vertexCount) + " vertices";
  std::string names;
  for (int32_t i = 0; i < model.materialCount; ++i) {
    const char* name = model.materials[i].textureFileName.get();
    names += names.empty() ? "" : ", ";
    // A material may have a null or an empty texture name; both are shown as "(none)" so that the
    // list still has one entry per material.
    names += (name && name[0]) ? name : "(none)";
  }
  if (model.materialCount > 0) text += "; textures " + names;
  return text;
}

// Model textures in the order the models name them, each file once.
struct TextureUse {
  std::string name;
  std::string user;
};

// Loads each model through the start-up walk and collects the texture names for
// CheckModelTextures. It also fills in game.ballCount, which the ball report below reads.
void CheckModels(Report& report, std::vector<TextureUse>& textures) {
  std::printf("Models, in start-up order:\n");
  ConstructModels();
  CatalogueVisitor visitor;
  // Lets the walk carry on when no ball is found, so the remaining files are still reported.
  visitor.continueWithoutBalls = true;
  visitor.load = [&](const CatalogueLoad& load) {
    std::string why;
    const std::string slot = SlotName(load);
    const std::string file = std::string(load.fileName) + " [" + slot + "]";
    if (!ReadMs3dFile(load.fileName, load.textureOverride, load.model, &why)) {
      // Has to be read before Refuse is called below, which fills firstRefusal and would make this
      // false for every model.
      const bool first = report.firstRefusal.empty();
      const bool missing = why == "missing";
      const char* stops = first ? "start-up stops here" : "";
      // The first refusal carries the note that start-up stops. If the reason were "bad header",
      // the first such model would show "bad header; start-up stops here" and a later one just
      // "bad header"; a later missing file shows no detail at all.
      Line(missing ? "missing" : "REFUSED", file, missing ? stops : why + (first ? "; " : "") + stops);
      ++report.problems;
      report.Refuse(std::string(load.fileName) + ": " + why +
                    " (the game shows \"Couldn't load the model data\\model.ms3d\")");
      // Gives the walk the same answer as a good model does, so one refused file does not hide the
      // state of those after it.
      return true;
    }
    Line("ok", file, Describe(*load.model));
    for (int32_t i = 0; i < load.model->materialCount; ++i) {
      const char* name = load.model->materials[i].textureFileName.get();
      if (!name || !name[0]) continue;
      bool known = false;
      // Names are compared exactly as written, and the first model to use one stays recorded as
      // its user. Two spellings of one file would be listed separately.
      for (const TextureUse& use : textures) known = known || use.name == name;
      if (!known) textures.push_back({name, load.fileName});
    }
    return true;
  };
  visitor.probed = [&](const char* path, bool present) {
    if (present) Line("ok", path, "ball " + std::to_string(game.ballCount));
    else Line("absent", path, "the ball probe ends here");
  };
  WalkLoadList(visitor);
  std::printf("  %d balls found", game.ballCount);
  // Having no ball at all is fatal. If a model was refused earlier, that reason stays the one
  // reported at the end, because Refuse does not replace it.
  if (game.ballCount == 0) {
    std::printf(": data/ball0000.bmp is needed\n");
    ++report.problems;
    report.Refuse("no ball texture (data/ball0000.bmp is missing)");
  } else {
    std::printf(", %g degrees apart on the carousel\n", game.ballAngleStep);
  }
}

// True when the picture is usable. `effect` says what the game does without it.
bool CheckPicture(Report& report, const std::string& path, const std::string& effect) {
  RgbImage image;
  std::string why;
  const BitmapError error = ReadBitmapFile(path.c_str(), &image, &why);
  if (error == BitmapError::None) {
    Line("ok", path, std::to_string(image.width) + " x " + std::to_string(image.height));
    return true;
  }
  // Each failure counts once as a problem, but nothing is refused here: whether a bad picture is
  // fatal depends on the caller.
  ++report.problems;
  if (error == BitmapError::Missing) {
    Line("missing", path, effect);
  } else {
    // The message's trailing newlines are removed so that it fits inside the quotes on a single
    // report line.
    std::string message = BitmapErrorMessage(error, path.c_str());
    while (!message.empty() && message.back() == '\n') message.pop_back();
    Line("REFUSED", path, why + " (the game shows \"" + message + "\"); " + effect);
  }
  return false;
}

// Never calls Refuse, since a model without its texture is still drawn. Bad textures add to the
// count and leave the exit status alone.
void CheckModelTextures(Report& report, const std::vector<TextureUse>& textures) {
  std::printf("Model textures:\n");
  for (const TextureUse& use : textures) {
    const std::string path = ModelTexturePath(use.name.c_str());
    // An empty path marks a name that would lead out of data/. It is reported under the model that
    // named it, and no file is opened for it.
    if (path.empty()) {
      ++report.problems;
      Line("unsafe", use.name, "named by " + use.user + "; leaves data/, drawn untextured");
      continue;
    }
    CheckPicture(report, path, "drawn untextured");
  }
}

void CheckTextTextures(Report& report) {
  std::printf("Text textures:\n");
  // Counts successes, as each true adds 1. One usable file is enough: with two bad and one good,
  // problems rises by 2 and nothing is refused.
  int usable = 0;
  for (const char* path : kTextTextureFiles)
    usable += CheckPicture(report, path, "its text is drawn without it");
  if (usable == 0) report.Refuse("no text texture is usable (the game window does not open)");
}

// A file whose first bytes match one of `magics`.
const char* CheckMagic(const char* path, std::initializer_list<const char*> magics, size_t length) {
  const FileKind kind = KindOfFile(path);  // a FIFO is not opened: it would wait for a writer
  if (kind == FileKind::Missing) return "missing";
  if (kind == FileKind::Other) return "not a regular file";
  std::FILE* file = std::fopen(path, "rb");
  if (!file) return "missing";
  // Room for 12 bytes, so `length` may be at most 12, and no longer than any of the magics given.
  char head[12] = {};
  const size_t read = std::fread(head, 1, sizeof head, file);
  std::fclose(file);
  // Null is the good result here, meaning no problem. A file shorter than `length` matches
  // nothing, even if the bytes it has agree.
  for (const char* magic : magics)
    if (read >= length && std::memcmp(head, magic, length) == 0) return nullptr;
  return "unrecognised contents";
}

void CheckSounds(Report& report) {
  std::printf("Sounds:\n");
  // Goes by cue and not by file, so a file shared by two cues would be listed, and counted if bad,
  // once for each.
  for (int cue = 0; cue < kCueCount; ++cue) {
    const char* path = CueFileName(static_cast<Cue>(cue));
    const char* problem = CheckMagic(path, {"RIFF"}, 4);
    if (!problem) {
      std::FILE* file = std::fopen(path, "rb");
      char head[12] = {};
      // "RIFF" also opens other kinds of file, so a second look is needed: the type stands at
      // bytes 8 to 11, after the tag and a four-byte size. Fewer than 12 bytes cannot hold it.
      const size_t read = std::fread(head, 1, sizeof head, file);
      std::fclose(file);
      if (read < 12 || std::memcmp(head + 8, "WAVE", 4) != 0) problem = "not a WAV file";
    } else if (std::strcmp(problem, "unrecognised contents") == 0) {
      // Only the general wording is replaced; "missing" and "not a regular file" keep their own
      // text.
      problem = "not a WAV file";
    }
    if (problem) ++report.problems;
    const bool missing = problem && std::strcmp(problem, "missing") == 0;
    Line(problem ? (missing ? "missing" : "REFUSED") : "ok", path,
         problem ? (missing ? std::string("stays silent") : std::string(problem) + ", stays silent") : "");
  }
}

// The game's own face test: a font it refuses is replaced by a system face,
// whose other widths put the menu texts off their hit boxes.
void CheckFont(Report& report) {
  std::printf("Font:\n");
  const char* path = outlineFontFile;
  std::error_code error;
  if (IsUsableOutlineFont(path)) {
    Line("ok", path, "");
    return;
  }
  // A bad font counts as a problem but is not a refusal, because the game has a face to fall back
  // on.
  ++report.problems;
  if (!std::filesystem::exists(path, error))
    Line("missing", path, "the text is drawn in a system face");
  else
    Line("REFUSED", path, "not a usable TrueType face; the text is drawn in a system face");
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args = Utf8Arguments(argc, argv);
  // From here argc counts the converted arguments, so the tests below agree with the indexes into
  // args.
  argc = static_cast<int>(args.size());
  if (argc == 3 && args[1] == "--replay") return CheckReplay(args[2].c_str());
  // Without this test a lone "--replay" would be taken for the name of a game folder.
  const bool replayAlone = argc == 2 && args[1] == "--replay";
  if (argc > 2 || replayAlone || (argc == 2 && (args[1] == "-h" || args[1] == "--help"))) {
    std::printf("usage: quorvex-check [game-folder]\n"
                "       quorvex-check --replay FILE\n"
                "Checks every file the game reads at start-up, from the game's folder\n"
                "(the current directory unless one is given). Exit status 1 when the\n"
                "game would refuse to start.\n"
                "With --replay, plays the replay file's game again without drawing and\n"
                "prints each ball, the frame totals and last \"score N\". Exit status 1\n"
                "when the file is refused.\n");
    // Help that was asked for exits with 0 and wrong usage with 2, which leaves 1 to mean that the
    // game or the replay is refused.
    return argc > 2 || replayAlone ? 2 : 0;
  }
  std::error_code error;
  // The checks use paths relative to the game's folder, so it must be entered before any of them
  // runs. With no argument, error stays clear and the current directory is used.
  if (argc == 2) std::filesystem::current_path(PathFromUtf8(args[1]), error);
  if (error) {
    std::printf("quorvex-check: cannot enter %s\n", args[1].c_str());
    return 2;
  }
  std::printf("Checking the game's files in %s\n",
              Utf8FromPath(std::filesystem::current_path(error)).c_str());

  Report report;
  std::vector<TextureUse> textures;
  // Must run before CheckModelTextures, which has nothing to look at until this has filled
  // textures.
  CheckModels(report, textures);
  CheckModelTextures(report, textures);
  CheckTextTextures(report);
  CheckSounds(report);
  CheckFont(report);

  // Tested before the problem count, since a refusal outweighs it. Problems without a refusal fall
  // through to the summary and exit with 0.
  if (!report.firstRefusal.empty()) {
    std::printf("The game would refuse to start: %s.\n", report.firstRefusal.c_str());
    return 1;
  }
  if (report.problems > 0)
    std::printf("The game would start; %d file%s above %s missing or unusable.\n", report.problems,
                report.problems == 1 ? "" : "s", report.problems == 1 ? "is" : "are");
  else
    std::printf("The game would start; every file is usable.\n");
  return 0;
}
