#pragma once
// The other half: a descendant including its base.
#include "cycle/Base.h"
