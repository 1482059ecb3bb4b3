#include "servicelayer/networking/LowDelaySockets.h"

#ifdef Q_OS_LINUX
#include <arpa/inet.h>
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

// The remote port of a connected TCP socket, or 0.
int peerPort(int fd)
{
    int type = 0;
    socklen_t length = sizeof type;
    if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &length) != 0 || type != SOCK_STREAM)
        return 0;
    sockaddr_storage peer{};
    length = sizeof peer;
    if (getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &length) != 0)
        return 0;
    if (peer.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in &>(peer).sin_port);
    if (peer.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6 &>(peer).sin6_port);
    return 0;
}

} // namespace

int applyToConnectionsTo(const QUrl &server)
{
    const int port = server.port(server.scheme() == QLatin1String("https") ? 443 : 80);
    DIR *folder = opendir("/proc/self/fd");
    if (!folder)
        return 0;
    int found = 0;
    while (const dirent *entry = readdir(folder)) {
        char *end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0' || fd == dirfd(folder))
            continue;
        struct stat status {};
        if (fstat(int(fd), &status) != 0 || !S_ISSOCK(status.st_mode) || peerPort(int(fd)) != port)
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
int applyToConnectionsTo(const QUrl &)
{
    return 0;
}
#endif

} // namespace LowDelaySockets
