; The Windows installer of the exam host, built by scripts/make-windows-setup (the `installer` target of
; the mingw build) with makensis, which passes:
;   STAGE      the install tree to pack: the programs, conf\global.ini, server\ and updates\
;   FILE_LIST  an include file made from that tree: the macros EMPTY_FOLDERS (CreateDirectory for its empty
;              folders, which File /r leaves out) and INSTALLED_FILES (Delete and RMDir for exactly its files
;              and folders, deepest first)
;   OUTFILE    the setup program to write
;   VERSION    the program's version
;   SERVERS    1 when the tree holds the Windows nginx and php-cgi, 0 when the exam site's publisher adds them
; The host keeps its configuration, the site's data and its updates beside itself, so it is installed per
; user into a folder the user can write (the user chooses it; silent: setup.exe /S /D=<folder>).
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "WordFunc.nsh"
!include /CHARSET=UTF8 "${FILE_LIST}"

!define PRODUCT "中级职称无纸化考试模拟系统"
!define REGISTRY_KEY "Software\examhost"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\examhost"
; The host sets the WebBrowser control's document mode for itself under this key.
!define BROWSER_EMULATION_KEY "Software\Microsoft\Internet Explorer\Main\FeatureControl\FEATURE_BROWSER_EMULATION"
; The running host holds this mutex, named by the window's title and its install folder (lower case, with
; slashes): an install or uninstall while the exam runs would overwrite or delete files in use.
!define HOST_TITLE "中级职称无纸化考试模拟系统 －Brenvale"
!define RUNNING_INSTALL_TEXT "模考系统正在运行：请先退出模考系统，再安装。"
!define RUNNING_UNINSTALL_TEXT "模考系统正在运行：请先退出模考系统，再卸载。"
!define NO_SERVERS_TEXT "此安装包不含网页服务器：考试网站的发布者须把 Windows 版 nginx（nginx.exe）放入 $INSTDIR\server\nginx，把 PHP（php-cgi.exe 及其文件）放入 $INSTDIR\server\php，程序才能启动。"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\examhost"
InstallDirRegKey HKCU "${REGISTRY_KEY}" "InstallDir"
RequestExecutionLevel user
ShowInstDetails show
ShowUninstDetails show

!define MUI_PAGE_CUSTOMFUNCTION_LEAVE RefuseWhileTheExamRuns
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"

; The version information names no copyright holder.
!pragma warning disable 9100
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileDescription" "${PRODUCT} 安装程序"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductVersion" "${VERSION}"

!if ${SERVERS} == 0
  !warning "built without the Windows nginx and php-cgi: the exam site's publisher must add them"
!endif

; Sets $0 to 1 when the host installed in $INSTDIR runs, else 0.
!macro FIND_RUNNING_HOST
  StrCpy $1 $INSTDIR
  StrLen $2 $1
  System::Call 'user32::CharLowerBuffW(w r1r1, i r2)'
  ${WordReplace} $1 "\" "/" "+" $1
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "Local\${HOST_TITLE}|$1") p .r2'
  StrCpy $0 0
  ${If} $2 P<> 0
    System::Call 'kernel32::CloseHandle(p r2)'
    StrCpy $0 1
  ${EndIf}
!macroend

; A silent install over a running exam ends with exit status 2 before it touches a file.
Function .onInit
  !insertmacro FIND_RUNNING_HOST
  ${If} $0 == 1
    MessageBox MB_OK|MB_ICONSTOP "${RUNNING_INSTALL_TEXT}" /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
FunctionEnd

; The folder chosen on the directory page: the candidate may end the exam and go on.
Function RefuseWhileTheExamRuns
  !insertmacro FIND_RUNNING_HOST
  ${If} $0 == 1
    MessageBox MB_OK|MB_ICONSTOP "${RUNNING_INSTALL_TEXT}"
    Abort
  ${EndIf}
FunctionEnd

Function un.onInit
  !insertmacro FIND_RUNNING_HOST
  ${If} $0 == 1
    MessageBox MB_OK|MB_ICONSTOP "${RUNNING_UNINSTALL_TEXT}" /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*.*"
  !insertmacro EMPTY_FOLDERS
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; Shortcuts start the host in its folder.
  SetOutPath "$INSTDIR"
  CreateDirectory "$SMPROGRAMS\${PRODUCT}"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk" "$INSTDIR\examhost.exe"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\卸载${PRODUCT}.lnk" "$INSTDIR\uninstall.exe"
  CreateShortcut "$DESKTOP\${PRODUCT}.lnk" "$INSTDIR\examhost.exe"

  WriteRegStr HKCU "${REGISTRY_KEY}" "InstallDir" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1

  !if ${SERVERS} == 0
    DetailPrint "${NO_SERVERS_TEXT}"
    MessageBox MB_OK|MB_ICONEXCLAMATION "${NO_SERVERS_TEXT}" /SD IDOK
  !endif
SectionEnd

Section "Uninstall"
  ; What the program writes beside its files: downloaded updates, the updater it replaced, the site's data,
  ; the servers' logs and temporary files.
  RMDir /r "$INSTDIR\updates"
  RMDir /r "$INSTDIR\server\data"
  RMDir /r "$INSTDIR\server\nginx\logs"
  RMDir /r "$INSTDIR\server\nginx\temp"
  Delete "$INSTDIR\update.exe_*"
  Delete "$INSTDIR\update.exe.bak"
  ; The installed files, then their folders when empty: files the user put there stay.
  !insertmacro INSTALLED_FILES
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"

  Delete "$DESKTOP\${PRODUCT}.lnk"
  Delete "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk"
  Delete "$SMPROGRAMS\${PRODUCT}\卸载${PRODUCT}.lnk"
  RMDir "$SMPROGRAMS\${PRODUCT}"
  DeleteRegValue HKCU "${BROWSER_EMULATION_KEY}" "examhost.exe"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "${REGISTRY_KEY}"
SectionEnd
