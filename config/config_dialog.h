// The configuration program's dialog: "Torvik.cfg" shown as radio buttons and
// a check box, three presets, and the file written on OK.
#pragma once

#include <cstdint>

#include "config/app_icon.h"
#include "config/modal_dialog.h"

class ConfigDialog : public ModalDialog {
 public:
  ConfigDialog();

  int32_t soundOn = 0;           // "Use Sound": 1 checked, 0 clear
  int32_t bitDepthIndex = -1;    // checked button of each group, -1 none
  int32_t refreshIndex = -1;
  int32_t resolutionIndex = -1;
  AppIcon appIcon;

  void ExchangeConfigData(DataExchange& exchange);
  // The defaults, then whatever "Torvik.cfg" holds, loaded into the controls.
  bool InitConfigDialog();
  // Saves the controls and writes "Torvik.cfg". When the file cannot be
  // written the user is told why and the dialog stays open.
  void AcceptConfig();
  void ApplyCompatibilityPreset();
  void ApplyDefaultPreset();
  void ApplyPreferredPreset();
  void PaintConfigDialog(DialogPainter& painter);
  const AppIcon* QueryConfigDragIcon();

 private:
  void ExchangeData(DataExchange& exchange) override { ExchangeConfigData(exchange); }
  bool InitDialog() override { return InitConfigDialog(); }
  void Accept() override { AcceptConfig(); }
  void Paint(DialogPainter& painter) override { PaintConfigDialog(painter); }
  const AppIcon* QueryDragIcon() override { return QueryConfigDragIcon(); }

  void ApplyPreset(int32_t resolution, int32_t bitDepth, int32_t refresh);
};
