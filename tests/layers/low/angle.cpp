#include <../high/high.h>
