#pragma once
// Network probes.

// True when a TCP socket can be bound to `port` on all local IPv4 addresses the way the servers bind it:
// on Linux with address reuse, so that a port held only by closing connections (TIME_WAIT) counts as free
// and one with a listener as busy; on Windows without. The socket is closed at once, so nothing stays
// open and another program may take the port afterwards.
bool CanBindPort(int port);

// True when a program accepts TCP connections on 127.0.0.1:`port`: a connection is made and closed at
// once, without sending anything.
bool PortAnswers(int port);
