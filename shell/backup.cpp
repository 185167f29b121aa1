#include "shell/backup.h"

#include "platform/messages.h"
#include "platform/waitwindow.h"
#include "shell/appcontext.h"
#include "shell/db.h"
#include "shell/texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace shell {

namespace {

const QString kFolderName = QStringLiteral("Backup");
const QString kByHandSuffix = QStringLiteral("-rachna");
const QString kPartSuffix = QStringLiteral(".part");

bool newer(const BackupFile& a, const BackupFile& b)
{
    if (a.name.made != b.name.made)
        return a.name.made > b.name.made;
    return a.name.sequence > b.name.sequence;
}

// A name is taken by a file, a folder or a link, a dangling one too.
bool taken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The folder of the copies ready for a new one, or the message why it cannot be.
QString readyFolder(const QString& folder)
{
    const QFileInfo info(folder);
    const QString shown = QDir::toNativeSeparators(folder);
    // Copies written through a planted link would land wherever it points.
    if (info.isSymLink())
        return T.CPORBACKUPELINK + shown;
    if (info.exists() && !info.isDir())
        return T.CPORBACKUPEFAJL + shown;
    if (!info.exists() && !QDir().mkdir(folder))
        return T.CPORBACKUPNEMOZESEKREIRA + shown;
    return {};
}

// The folder's own entry on disk, so that a crash right after the rename keeps the new name.
void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

QString backupFileName(const BackupName& name)
{
    QString file = QStringLiteral("Orvitane-") + name.made.toString(QStringLiteral("yyyy-MM-dd-HHmm"));
    if (name.sequence > 1)
        file += QLatin1Char('-') + QString::number(name.sequence);
    if (name.kind == BackupKind::ByHand)
        file += kByHandSuffix;
    return file + QStringLiteral(".db");
}

std::optional<BackupName> parseBackupName(const QString& fileName)
{
    static const QRegularExpression pattern(
        QStringLiteral("^Orvitane-(\\d{4})-(\\d{2})-(\\d{2})-(\\d{2})(\\d{2})(?:-([2-9]|[1-9]\\d+))?(-rachna)?\\.db$"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate day(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt());
    if (!day.isValid() || !time.isValid())
        return std::nullopt;
    BackupName name;
    name.made = QDateTime(day, time);
    name.sequence = match.captured(6).isEmpty() ? 1 : match.captured(6).toInt();
    name.kind = match.captured(7).isEmpty() ? BackupKind::Automatic : BackupKind::ByHand;
    return name;
}

QString backupFolder(const QString& databaseFile)
{
    return QFileInfo(databaseFile).absoluteDir().filePath(kFolderName);
}

QList<BackupFile> listBackups(const QString& folder)
{
    QList<BackupFile> copies;
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("Orvitane-*.db")},
                                                           QDir::Files | QDir::NoSymLinks | QDir::Hidden);
    for (const QFileInfo& file : files)
        if (const std::optional<BackupName> name = parseBackupName(file.fileName()))
            copies.append({file.absoluteFilePath(), *name});
    std::sort(copies.begin(), copies.end(), newer);
    return copies;
}

QStringList pruneBackups(const QString& folder, int keep)
{
    QList<BackupFile> automatic;
    for (const BackupFile& copy : listBackups(folder))
        if (copy.name.kind == BackupKind::Automatic)
            automatic.append(copy);
    QStringList removed;
    // Newest first: everything past the first keep goes, the oldest of them too.
    for (qsizetype i = std::max(keep, 0); i < automatic.size(); ++i)
        if (QFile::remove(automatic.at(i).path))
            removed.append(automatic.at(i).path);
    return removed;
}

bool hasAutomaticCopyOf(const QString& folder, QDate day)
{
    const QList<BackupFile> copies = listBackups(folder);
    return std::any_of(copies.begin(), copies.end(), [day](const BackupFile& copy) {
        return copy.name.kind == BackupKind::Automatic && copy.name.made.date() == day;
    });
}

BackupOutcome makeBackup(Db* db, BackupKind kind, const QDateTime& now)
{
    const QString database = databaseFile(db);
    if (database.isEmpty())
        return {{}, T.CPORKOPIJANENAPRAVENA + QStringLiteral("Database Connection Error!")};
    const QString folder = backupFolder(database);
    if (const QString refusal = readyFolder(folder); !refusal.isEmpty())
        return {{}, T.CPORKOPIJANENAPRAVENA + refusal};

    BackupName name;
    name.made = QDateTime(now.date(), QTime(now.time().hour(), now.time().minute()));
    name.kind = kind;
    QString target = QDir(folder).filePath(backupFileName(name));
    while (taken(target) || taken(target + kPartSuffix)) {
        ++name.sequence;
        target = QDir(folder).filePath(backupFileName(name));
    }
    // The copy is written under a name no listing takes for a copy, and renamed once whole.
    const QString part = target + kPartSuffix;
    const QString reason = backupDatabase(db, part);
    if (!reason.isEmpty()
        || std::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(part);
        return {{}, T.CPORKOPIJANENAPRAVENA + T.CPORKOPIJAZAPIS + QDir::toNativeSeparators(folder)
                        + (reason.isEmpty() ? QString() : QStringLiteral(" (") + reason + QLatin1Char(')'))};
    }
    syncFolder(folder);
    if (kind == BackupKind::Automatic)
        pruneBackups(folder, app().backupsKept);
    return {target, {}};
}

void dailyBackup(Db* db, const QDateTime& now)
{
    const QString database = databaseFile(db);
    if (database.isEmpty() || hasAutomaticCopyOf(backupFolder(database), now.date()))
        return;
    const BackupOutcome outcome = makeBackup(db, BackupKind::Automatic, now);
    if (!outcome.made())
        platform::MsgStop(outcome.error, T.CPORGRESKA);
}

bool backupBeforeWrite(Db* db, const QString& refusal)
{
    const BackupOutcome outcome = makeBackup(db, BackupKind::Automatic);
    if (outcome.made())
        return true;
    platform::MsgStop({outcome.error, QStringLiteral("\r\n"), refusal}, T.CPORGRESKA);
    return false;
}

void REZERVNAKOPIJA()
{
    BackupOutcome outcome;
    {
        platform::WaitWindow wait(QString(T.CMENUREZERVNAKOPIJA).remove(QLatin1Char('&')) + QStringLiteral("..."));
        outcome = makeBackup(app().DB(), BackupKind::ByHand);
    }
    if (outcome.made())
        platform::MsgInfo(T.CPORKOPIJANAPRAVENA + QDir::toNativeSeparators(outcome.file));
    else
        platform::MsgStop(outcome.error, T.CPORGRESKA);
}

} // namespace shell
