/*
 * Tests the loading pass and free notification of the components layer. Part mixes QObject with
 * the component state and appends its object name to a list shared by the test each time Loaded
 * runs, so the order and number of calls can be checked.
 */
#include "platform/KelComponents.h"

#include <QObject>
#include <QPointer>
#include <gtest/gtest.h>

using namespace kel;

namespace {
class Part : public QObject, public TComponentState {
public:
  using QObject::QObject;
  // The base runs first, then the name is recorded.
  void Loaded() override {
    TComponentState::Loaded();
    order->append(objectName());
  }
  QStringList *order = nullptr;
};
} // namespace

// Only components put into loading with BeginLoading are visited, parents before children. The
// second pass records nothing, because each component has already left loading.
TEST(LoadedPass, runs_once_on_each_loading_component_parents_first) {
  QStringList order;
  Part form;
  form.setObjectName(QStringLiteral("form"));
  auto *a = new Part(&form);
  a->setObjectName(QStringLiteral("a"));
  auto *b = new Part(a);
  b->setObjectName(QStringLiteral("b"));
  auto *idle = new Part(&form); // never put into the loading state
  idle->setObjectName(QStringLiteral("idle"));
  for (Part *p : {&form, a, b, idle}) p->order = &order;
  for (Part *p : {&form, a, b}) p->BeginLoading();

  LoadedPass(&form);
  LoadedPass(&form);

  EXPECT_EQ(order, (QStringList{QStringLiteral("form"), QStringLiteral("a"), QStringLiteral("b")}));
  EXPECT_FALSE(b->IsLoading());
}

// The callback fires while the holder lives; once the holder is destroyed the link goes with it.
TEST(FreeNotification, clears_a_reference_when_the_target_dies_but_not_after_the_holder) {
  auto *target = new QObject;
  QObject *ref = target;
  {
    QObject holder;
    FreeNotification(target, &holder, [&] { ref = nullptr; });
    delete target;
    EXPECT_EQ(ref, nullptr);
  }
  auto *second = new QObject;
  ref = second;
  {
    QObject holder;
    FreeNotification(second, &holder, [&] { ref = nullptr; });
  }
  delete second; // the holder is gone: nobody is told
  EXPECT_NE(ref, nullptr);
}
