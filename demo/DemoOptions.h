#pragma once
// The demo program's command line.
//   --screenshot FILE  render the window into a PNG file and exit
//   --open-panel N     start with panel N (1 = the first) open instead of the first
//   --first-frame      exit once the window's first frame is painted, printing when
//                      (start-up timing)
//   --edit-row CAPTION start editing the row of that caption in the open panel
//   --palette dark     draw with a dark palette (light text on dark grounds)
//   --lang LANGUAGE    show the messages in that language (de, fr, en_GB...)
//                      instead of the system's
//   --help             print the options and exit

#include <QPalette>
#include <QString>
#include <QStringList>

namespace kel {

class TForm1;

struct TDemoOptions {
  QString Screenshot; // empty: run interactively
  int OpenPanel = 0;  // 0: as stored
  bool Help = false;
  bool FirstFrame = false; // end once the window's first frame is painted
  QString EditRow;          // empty: no row in edit at start
  bool DarkPalette = false;
  QString Language;         // empty: the system's
  QString Error;           // not empty: the command line was not understood
};

// Reads the arguments after the program name.
TDemoOptions ParseDemoOptions(const QStringList &Arguments);
QString DemoUsage();
// A run that shows nothing on a screen (a screenshot, or a command line that ends
// in a message) needs no display: without one, and unless the caller chose a
// platform, Qt draws offscreen. Call before the application exists.
void ChooseHeadlessPlatform(const TDemoOptions &Options);

// Opens panel N of the window's inspector; false when there is no such panel.
bool OpenDemoPanel(TForm1 &Form, int Panel);
// Starts editing the row with that caption in the open panel; false when there is none.
bool EditDemoRow(TForm1 &Form, const QString &Caption);
// A palette of the dark kind a desktop theme gives: dark grounds, light text.
QPalette DarkDemoPalette();
// Paints the window once and writes it to a PNG file; false when it cannot be written.
bool SaveDemoScreenshot(TForm1 &Form, const QString &File);

} // namespace kel
