; The Quorvex installer: the game folder under Program Files, Start-menu
; shortcuts for the game and its settings, and an uninstaller (also listed in
; the system's "Installed apps").
;
;   makensis -DVERSION=1.0.0 -DSOURCE=build-windows/Quorvex \
;            -DOUTFILE=build-windows/Quorvex-1.0.0-setup.exe quorvex.nsi
;
; Settings and scores are not the installer's: the game keeps them in the
; player's own folder (%APPDATA%\Quorvex) when Program Files is not writable,
; so the uninstaller leaves them, as it leaves files the game wrote here.

Unicode true
; A 64-bit installer: the game is a 64-bit program, and so is the uninstaller.
Target amd64-unicode
SetCompressor /SOLID lzma

!ifndef VERSION
  !error "VERSION not given"
!endif
!ifndef SOURCE
  !error "SOURCE (the game folder) not given"
!endif
!ifndef OUTFILE
  !define OUTFILE "Quorvex-${VERSION}-setup.exe"
!endif

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvex"

Name "Quorvex"
Caption "Quorvex ${VERSION} Setup"
OutFile "${OUTFILE}"
Icon "${SOURCE}\quorvex.ico"
UninstallIcon "${SOURCE}\quorvex.ico"
InstallDir "$PROGRAMFILES64\Quorvex"
InstallDirRegKey HKLM "Software\Quorvex" "InstallDir"
RequestExecutionLevel admin
ShowInstDetails show

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Quorvex"
VIAddVersionKey "FileDescription" "Quorvex Setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "CompanyName" "Quorvex"
VIAddVersionKey "LegalCopyright" ""

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Quorvex"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File "${SOURCE}\quorvex.exe"
  File "${SOURCE}\config.exe"
  File "${SOURCE}\quorvex-check.exe"
  File "${SOURCE}\quorvex.ico"
  SetOutPath "$INSTDIR\data"
  File /r "${SOURCE}\data\*.*"
  ; The shortcuts start in the game's folder (the last output path set).
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  CreateDirectory "$SMPROGRAMS\Quorvex"
  CreateShortcut "$SMPROGRAMS\Quorvex\Quorvex.lnk" "$INSTDIR\quorvex.exe" "" "$INSTDIR\quorvex.exe" 0
  CreateShortcut "$SMPROGRAMS\Quorvex\Quorvex settings.lnk" "$INSTDIR\config.exe" "" "$INSTDIR\config.exe" 0
  CreateShortcut "$SMPROGRAMS\Quorvex\Uninstall Quorvex.lnk" "$INSTDIR\Uninstall.exe"

  WriteRegStr HKLM "Software\Quorvex" "InstallDir" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Quorvex"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Quorvex"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quorvex.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Quorvex\Quorvex.lnk"
  Delete "$SMPROGRAMS\Quorvex\Quorvex settings.lnk"
  Delete "$SMPROGRAMS\Quorvex\Uninstall Quorvex.lnk"
  RMDir "$SMPROGRAMS\Quorvex"

  ; Only what the installer put here: a folder the player chose may hold
  ; more, and the game's own files (Torvik.cfg, highscores.dat) are theirs.
  Delete "$INSTDIR\quorvex.exe"
  Delete "$INSTDIR\config.exe"
  Delete "$INSTDIR\quorvex-check.exe"
  Delete "$INSTDIR\quorvex.ico"
  RMDir /r "$INSTDIR\data"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"

  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "Software\Quorvex"
SectionEnd
