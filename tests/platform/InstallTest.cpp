/*
 * Checks how InstalledDataFile finds a data file by looking from a program's folder. In an install
 * tree it looks at KEL_DATA_FROM_BINDIR relative to the bin folder. In a build tree, marked by
 * CMakeCache.txt, it looks in the top's data folder however deep the program sits. A data folder
 * outside both kinds of tree is not taken. The fixture lays out empty files and folders in a
 * QTemporaryDir.
 */
#include "platform/KelInstall.h"
#include "tests/support/KelFileTestSupport.h"
#include "tests/support/KelTestSupport.h"

#include <QDir>
#include <QTemporaryDir>

using namespace kel;

namespace {

// Trees laid out in a scratch folder, each with a program folder to look from.
class InstalledDataTest : public ::testing::Test {
protected:
  // Creates the parent folders and an empty file and returns the path. A failure is recorded but
  // does not stop the test.
  QString Make(const QString &relative) {
    const QString path = fRoot.filePath(relative);
    EXPECT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return path;
  }
  QString Folder(const QString &relative) {
    const QString path = fRoot.filePath(relative);
    EXPECT_TRUE(QDir().mkpath(path));
    return path;
  }
  QTemporaryDir fRoot;
};

const QString kFile = QStringLiteral("kelcountry.xml");

} // namespace

TEST_F(InstalledDataTest, an_install_tree_keeps_its_data_beside_the_programs_folder) {
  const QString bin = Folder(QStringLiteral("prefix/bin"));
  const QString data =
      Make(QStringLiteral("prefix/bin/" KEL_DATA_FROM_BINDIR "/") + kFile);
  EXPECT_EQ(InstalledDataFile(kFile, bin), QFileInfo(data).absoluteFilePath());
  // Only a file that exists is returned; an absent one gives an empty string.
  EXPECT_EQ(InstalledDataFile(QStringLiteral("other.xml"), bin), QString());
}

TEST_F(InstalledDataTest, a_build_tree_keeps_its_data_at_its_top_however_deep_the_program) {
  Make(QStringLiteral("build/CMakeCache.txt"));
  const QString data = Make(QStringLiteral("build/data/") + kFile);
  for (const char *program : {"build", "build/demo", "build/tests/uisettings/store"})
    EXPECT_EQ(InstalledDataFile(kFile, Folder(QString::fromLatin1(program))), data) << program;
}

TEST_F(InstalledDataTest, a_data_folder_outside_any_tree_is_not_taken) {
  Make(QStringLiteral("data/") + kFile);
  EXPECT_EQ(InstalledDataFile(kFile, Folder(QStringLiteral("bin"))), QString());
  EXPECT_EQ(InstalledDataFile(kFile, Folder(QStringLiteral("somewhere/bin"))), QString());
}

TEST(InstalledData, this_build_carries_the_country_file) {
  // The one-argument form finds the file in this build's own data folder.
  EXPECT_EQ(InstalledDataFile(kFile),
            QDir(QStringLiteral(KEL_BINARY_DIR "/data")).absoluteFilePath(kFile));
}
