#include "low/low.h"
#include "detail/hidden.h"
