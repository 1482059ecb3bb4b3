#pragma once

#include "domain/model/rc/RCDetails.h"

// The server's answer to the RC details request.
struct RCView : TypedResponse<RCView, RCDetails> {};
