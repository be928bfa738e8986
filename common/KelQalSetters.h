#pragma once
// The one pattern of every property setter of the suite: compare, assign, and
// only then refresh and notify, once. The caller does the refreshing:
//
//   void SetZeroPad(bool Value) { if (SetIfChanged(fZeroPad, Value)) DoDisplay(); }

namespace kel {

/// Assigns a changed value; true when it changed.
template <typename T> bool SetIfChanged(T &Field, const T &Value) {
  if (Field == Value) return false;
  Field = Value;
  return true;
}

} // namespace kel
