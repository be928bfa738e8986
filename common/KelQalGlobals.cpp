// The meta-object of the namespace: the names of the shared enumerations.
#include "common/KelQalGlobals.h"
