#pragma once
// Network probes.

// True when a TCP socket can be bound to `port` on all local IPv4 addresses the way the servers bind it:
// on Linux with address reuse, so that a port held only by closing connections (TIME_WAIT) counts as free
// and one with a listener as busy; on Windows without. The socket is closed at once, so nothing stays
// open and another program may take the port afterwards.
bool CanBindPort(int port);

// True when something accepts TCP connections on `port` of the loopback address (the connection is closed
// at once, before anything is sent).
bool PortAccepts(int port);
