#pragma once
// The screen's scale: the program is DPI aware, so its windows are sized in pixels, and sizes given for an
// ordinary screen (96 dots per inch) are scaled by the screen's DPI (150 % at 144 DPI) to look the same.

// A length for a 96-DPI screen in pixels of this screen.
int ScaledToScreen(int length);
