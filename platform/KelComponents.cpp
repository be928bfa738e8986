/*
 * Finishes loading across a QObject tree and ties a callback to an object's destruction, scoped by
 * a context object.
 */
#include "platform/KelComponents.h"

namespace kel {

void LoadedPass(QObject *root) {
  if (!root) return;
  if (auto *component = dynamic_cast<TComponentState *>(root); component && component->IsLoading())
    component->Loaded();
  // A copy: Loaded() may create or reparent children.
  const QObjectList children = root->children();
  for (QObject *child : children) LoadedPass(child);
}

QMetaObject::Connection FreeNotification(QObject *watched, QObject *context,
                                         std::function<void()> onFree) {
  if (!watched || !context) return {};
  // Because the connection carries context, it ends when context is destroyed, and onFree cannot
  // run after that.
  return QObject::connect(watched, &QObject::destroyed, context,
                          [fn = std::move(onFree)](QObject *) { fn(); });
}

} // namespace kel
