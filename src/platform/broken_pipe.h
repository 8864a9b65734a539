#pragma once
// A write to a pipe or socket whose reader is gone (an office that crashed) fails with an error instead of
// ending the program. Called once at the start of a program that talks to offices it may outlive.
void IgnoreBrokenPipes();
