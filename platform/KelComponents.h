#pragma once
// The component model the suite's classes live in: a loading state while a form
// builds its components from their stored settings, a Loaded() pass afterwards,
// and free notification for references that are not owned.

#include "platform/KelPlatformExport.h"
#include <QMetaObject>
#include <QObject>
#include <functional>

namespace kel {

/// Mixed into every suite component next to its Qt base class.
class KEL_PLATFORM_EXPORT TComponentState {
public:
  virtual ~TComponentState() = default;
  bool IsLoading() const { return fLoading; }
  /// A form sets this on each component it creates from a stored description.
  void BeginLoading() { fLoading = true; }
  /// Called once the whole form has been built; overrides call the base first.
  virtual void Loaded() { fLoading = false; }
  /// Set by a form designer on the components it edits: they warn of a setting that
  /// a running program quietly ignores.
  bool IsDesigning() const { return fDesigning; }
  void SetDesigning(bool Value) { fDesigning = Value; }

private:
  bool fLoading = false;
  bool fDesigning = false;
};

/// Runs Loaded() on root and on every component below it that is still loading,
/// parents before children.
KEL_PLATFORM_EXPORT void LoadedPass(QObject *root);

/// Calls onFree when watched is destroyed, for as long as context lives: the free
/// notification that clears a non-owning reference.
KEL_PLATFORM_EXPORT QMetaObject::Connection FreeNotification(QObject *watched, QObject *context,
                                                             std::function<void()> onFree);

} // namespace kel
