#include "low/low.h"
#include "other.h"
