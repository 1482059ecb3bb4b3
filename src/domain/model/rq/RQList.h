#pragma once

#include "domain/model/rq/RQListDetails.h"

// The server's answer to the RQ list call; the local store builds one too.
struct RQList : TypedResponse<RQList, std::vector<RQListDetails>> {};
