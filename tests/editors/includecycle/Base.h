#pragma once
// Half of a circle the include-cycle check must find.
#include "cycle/Derived.h"
