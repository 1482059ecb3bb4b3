#pragma once

#include <QUrl>

// Turns Nagle's algorithm off on this process's open TCP connections to the
// URL's server.
//
// The network manager writes a request's head with the first part of its body,
// then the rest in small pieces, and keeps its connections to a server for the
// next requests. With Nagle's algorithm on, the last piece of a large body
// waits until the server acknowledges the first, which a server that delays
// its acknowledgements does only after about 40 ms: every large upload then
// waited that long for nothing. The manager offers no way to set a socket
// option, so the option is set on the connections it keeps, found by their
// peer's port, once an exchange with that server has ended: the next request
// on them goes out at once. (Another connection of the program to the same
// port gains the option too, which only sends its data sooner.) (A new connection's first request is not held back: a
// server acknowledges at once at the start of a connection.)
//
// Does nothing where the open connections cannot be listed (outside Linux).
namespace LowDelaySockets {

// The number of connections it found to the server (set or already set).
int applyToConnectionsTo(const QUrl &server);

} // namespace LowDelaySockets
