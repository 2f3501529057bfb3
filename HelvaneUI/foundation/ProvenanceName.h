#pragma once

#include "HelvaneKit/connect/DataProvenance.h"

#include <QString>

// Where data came from, by the case name `ProvenanceBadge` reads:
// "connect", "localRunner" or "fixture".
QString provenanceName(const DataProvenance& provenance);
