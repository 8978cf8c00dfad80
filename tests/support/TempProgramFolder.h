#pragma once
// Gives each test its own empty program folder, set as the program's folder for the
// test's duration and removed afterwards.

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testing_support {

class TempProgramFolder {
  public:
    TempProgramFolder();
    ~TempProgramFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const;

  private:
    QTemporaryDir dir_;
    QString previous_;
};

// A fixture whose tests each run in a fresh program folder.
class ProgramFolderTest : public ::testing::Test {
  protected:
    TempProgramFolder folder;
};

// The source tree (for templates and sample files), as CTest passes it.
QString SourceDir();

} // namespace testing_support
