#pragma once
// The About window frmZaProgramata: the program's title with its version, and two links.
#include <QString>
#include <QUrl>

class QWidget;

namespace shell {

// Opens frmZaProgramata as a modal dialog over the active window.
void ZAPROGRAMATA();

// The window's on-size action: btnOK to column W / 2 - 50, row H - 95.
void ZAPROGRAMATAFORMRESIZE(QWidget* window);

// What a link label hands to the desktop: a text starting with "http://" or "https://" (any
// case) as that web page, any other text as a mail address. No other scheme ever leaves.
QUrl linkTarget(const QString& link);

} // namespace shell
