#pragma once

#include <QUrl>

// Turns Nagle's algorithm off on this process's open TCP connections to the
// URL's server.
//
// The network manager writes a request's head with the first part of its
// body, then the rest in pieces of 16 KB, and keeps its connections to a
// server for the next requests. With Nagle's algorithm on, the kernel holds
// the last piece of a large body until the server has acknowledged what went
// before, and a server that delays its acknowledgements does so only after
// about 40 ms: every request with a body larger than one segment waited that
// long for nothing (an offline logbook's upload, with its documents, four
// times). The manager offers no way to set a socket option, so the option is
// set on its connections, found by their peer's port, as soon as it reports
// written the request for which it opened a connection: the kernel then sends
// what it still holds at once, and the next requests on that connection are
// never held. Another connection of the program to the same port gains the
// option too, which only sends its data sooner.
//
// Does nothing where the open connections cannot be listed (outside Linux).
namespace LowDelaySockets {

// The number of connections it found to the server (set now or before).
int applyToConnectionsTo(const QUrl &server);

} // namespace LowDelaySockets
