// An order list edited two ways: in a table whose cells open the suite's editors
// through TKelItemDelegate, and in a form bound to the current row with a
// QDataWidgetMapper. Both write typed values into the model (double, QDate, QTime,
// int, QString), so what one shows, the other edits.
//
//   kel_typed_table [--screenshot FILE]   the second renders the window and exits

#include "editors/KelQalCountryComboBox.h"
#include "editors/KelQalCurrEdit.h"
#include "editors/KelQalDateTimeComboBox.h"
#include "editors/KelQalDateTimeEdit.h"
#include "editors/KelQalItemDelegate.h"
#include "editors/KelQalSpinEdit.h"
#include "platform/ui/KelApplication.h"

#include <QDataWidgetMapper>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

enum Column { Amount, Day, At, Quantity, Month, Country, Columns };

struct Order {
  double Amount;
  QDate Day;
  QTime At;
  int Quantity;
  int Month;
  QString Country;
};

void Fill(QStandardItemModel &Model) {
  const Order orders[] = {
      {1249.5, QDate(2026, 12, 1), QTime(9, 30), 3, 12, QStringLiteral("Germany")},
      {88.0, QDate(2026, 12, 3), QTime(14, 5), 12, 1, QStringLiteral("France")},
      {15300.75, QDate(2026, 12, 8), QTime(17, 45), 1, 3, QStringLiteral("Japan")},
  };
  Model.setHorizontalHeaderLabels({QStringLiteral("Amount"), QStringLiteral("Date"),
                                   QStringLiteral("Time"), QStringLiteral("Quantity"),
                                   QStringLiteral("Month"), QStringLiteral("Country")});
  for (const Order &order : orders) {
    QList<QStandardItem *> row;
    for (const QVariant &value :
         {QVariant(order.Amount), QVariant(order.Day), QVariant(order.At), QVariant(order.Quantity),
          QVariant(order.Month), QVariant(order.Country)}) {
      auto *item = new QStandardItem;
      item->setData(value, Qt::EditRole);
      row << item;
    }
    // The type gives the editor; these columns name one of their own.
    row[Amount]->setData(QStringLiteral("kel::TKelCurrEdit"), kel::KelEditorClassRole);
    row[Month]->setData(QStringLiteral("kel::TKelMonthComboBox"), kel::KelEditorClassRole);
    row[Country]->setData(QStringLiteral("kel::TKelCountryComboBox"), kel::KelEditorClassRole);
    Model.appendRow(row);
  }
}

} // namespace

int main(int argc, char **argv) {
  // Whatever a slot of this program raises is shown, not the end of it.
  kel::TApplication app(argc, argv);
  QStandardItemModel model(0, Columns);
  Fill(model);

  QWidget window;
  window.setWindowTitle(QStringLiteral("Orders"));
  auto *layout = new QVBoxLayout(&window);
  auto *table = new QTableView;
  auto *form = new QFormLayout;
  layout->addWidget(table);
  layout->addWidget(new QLabel(QStringLiteral("The current order")));
  layout->addLayout(form);

  auto *amount = new kel::TKelCurrEdit;
  auto *day = new kel::TKelDateEdit;
  auto *at = new kel::TKelTimeEdit;
  auto *quantity = new kel::TKelIntSpinEdit;
  auto *month = new kel::TKelMonthComboBox;
  auto *country = new kel::TKelCountryComboBox;
  quantity->SetMax(1000);
  form->addRow(QStringLiteral("Amount"), amount);
  form->addRow(QStringLiteral("Date"), day);
  form->addRow(QStringLiteral("Time"), at);
  form->addRow(QStringLiteral("Quantity"), quantity);
  form->addRow(QStringLiteral("Month"), month);
  form->addRow(QStringLiteral("Country"), country);

  // The binding: the table edits through the delegate, the form through the mapper,
  // each by the editors' typed USER property; leaving a form editor submits it.
  table->setModel(&model);
  table->setItemDelegate(new kel::TKelItemDelegate(table));
  auto *mapper = new QDataWidgetMapper(&window);
  mapper->setModel(&model);
  mapper->setItemDelegate(new kel::TKelItemDelegate(mapper));
  for (auto [editor, column] : {std::pair<QWidget *, int>{amount, Amount},
                                {day, Day},
                                {at, At},
                                {quantity, Quantity},
                                {month, Month},
                                {country, Country}})
    mapper->addMapping(editor, column);
  QObject::connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, mapper,
                   &QDataWidgetMapper::setCurrentModelIndex);
  mapper->toFirst();

  table->horizontalHeader()->setStretchLastSection(true);
  table->setCurrentIndex(model.index(0, Amount));
  window.resize(640, 420);
  window.show();

  const QStringList args = QApplication::arguments();
  const qsizetype shot = args.indexOf(QStringLiteral("--screenshot"));
  if (shot > 0 && shot + 1 < args.size()) {
    QTimer::singleShot(0, &window, [&] {
      table->edit(model.index(1, Amount));
      QApplication::processEvents();
      QApplication::exit(window.grab().save(args[shot + 1]) ? 0 : 1);
    });
  }
  return QApplication::exec();
}
