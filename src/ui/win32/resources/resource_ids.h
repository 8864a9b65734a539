#pragma once
// Numbers of the program's resources, shared by examhost.rc and the shell's code.
#define IDD_EXAM_WINDOW 102
#define IDI_EXAM_ICON 128
#define IDB_SPLASH 136
