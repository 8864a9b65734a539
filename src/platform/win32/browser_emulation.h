#pragma once
// The document mode of the WebBrowser control hosted by this program (Windows only).
//
// A program that hosts the control gets the engine's oldest compatibility mode unless the per-user
// feature key FEATURE_BROWSER_EMULATION names its executable. Exam pages are written for the current
// engine, so the host names itself there before it creates the control: under HKEY_CURRENT_USER,
//   Software\Microsoft\Internet Explorer\Main\FeatureControl\FEATURE_BROWSER_EMULATION
// value "<exe file name>" (REG_DWORD) = 11001, the newest mode whatever the page's DOCTYPE.
// Needs no administrator rights; other programs are unaffected.

inline constexpr unsigned long NEWEST_BROWSER_MODE = 11001;

// Writes the value for the running executable's file name. False when the key cannot be written (the
// control then runs in its default mode).
bool UseNewestBrowserMode();
