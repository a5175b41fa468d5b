/*
 * Turns a form file into a live widget tree through QUiLoader, reporting both an unopenable file
 * and a failed build as form::UiFileError.
 */
#include "gui/window_loader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtUiTools/QUiLoader>

#include "form/ui_file.h"

namespace gui {

std::unique_ptr<QWidget> load_window(const std::filesystem::path& ui_file) {
  const QString name = QString::fromStdU16String(ui_file.u16string());
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) {
    throw form::UiFileError("cannot open " + name.toStdString() + ": " +
                            file.errorString().toStdString());
  }
  QUiLoader loader;
  // Relative paths inside the form resolve against the form's own folder rather than the process's
  // current directory.
  loader.setWorkingDirectory(QFileInfo(file).absoluteDir());
  std::unique_ptr<QWidget> window(loader.load(&file));
  if (!window) {
    throw form::UiFileError("cannot build a window from " + name.toStdString() + ": " +
                            loader.errorString().toStdString());
  }
  return window;
}

}  // namespace gui
