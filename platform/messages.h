#pragma once
// The four message boxes. A message given in several pieces is shown as the pieces joined
// without separator; every box is modal, with an empty title unless one is given.
#include <QString>
#include <QStringList>

namespace platform {

void MsgInfo(const QStringList& pieces, const QString& title = {});
void MsgStop(const QStringList& pieces, const QString& title = {});
void MsgBox(const QStringList& pieces, const QString& title = {});
bool MsgYesNo(const QStringList& pieces, const QString& title = {});

inline void MsgInfo(const QString& text, const QString& title = {}) { MsgInfo(QStringList{text}, title); }
inline void MsgStop(const QString& text, const QString& title = {}) { MsgStop(QStringList{text}, title); }
inline void MsgBox(const QString& text, const QString& title = {}) { MsgBox(QStringList{text}, title); }
inline bool MsgYesNo(const QString& text, const QString& title = {}) { return MsgYesNo(QStringList{text}, title); }

} // namespace platform
