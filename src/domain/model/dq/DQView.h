#pragma once

#include "domain/model/dq/DQDetails.h"

// The server's answer to the DQ details request.
struct DQView : TypedResponse<DQView, DQDetails> {};
