// Every drawable object of the game, in its named slot. Slots are filled at
// start-up, get their textures in the renderer set-up and are only read after
// that, on the main thread.
#pragma once

#include <memory>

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
};

extern AssetCatalogue assets;

// Start-up steps 4 and 5: construct all 96 objects, then load them in
// catalogue order with the ball probe (sets game.ballCount/ballAngleStep).
// False on the first failed load, or when no ball texture exists.
void ConstructModels();
bool LoadModels();

// The renderer set-up's texture pass over every slot, in its order.
void LoadAllMaterialTextures();
