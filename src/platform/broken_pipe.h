#pragma once
// A write to a pipe or socket whose reader is gone (an office that crashed) fails with an error instead of
// ending the program. Called at the start of a program that talks to offices it may outlive, and by the
// LibreOffice backend before each office it starts (calling it again changes nothing).
void IgnoreBrokenPipes();
