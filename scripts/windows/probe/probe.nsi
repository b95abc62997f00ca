; A trivial installer: makensis runs on Linux and the result installs under Wine.
Unicode true
; The 64-bit stub: Debian's wine64 alone runs no 32-bit program.
Target amd64-unicode
Name "Quorvex probe"
OutFile "probe-setup.exe"
InstallDir "$PROGRAMFILES64\Quorvex probe"
RequestExecutionLevel admin
Page directory
Page instfiles

Section "Probe"
  SetOutPath "$INSTDIR"
  File "probe_child.exe"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateDirectory "$SMPROGRAMS\Quorvex probe"
  CreateShortcut "$SMPROGRAMS\Quorvex probe\Probe.lnk" "$INSTDIR\probe_child.exe"
SectionEnd

Section "Uninstall"
  Delete "$INSTDIR\probe_child.exe"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Quorvex probe\Probe.lnk"
  RMDir "$SMPROGRAMS\Quorvex probe"
SectionEnd
