#pragma once
// The exam view is drawn in software (WebKit's hardware acceleration is off), yet GTK and WebKit's UI side
// would each open a GL display at start-up and so load Mesa with its LLVM, about 55 MB resident in the
// program for nothing. WebKit's web process does need GL: it ends at once without a display.

// Before gtk_init: GTK's GL and the EGL drivers are hidden from this process.
void KeepGlOutOfTheProgram();
// Once the first web view is set up (WebKit's UI side has made its EGL calls), before its first load starts
// the web process: the environment is as it was, so the web process, and every program started later,
// finds GL again.
void LetChildProcessesUseGl();
