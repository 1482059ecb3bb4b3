/*
 * Walks this process's open descriptors and sets TCP_NODELAY on the sockets connected to a given
 * server. applyToConnectionsTo turns a URL into a port and addresses, at once for a literal
 * address or later through a host lookup. Both ways end in applyToConnections, which lets leadsTo
 * judge each socket. Nothing is remembered between calls, so a connection opened afterwards needs
 * another call.
 */
#include "servicelayer/networking/LowDelaySockets.h"

#include <QCoreApplication>
#include <QHostInfo>

#ifdef Q_OS_LINUX
#include <dirent.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#endif

namespace LowDelaySockets {

#ifdef Q_OS_LINUX
namespace {

// Whether the descriptor is a connected TCP socket whose peer is one of the
// addresses at the port.
bool leadsTo(int fd, const QList<QHostAddress> &addresses, quint16 port)
{
    int type = 0;
    socklen_t length = sizeof type;
    if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &length) != 0 || type != SOCK_STREAM)
        return false;
    sockaddr_storage peer{};
    // getsockopt left the size of an int here; without the reset getpeername would cut the address
    // short.
    length = sizeof peer;
    // Fails for a socket that has no peer, such as a listening one, which is then passed over.
    if (getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &length) != 0)
        return false;
    if (peer.ss_family != AF_INET && peer.ss_family != AF_INET6)
        return false;
    const QHostAddress address(reinterpret_cast<const sockaddr *>(&peer));
    const quint16 peerPort = peer.ss_family == AF_INET
                                 ? ntohs(reinterpret_cast<const sockaddr_in &>(peer).sin_port)
                                 : ntohs(reinterpret_cast<const sockaddr_in6 &>(peer).sin6_port);
    if (peerPort != port)
        return false;
    // An IPv4 peer may be reported in its IPv6 form on a dual-stack socket.
    for (const QHostAddress &server : addresses)
        if (address.isEqual(server, QHostAddress::TolerantConversion))
            return true;
    return false;
}

} // namespace

int applyToConnections(const QList<QHostAddress> &addresses, quint16 port)
{
    if (addresses.isEmpty())
        return 0;
    DIR *folder = opendir("/proc/self/fd");
    if (!folder)
        return 0;
    int found = 0;
    while (const dirent *entry = readdir(folder)) {
        char *end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        // Passes over "." and "..", which give no number, and the descriptor that this listing
        // itself holds open.
        if (end == entry->d_name || *end != '\0' || fd == dirfd(folder))
            continue;
        struct stat status {};
        if (fstat(int(fd), &status) != 0 || !S_ISSOCK(status.st_mode) || !leadsTo(int(fd), addresses, port))
            continue;
        // A descriptor closed and reused by the network thread meanwhile at
        // worst gets the option too, or refuses it.
        const int on = 1;
        if (setsockopt(int(fd), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) == 0)
            ++found;
    }
    closedir(folder);
    return found;
}
#else
int applyToConnections(const QList<QHostAddress> &, quint16)
{
    return 0;
}
#endif

void applyToConnectionsTo(const QUrl &server)
{
    const quint16 port = quint16(server.port(server.scheme() == QLatin1String("https") ? 443 : 80));
    const QHostAddress address(server.host());
    // Null when the host is a name rather than a literal address; only then is a lookup needed.
    if (!address.isNull()) {
        applyToConnections({address}, port);
        return;
    }
    if (!QCoreApplication::instance())
        return;
    QHostInfo::lookupHost(server.host(), QCoreApplication::instance(), [port](const QHostInfo &info) {
        // A failed lookup brings an empty list, for which applyToConnections returns 0 at once.
        applyToConnections(info.addresses(), port);
    });
}

} // namespace LowDelaySockets
