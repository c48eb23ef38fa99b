; The installer of zalvon.exe, made by scripts/package-windows.sh with NSIS (makensis):
;   makensis -DVERSION=0.1.0 -DFILES=folder -DOUTFILE=setup.exe win32/installer.nsi
; FILES holds zalvon.exe, README.txt and the licences folder. Installs for the current user
; only, so no administrator rights are asked for; a Start menu entry, an entry in "Apps" with
; the uninstaller, and the ".rir" association through the same per-user keys the program
; writes at every start (win32/file_association.cpp).

Unicode true
; The version resource needs no copyright line.
!pragma warning disable 9100
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define PRODUCT "Zalvon"
!define CLASSES "Software\Classes"
!define FILE_TYPE "rir.File"
!define APPS_ENTRY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zalvon"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${APPS_ENTRY}" "InstallLocation"
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${PRODUCT} setup"
VIAddVersionKey "FileVersion" "${VERSION}"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section
    SetRegView 64
    SetOutPath "$INSTDIR"
    File "${FILES}\zalvon.exe"
    File "${FILES}\README.txt"
    SetOutPath "$INSTDIR\licences"
    File "${FILES}\licences\*.*"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\zalvon.exe"

    WriteRegStr HKCU "${CLASSES}\.rir" "" "${FILE_TYPE}"
    WriteRegStr HKCU "${CLASSES}\${FILE_TYPE}" "" "Zalvon Settings file"
    WriteRegStr HKCU "${CLASSES}\${FILE_TYPE}\DefaultIcon" "" "$INSTDIR\zalvon.exe,1"
    WriteRegStr HKCU "${CLASSES}\${FILE_TYPE}\shell\open\command" "" '"$INSTDIR\zalvon.exe" "%1"'
    ; SHCNE_ASSOCCHANGED: Explorer shows the new icon and open command at once.
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

    WriteRegStr HKCU "${APPS_ENTRY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${APPS_ENTRY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${APPS_ENTRY}" "DisplayIcon" "$INSTDIR\zalvon.exe"
    WriteRegStr HKCU "${APPS_ENTRY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${APPS_ENTRY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${APPS_ENTRY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${APPS_ENTRY}" "NoModify" 1
    WriteRegDWORD HKCU "${APPS_ENTRY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetRegView 64
    ; The association goes only while it still opens this copy: another program, or another
    ; copy of this one, may have taken ".rir" since.
    ReadRegStr $0 HKCU "${CLASSES}\${FILE_TYPE}\shell\open\command" ""
    StrCmp $0 '"$INSTDIR\zalvon.exe" "%1"' 0 association_done
    DeleteRegKey HKCU "${CLASSES}\${FILE_TYPE}"
    ReadRegStr $0 HKCU "${CLASSES}\.rir" ""
    StrCmp $0 "${FILE_TYPE}" 0 association_done
    DeleteRegKey HKCU "${CLASSES}\.rir"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
association_done:

    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    Delete "$INSTDIR\zalvon.exe"
    Delete "$INSTDIR\README.txt"
    RMDir /r "$INSTDIR\licences"
    ; The program's layout file lives beside it.
    Delete "$INSTDIR\Zalvon.ini"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${APPS_ENTRY}"
SectionEnd
