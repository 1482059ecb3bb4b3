#pragma once

#include "domain/model/pq/PQDetails.h"

// The server's answer to the PQ details request.
struct PQView : TypedResponse<PQView, PQDetails> {};
