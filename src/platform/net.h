#pragma once
// Network probes.

// True when the web server could listen on `port`: on Linux a TCP socket binds it on all local IPv4
// addresses with address reuse, as nginx does, so that a port held only by closing connections
// (TIME_WAIT) counts as free and one with a listener as busy; on Windows one binds 127.0.0.1, where the
// server listens, for exclusive use, so that a program on 127.0.0.1 or on all addresses makes it busy. The
// socket is closed at once, so nothing stays open and another program may take the port afterwards.
bool CanBindPort(int port);

// True when a program accepts TCP connections on 127.0.0.1:`port`: a connection is made and closed at
// once, without sending anything.
bool PortAnswers(int port);
