// Folder and file helpers, in their Linux form: "/" separates, a leading "." hides, and a file
// is handed to the desktop's handler rather than to a command line.
#include "shell/udfs.h"

#include "platform/messages.h"
#include "platform/seam.h"
#include "shell/texts.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace shell {

QString FOLDERSOSLASH(const QString& folder)
{
    if (folder.isEmpty())
        return QStringLiteral("./");
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

namespace {

bool counts(const QFileInfo& entry)
{
    if (entry.isDir())
        return true;
    return entry.exists() && !entry.fileName().startsWith(QLatin1Char('.'));
}

bool hasWildcard(const QString& name)
{
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

// "*" and "?" as the only wildcards, so that a name holding "[" is matched as written.
QRegularExpression wildcardPattern(const QString& name)
{
    QString pattern;
    for (const QChar c : name) {
        if (c == QLatin1Char('*'))
            pattern += QLatin1String(".*");
        else if (c == QLatin1Char('?'))
            pattern += QLatin1Char('.');
        else
            pattern += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

} // namespace

bool IMAFOLDER(const QString& path)
{
    // A folder listing holds the folder itself as ".", so a trailing "/" (or nothing, the
    // current folder) asks whether the folder exists.
    if (path.isEmpty())
        return QFileInfo(QDir::currentPath()).isDir();
    if (path.endsWith(QLatin1Char('/')))
        return QFileInfo(path).isDir();

    const QFileInfo named(path);
    if (!hasWildcard(named.fileName()))
        return counts(named);

    const QDir folder = named.dir();
    if (!folder.exists())
        return false;
    const QRegularExpression pattern = wildcardPattern(named.fileName());
    const QFileInfoList entries =
        folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries)
        if (pattern.match(entry.fileName()).hasMatch() && counts(entry))
            return true;
    return false;
}

FileNameCheck VALIDFAJLNAME(const QString& fileName)
{
    static const QString refused = QStringLiteral(" /:*\"<>|");
    for (const char32_t code : fileName.toUcs4()) {
        if (code < 33 || code > 122 || (code < 128 && refused.contains(QChar(char16_t(code)))))
            return {false, QString::fromUcs4(&code, 1)};
    }
    return {};
}

void OTVORIFAJL(const QString& fileName)
{
    const QFileInfo file(fileName);
    if (fileName.isEmpty() || !file.exists() || file.isDir()) {
        platform::MsgInfo(T.CPORNEPOSTOIFAJLFAJL, T.CPORGRESKA);
        return;
    }
    // "/" is the separator here, as "\" is where the check was made for; each part of the path
    // is checked as a name.
    const QStringList parts = fileName.split(QLatin1Char('/'));
    for (const QString& part : parts) {
        const FileNameCheck check = VALIDFAJLNAME(part);
        if (!check.valid) {
            platform::MsgInfo({T.CPORNEISPRAVNOIMENAFAJL, QStringLiteral(" "), check.offending},
                              T.CPORGRESKA);
            return;
        }
    }
    platform::seam().openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

} // namespace shell
