/*
 * Four message helpers that join their pieces with no separator and pass the text to the current
 * seam, each with its own MessageKind. Only MsgYesNo returns the answer: true for Yes.
 */
#include "platform/messages.h"

#include "platform/seam.h"

namespace platform {

void MsgInfo(const QStringList& pieces, const QString& title)
{
    seam().message(MessageKind::Information, title, pieces.join(QString()));
}

void MsgStop(const QStringList& pieces, const QString& title)
{
    seam().message(MessageKind::Stop, title, pieces.join(QString()));
}

void MsgBox(const QStringList& pieces, const QString& title)
{
    seam().message(MessageKind::Plain, title, pieces.join(QString()));
}

bool MsgYesNo(const QStringList& pieces, const QString& title)
{
    return seam().message(MessageKind::Question, title, pieces.join(QString()));
}

} // namespace platform
