#pragma once
// The names under which a line editor and a list give what they share of their
// look and behaviour (TKelControlChrome, editors/KelQalChrome_p.h, which each holds
// as a member):
//
//   UICtrl, UIUsage          the UI controller and which of its settings apply
//   Color, FontColor         the colours in use, as the colour sets speak of them
//   DecideSpecial            whether the special colours apply now
//   BeginUpdate, EndUpdate   colour updates wait until EndUpdate
//   OnEnter, OnExit          entering and leaving the control (not for window
//                            switches and popups)
//   OnMouseEnter, OnMouseExit, OnColorSetChange (the own colour set changed),
//   OnSpecialColor           (asked by DecideSpecial)
//   CtrlFor(Usage)           the controller, when its settings of that kind apply
//   EnterAsTabInForce, NoTabStopOnReadOnlyInForce   its rules, or the defaults
//
// One declaration serves both classes, put at the top of the class body; it leaves
// the class in its public section. Each class defines the setters of the
// controller and EndUpdate itself (what a change applies afresh differs), the rest
// with KEL_CHROME_FORWARDS. KEL_CHROME_EVENT_NAME: an event's getter and setter.

#define KEL_CHROME_EVENT_NAME(Type, Name)                                                          \
  const Type &Name() const;                                                                        \
  void Set##Name(Type Value);
#define KEL_CHROME_NAMES                                                                           \
public:                                                                                            \
  TKelUICtrl *UICtrl() const;                                                                      \
  void SetUICtrl(TKelUICtrl *Value);                                                               \
  TKelUIUsageTypes UIUsage() const;                                                                \
  void SetUIUsage(TKelUIUsageTypes Value);                                                         \
  TColor Color() const;                                                                            \
  TColor FontColor() const;                                                                        \
  bool DecideSpecial();                                                                            \
  void BeginUpdate();                                                                              \
  void EndUpdate();                                                                                \
  KEL_CHROME_EVENT_NAME(TNotifyEvent, OnEnter)                                                     \
  KEL_CHROME_EVENT_NAME(TNotifyEvent, OnExit)                                                      \
  KEL_CHROME_EVENT_NAME(TNotifyEvent, OnMouseEnter)                                                \
  KEL_CHROME_EVENT_NAME(TNotifyEvent, OnMouseExit)                                                 \
  KEL_CHROME_EVENT_NAME(TNotifyEvent, OnColorSetChange)                                            \
  KEL_CHROME_EVENT_NAME(TKelSpecialColorEvent, OnSpecialColor)                                     \
                                                                                                   \
protected:                                                                                         \
  TKelUICtrl *CtrlFor(TKelUIUsageType Usage) const;                                                \
  bool EnterAsTabInForce() const;                                                                  \
  bool NoTabStopOnReadOnlyInForce() const;                                                         \
                                                                                                   \
public:

// Right and Bottom of a control, read and set by its far edges (setting moves the
// control and keeps its size), and the suite's Version, which reads the same for
// every control and ignores writes. Leaves the class in its public section.
#define KEL_FAR_EDGES                                                                              \
public:                                                                                            \
  int Right() const { return x() + width(); }                                                      \
  void SetRight(int Value) { move(Value - width(), y()); }                                         \
  int Bottom() const { return y() + height(); }                                                    \
  void SetBottom(int Value) { move(x(), Value - height()); }                                       \
  QString Version() const { return KelQalVersion; }                                                \
  void SetVersion(const QString &) {}
