#pragma once

#include "domain/model/rq/RQDetails.h"

// The server's answer to the RQ details call.
struct RQView : TypedResponse<RQView, RQDetails> {};
