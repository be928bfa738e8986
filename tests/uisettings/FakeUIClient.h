#pragma once
// A control of any kind the UI controller serves, writing each push it receives
// into a shared log as "<name>.<push>". Stands in for the kinds whose classes are
// not in the test binary; once a kind has its own class, the tests may use that.

#include "uisettings/KelQalUIClient.h"

#include <QObject>
#include <QStringList>

namespace kel::test {

class FakeUIClient : public QObject, public TKelUIClient {
public:
  FakeUIClient(TKelUIClientKind Kind, QString Name, QStringList &Log)
      : fKind(Kind), fName(std::move(Name)), fLog(Log) {}
  TKelUIClientKind UIClientKind() const override { return fKind; }
  void UpdateColorSet() override { fLog << fName + QStringLiteral(".UpdateColorSet"); }
  void Redraw() override { fLog << fName + QStringLiteral(".Redraw"); }
  void Display() override { fLog << fName + QStringLiteral(".Display"); }

private:
  TKelUIClientKind fKind;
  QString fName;
  QStringList &fLog;
};

} // namespace kel::test
