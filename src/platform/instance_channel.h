#pragma once
// The channel through which a second start of the program reaches the first one. It is private to the
// user who runs the program and to the install folder of the running program: another user's start can
// neither reach nor block it, and two install trees may run side by side.
//
// The channel is the instance lock: the running program claims it first thing in its start-up, before it
// touches servers, ports or files, and listens on it from then on. A start that finds it held leaves an
// activation request and ends; the holder serves the request once its exam window is free (after its
// start-up, or after a hand-in), so neither side ever waits for the other.
#include <string>

// On Windows the request is this message posted to the running program's window (WM_ACTIVATE_INSTANCE),
// whose handler restores it and brings it to the front; a request made before that window exists is kept
// in the channel until the window takes it (AcceptActivation).
inline constexpr unsigned ACTIVATE_INSTANCE_MESSAGE = 1126;

// Claims the channel `name` (the window's title) for this process and listens on it. Returns a handle, or -1 when another
// process holds it or it cannot be created.
int ClaimInstanceChannel(const std::string& name);

// Leaves an activation request with the process of the same user that holds the channel `name`, without
// waiting for it to be served. True when such a process took the request.
bool RequestActivation(const std::string& name);

// Takes one waiting request from a claimed channel (without blocking when none waits). True when it was
// an activation request of the same user, which the caller then carries out.
bool AcceptActivation(int channel);

void CloseInstanceChannel(int channel);
