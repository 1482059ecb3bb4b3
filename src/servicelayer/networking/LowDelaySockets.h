#pragma once

#include <QHostAddress>
#include <QList>
#include <QUrl>

// Turns Nagle's algorithm off on this process's open TCP connections to the
// URL's server: those whose peer is the server's address and port.
//
// The network manager writes a request's head with the first part of its
// body, then the rest in pieces of 16 KB, and keeps its connections to a
// server for the next requests. With Nagle's algorithm on, the kernel holds
// the last piece of a large body until the server has acknowledged what went
// before, and a server that delays its acknowledgements does so only after
// about 40 ms: every request with a body larger than one segment waited that
// long for nothing (an offline logbook's upload, with its documents, four
// times). The manager offers no way to set a socket option nor hands out its
// sockets, so the option is set on its connections, found among the
// process's descriptors (/proc/self/fd) by their peer's address and port, as
// soon as it reports written the request for which it opened a connection:
// the kernel then sends what it still holds at once, and the next requests on
// that connection are never held. Another connection of the program to the
// same address and port would gain the option too, which only sends its data
// sooner. The look runs on the thread that handles the reply (the interface
// thread), once per new connection.
//
// Does nothing where the open connections cannot be listed (outside Linux).
namespace LowDelaySockets {

// Sets the option on the connections to one of the addresses at the port;
// the number of connections found (set now or before).
int applyToConnections(const QList<QHostAddress> &addresses, quint16 port);

// The server's connections: its address is the URL's host when that is an
// address (set at once), else the addresses its name resolves to, asked of
// Qt's host lookup, which holds the answer the manager's connection used
// (set when the answer is in, in a later turn of the event loop).
void applyToConnectionsTo(const QUrl &server);

} // namespace LowDelaySockets
