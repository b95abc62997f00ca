// Every drawable object of the game, in its named slot. Slots are filled at
// start-up, get their textures in the renderer set-up and are only read after
// that, on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/assets/model.h"

struct AssetCatalogue {
  std::unique_ptr<Model> ballBackdropModel, titleBackdropModel, optionsBackdropModel,
      highScoreBackdropModel;
  std::unique_ptr<Model> pinModels[4];
  std::unique_ptr<Model> cursorPinModel, pinPickerModel, pinPickerOpenModel,
      pinPickerCaseModel, sweeperModel, sweeperBannerModel, pinShadowModel;
  std::unique_ptr<Model> handModel, handReleasedModel, forearmModel, upperArmModel;
  std::unique_ptr<Model> ballModels[36];
  std::unique_ptr<Model> gutterShadowModel, ballShineModel, ballShadowModel;
  std::unique_ptr<Model> aimArrowModel, aimArrowHeadModel, arrowBaseModel, arrowMidModel,
      arrowHeadModel, powerBaseModel, powerSidesModel, powerMeterModel;
  std::unique_ptr<Model> oilModels[10];
  std::unique_ptr<Model> laneModel, ceilingModel, rightWallModel, leftWallModel,
      monitorScreenModel;
  std::unique_ptr<Model> monitorNumberModels[13];
  std::unique_ptr<Model> ballReturnModel, ballReturnShaderModel;
  // Lighter pins and pin shadow for pins drawn small (see PinDrawnSmall).
  std::unique_ptr<Model> pinFarModels[4];
  std::unique_ptr<Model> pinShadowFarModel;
  // The rack on the first deck of each neighbouring unit.
  std::unique_ptr<Model> standingRackModel;
};

extern AssetCatalogue assets;

// One row of the catalogue: a slot or an array of slots, the model file each
// loads and the texture each is given instead of its own.
struct CatalogueRow {
  const char* slotName;                                // "pinModels"
  std::unique_ptr<Model>* (*firstSlot)(AssetCatalogue&);
  int count;                                           // slots in the row
  const char* file;                                    // a %d pattern takes the index
  const char* const* files;                            // or one per slot
  const char* texture;                                 // an override for every slot (%02d,
                                                       // %04d take the index), or null
  const char* const* textures;                         // or one per slot; null: its own
  bool lastIndexFirst;                                 // walked from the last slot down
  bool ballProbe;                                      // one slot per ball texture found
  int texturePass;                                     // the set-up's texture order, 1 first
};

// The catalogue in start-up load order: the one list of every model file, its
// slots and their texture overrides, walked by start-up, the renderer set-up,
// quorvex-check and the tests.
extern const CatalogueRow kCatalogue[];
extern const int kCatalogueRowCount;

// The model file of slot `index` of the row ("data/Oil3.ms3d"), and its
// texture override or "" for none.
std::string CatalogueModelFile(const CatalogueRow& row, int index);
std::string CatalogueTexture(const CatalogueRow& row, int index);

// Every model file the catalogue names, once each, in load order (quorvex-check, tests).
std::vector<std::string> CatalogueModelFiles();

// Start-up, before the window and without a context (no GL texture is made yet):
// construct all 102 objects, then load them in catalogue order with the ball
// probe (sets game.ballCount/ballAngleStep). False on the first failed load, or
// when no ball texture exists.
void ConstructModels();
bool LoadModels();

// The renderer set-up's texture pass over every slot, in its order, with the
// context current: where every model texture is really made.
void LoadAllMaterialTextures();
// One load of the start-up list: the slot's model, its file and override.
struct CatalogueLoad {
  Model* model;
  const char* fileName;
  const char* textureOverride;  // null for none
  const char* slotName;         // e.g. "pinModels"
  int index;                    // array index, -1 for a single slot
};

struct CatalogueVisitor {
  // Called for each load in order; false stops the walk.
  std::function<bool(const CatalogueLoad&)> load;
  // Optional: each ball texture the probe tries, and whether it opened.
  std::function<void(const char* path, bool present)> probed;
  // The game refuses to start without a ball; a checker walks on to report
  // every file.
  bool continueWithoutBalls = false;
};

// Walks the load list exactly as start-up does, on the slots of `assets`
// (ConstructModels first): the probe opens data/ball%04d.bmp with "rb" up to
// the first gap (at most 36) and loads one ball per texture, then sets
// game.ballCount and game.ballAngleStep (0 when there is no ball). False when
// a load stopped the walk, or when no ball texture exists (unless
// continueWithoutBalls).
bool WalkLoadList(const CatalogueVisitor& visitor);
