/*
 * Formats each Qt message with Qt's current message pattern and writes it to standard error behind
 * the program's prefix, flushing at once.
 */
#include "app/qt_messages.h"

#include <QString>
#include <QtGlobal>
#include <iostream>

namespace app {

namespace {

void write_message(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  std::cerr << "zolvane: " << qFormatLogMessage(type, context, message).toStdString() << std::endl;
}

}  // namespace

void route_qt_messages() { qInstallMessageHandler(write_message); }

}  // namespace app
