#pragma once

#include "domain/model/oq/OQDetails.h"

// The server's answer to the OQ details call.
struct OQView : TypedResponse<OQView, OQDetails> {};
