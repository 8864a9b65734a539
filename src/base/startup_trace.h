#pragma once
// A developer's trace of the start-up. With EXAMHOST_TRACE set (to anything but an empty value) in the
// environment, every step writes one line to standard error:
//   <program> trace: <milliseconds since the program was loaded> <step>
// Without it nothing is written and a step costs one test of a flag.

// Notes that `step` (plain text) was reached now. Safe from any thread.
void TraceStep(const char* step);
