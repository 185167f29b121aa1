/*
 * Makes dated copies of the database in a Backup folder beside it, lists them, and prunes the
 * automatic ones. makeBackupWith picks a free name from the minute and a sequence number. It
 * writes through the given writer into a locked ".part" file, renames the part once whole and
 * syncs the folder; parts left by stopped copies are removed first. listBackups keeps only names
 * parseBackupName accepts, newest first. After each automatic copy, makeBackup prunes the
 * automatic ones to backupsKept, while BackupBeforeWrite removes its own copy on destruction
 * unless kept() was called.
 */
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
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace shell {

namespace {

const QString kFolderName = QStringLiteral("Backup");
// Marks a copy made by hand; pruneBackups skips every copy that is not automatic, so these stay
// until removed by other means.
const QString kByHandSuffix = QStringLiteral("-rachna");
const QString kPartSuffix = QStringLiteral(".part");

// Newest first by minute, then by higher sequence: in one minute "…-1005-3" sorts before
// "…-1005-2", and that before "…-1005" (sequence 1).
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
    // exists() follows a link and is false for a dangling one, so isSymLink is needed to count
    // such a name as taken.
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
    // mkdir creates only the last level, so the database's own folder must already exist.
    if (!info.exists() && !QDir().mkdir(folder))
        return T.CPORBACKUPNEMOZESEKREIRA + shown;
    return {};
}

// The folder's own entry on disk, so that a crash right after the rename keeps the new name.
void syncFolder(const QString& folder)
{
    // Failures are ignored: a folder that cannot be opened is simply not synced.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A copy being written holds an flock on its ".part" for as long as it writes, so that the
// part of a copy that stopped (a crash, a kill) is told from one another program is writing.
class PartLock {
public:
    // Creates the part, which must not be there yet, and locks it.
    explicit PartLock(const QString& part)
    {
        // O_EXCL refuses a part already there and O_NOFOLLOW a link put in its place. On any
        // failure fd_ stays -1, held() is false, and makeBackupWith reports errno as the reason.
        fd_ = ::open(QFile::encodeName(part).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~PartLock()
    {
        // Closing the descriptor drops the flock, so from then on removeStoppedParts can take the
        // lock and delete a part left behind.
        if (fd_ >= 0)
            ::close(fd_);
    }
    PartLock(const PartLock&) = delete;
    PartLock& operator=(const PartLock&) = delete;
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Removes the parts of copies that stopped: those no copy holds locked. A link is nobody's part.
void removeStoppedParts(const QString& folder)
{
    const QFileInfoList parts = QDir(folder).entryInfoList({QStringLiteral("Orvitane-*.db") + kPartSuffix},
                                                           QDir::Files | QDir::NoSymLinks | QDir::Hidden | QDir::System);
    for (const QFileInfo& part : parts) {
        const QByteArray path = QFile::encodeName(part.absoluteFilePath());
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        // Getting the lock means no writer holds it, so the part is from a copy that stopped and
        // is unlinked. A part another copy is still writing stays locked and is kept.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
        ::close(fd);
    }
}

} // namespace

BackupOutcome makeBackupWith(const QString& database, BackupKind kind,
                             const std::function<QString(const QString& part)>& write, const QDateTime& now)
{
    // An empty path means the connection names no database file.
    if (database.isEmpty())
        return {{}, T.CPORKOPIJANENAPRAVENA + QStringLiteral("Database Connection Error!")};
    const QString folder = backupFolder(database);
    if (const QString refusal = readyFolder(folder); !refusal.isEmpty())
        return {{}, T.CPORKOPIJANENAPRAVENA + refusal};
    removeStoppedParts(folder);

    BackupName name;
    // Seconds and milliseconds are dropped, as the name shows only the minute. A second copy in
    // the same minute moves on to sequence 2, so "…-1005.db" is followed by "…-1005-2.db".
    name.made = QDateTime(now.date(), QTime(now.time().hour(), now.time().minute()));
    name.kind = kind;
    QString target = QDir(folder).filePath(backupFileName(name));
    // A name is passed over when the copy or its part is taken, so a copy still being written
    // keeps its number.
    while (taken(target) || taken(target + kPartSuffix)) {
        ++name.sequence;
        target = QDir(folder).filePath(backupFileName(name));
    }
    // The copy is written under a name no listing takes for a copy, and renamed once whole.
    const QString part = target + kPartSuffix;
    QString reason;
    {
        // The lock lives only in this block: it is released after the rename or, on failure, after
        // the part is removed.
        const PartLock lock(part);
        // write gives an empty text on success and the reason otherwise.
        reason = lock.held() ? write(part) : QString::fromLocal8Bit(std::strerror(errno));
        if (reason.isEmpty()
            && std::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) != 0)
            reason = QString::fromLocal8Bit(std::strerror(errno));
        if (!reason.isEmpty())
            QFile::remove(part);
    }
    if (!reason.isEmpty())
        return {{}, T.CPORKOPIJANENAPRAVENA + T.CPORKOPIJAZAPIS + QDir::toNativeSeparators(folder)
                        + QStringLiteral(" (") + reason + QLatin1Char(')')};
    syncFolder(folder);
    return {target, {}};
}

namespace {

BackupOutcome writeCopy(Db* db, BackupKind kind, const QDateTime& now)
{
    return makeBackupWith(databaseFile(db), kind, [db](const QString& part) { return backupDatabase(db, part); }, now);
}

} // namespace

// Sequence 1 adds nothing, so the first copy of a minute has the plain name. parseBackupName reads
// a missing sequence as 1 and accepts only 2 upward without a leading zero, so each name maps to
// exactly one BackupName.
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
    // QDate and QTime reject fields such as month 13 or hour 25, so such a file is not counted as
    // a copy.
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

// Only automatic copies are counted and removed; copies made by hand are never touched. spare is
// compared through QFileInfo, so another spelling of the same path matches. With keep 30 and spare
// present, spare and the 29 newest others remain. A keep of 0 or less removes every automatic copy
// except spare.
QStringList pruneBackups(const QString& folder, int keep, const QString& spare)
{
    QList<BackupFile> automatic;
    bool spared = false;
    for (const BackupFile& copy : listBackups(folder)) {
        if (copy.name.kind != BackupKind::Automatic)
            continue;
        if (!spare.isEmpty() && QFileInfo(copy.path) == QFileInfo(spare))
            spared = true;
        else
            automatic.append(copy);
    }
    QStringList removed;
    // Newest first: everything past the first keep goes, the oldest of them too; the copy
    // spared takes one of the places.
    for (qsizetype i = std::max(keep - (spared ? 1 : 0), 0); i < automatic.size(); ++i)
        if (QFile::remove(automatic.at(i).path))
            removed.append(automatic.at(i).path);
    return removed;
}

bool hasAutomaticCopyOf(const QString& folder, QDate day)
{
    const QList<BackupFile> copies = listBackups(folder);
    // Copies made by hand do not count: a day with only such copies still gets its automatic one.
    return std::any_of(copies.begin(), copies.end(), [day](const BackupFile& copy) {
        return copy.name.kind == BackupKind::Automatic && copy.name.made.date() == day;
    });
}

BackupOutcome makeBackup(Db* db, BackupKind kind, const QDateTime& now)
{
    const BackupOutcome outcome = writeCopy(db, kind, now);
    // Copies made by hand never start a pruning.
    if (outcome.made() && kind == BackupKind::Automatic)
        pruneBackups(QFileInfo(outcome.file).absolutePath(), app().backupsKept, outcome.file);
    return outcome;
}

void dailyBackup(Db* db, const QDateTime& now)
{
    const QString database = databaseFile(db);
    // At most one automatic copy a day: one already made that day, at any minute, skips this.
    if (database.isEmpty() || hasAutomaticCopyOf(backupFolder(database), now.date()))
        return;
    const BackupOutcome outcome = makeBackup(db, BackupKind::Automatic, now);
    if (!outcome.made())
        platform::MsgStop(outcome.error, T.CPORGRESKA);
}

// When the copy fails, the error is shown with refusal on the next line. made() is then false, so
// neither the destructor nor kept() does anything.
BackupBeforeWrite::BackupBeforeWrite(Db* db, const QString& refusal, const QDateTime& now)
{
    const BackupOutcome outcome = writeCopy(db, BackupKind::Automatic, now);
    if (outcome.made())
        file_ = outcome.file;
    else
        platform::MsgStop({outcome.error, QStringLiteral("\r\n"), refusal}, T.CPORGRESKA);
}

BackupBeforeWrite::~BackupBeforeWrite()
{
    // Unless kept, the copy is removed and the folder synced, so a write that was given up leaves
    // no copy behind.
    if (made() && !kept_) {
        QFile::remove(file_);
        syncFolder(QFileInfo(file_).absolutePath());
    }
}

void BackupBeforeWrite::kept()
{
    // Only the first call acts: it marks the copy kept and prunes, sparing this copy.
    if (!made() || kept_)
        return;
    kept_ = true;
    pruneBackups(QFileInfo(file_).absolutePath(), app().backupsKept, file_);
}

void REZERVNAKOPIJA()
{
    BackupOutcome outcome;
    {
        // The wait window closes at the end of this block, before either message is shown; the
        // menu text's "&" marker is removed for the title.
        platform::WaitWindow wait(QString(T.CMENUREZERVNAKOPIJA).remove(QLatin1Char('&')) + QStringLiteral("..."));
        outcome = makeBackup(app().DB(), BackupKind::ByHand);
    }
    if (outcome.made())
        platform::MsgInfo(T.CPORKOPIJANAPRAVENA + QDir::toNativeSeparators(outcome.file));
    else
        platform::MsgStop(outcome.error, T.CPORGRESKA);
}

} // namespace shell
