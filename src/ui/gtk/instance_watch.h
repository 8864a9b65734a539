#pragma once
// Answers a second start's activation requests from the window's event loop.
#include <functional>

// Calls `activate` for every activation request of the same user on the claimed instance channel, those
// left while the window did not exist yet included. Returns the watch's GLib source id; 0 (nothing
// watched) for a channel of -1 (none could be claimed).
unsigned WatchInstanceChannel(int channel, std::function<void()> activate);
