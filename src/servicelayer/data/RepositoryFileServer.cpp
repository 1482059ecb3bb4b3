#include "servicelayer/data/TulvoFileService.h"

// The server side of the file manager. Until the attachment and logbook
// repositories are part of the build there is no server connection, and the
// file manager's server operations fail with a clear error.
std::shared_ptr<FileServer> repositoryFileServer()
{
    return {};
}
