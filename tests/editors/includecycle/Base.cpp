#include "cycle/Base.h"
