/*
 * Records faults that nothing else handles. recordFault appends a timestamped, HTML-escaped entry
 * to ErrorLog.Htm in the current folder and then shows the description through the seam.
 * installFaultHandler makes std::terminate call onTerminate, which records the fault and ends the
 * process.
 */
#include "platform/faulthandler.h"

#include "platform/clock.h"
#include "platform/seam.h"

#include <QDateTime>
#include <QFile>
#include <QTextStream>

#include <cstdlib>
#include <exception>

namespace platform {

void recordFault(const QString& description)
{
    QFile log(QStringLiteral("ErrorLog.Htm"));
    // If the log cannot be opened, the message is still shown.
    if (log.open(QIODevice::WriteOnly | QIODevice::Append)) {
        QTextStream out(&log);
        out << "<p><b>" << platform::now().toString(Qt::ISODate).toHtmlEscaped()
            << "</b><br>\n" << description.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>\n"))
            << "</p>\n";
    }
    seam().message(MessageKind::Stop, QStringLiteral("Program Error"), description);
}

namespace {

[[noreturn]] void onTerminate()
{
    QString what = QStringLiteral("Unhandled fault");
    if (std::exception_ptr current = std::current_exception()) {
        try {
            // Rethrowing is the only way to read what() from the pending exception; a type not
            // derived from std::exception keeps "Unhandled fault".
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            what = QString::fromLocal8Bit(e.what());
        } catch (...) {
        }
    }
    recordFault(what);
    // std::_Exit ends the process at once, without running destructors or atexit handlers.
    std::_Exit(EXIT_FAILURE);
}

} // namespace

void installFaultHandler()
{
    std::set_terminate(onTerminate);
}

} // namespace platform
