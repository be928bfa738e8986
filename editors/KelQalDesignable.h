#pragma once
// A property that Qt Designer shows in its property editor and that forms made in
// Designer set. uic writes a form's property P as a call of setP, Qt's spelling,
// so the macro declares the property together with that call, which hands the
// value to the suite's own setter SetP:
//
//   class TKelPosFloatEdit : ... {
//     Q_OBJECT
//     KEL_DESIGNABLE(int, DecimalPlaces)
//   public:
//     ...
//
// It leaves the class in its public section.
#define KEL_DESIGNABLE(Type, Name)                                                                 \
  Q_PROPERTY(Type Name READ Name WRITE set##Name)                                                  \
public:                                                                                            \
  void set##Name(Type Value) { Set##Name(Value); }
