#include "book/restorerecord.h"

#include "book/bookupgrade.h"
#include "book/closedmonths.h"
#include "book/history.h"
#include "book/knigaschema.h"
#include "platform/messages.h"
#include "shell/db.h"
#include "shell/schema.h"
#include "shell/texts.h"

#include <QFileInfo>
#include <QSet>

#include <array>

using shell::T;

namespace book {

namespace {

const QString kMadeFormat = QStringLiteral("yyyy-MM-dd HH:mm");

// The values joined as the history joins an entry's, so that a file name holding "|" still
// reads back as one value.
QByteArray joined(const QList<QByteArray>& values)
{
    std::vector<QByteArrayView> views(values.cbegin(), values.cend());
    return storedImage(views);
}

// The closed months of a database, "yyyyMM"; none when it has no such table.
std::optional<QSet<QString>> closedMonths(shell::Db* db, bool quiet)
{
    const QString has = QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'ZatvoreniMeseci'");
    const QString months = QStringLiteral("SELECT Mesec FROM ZatvoreniMeseci");
    QList<QStringList> rows;
    if (quiet) {
        const shell::QuietResult table = shell::quietSQL(db, has);
        if (!table.ran)
            return std::nullopt;
        if (table.rows.value(0).value(0) == QLatin1String("0"))
            return QSet<QString>();
        const shell::QuietResult read = shell::quietSQL(db, months);
        if (!read.ran)
            return std::nullopt;
        rows = read.rows;
    } else {
        const shell::SqlResult table = shell::SQL(db, has);
        if (!table.ran)
            return std::nullopt;
        if (table.rows.value(0).value(0) == QLatin1String("0"))
            return QSet<QString>();
        const shell::SqlResult read = shell::SQL(db, months);
        if (!read.ran)
            return std::nullopt;
        rows = read.rows;
    }
    QSet<QString> set;
    for (const QStringList& row : rows)
        set.insert(row.value(0));
    return set;
}

// The columns a table of the program must hold in a copy: those of its statement, but for
// the ones the program adds to an older table itself (the book's shift when its window opens,
// the employees' second shift with it, the users' level at the login).
QHash<QString, QStringList> requiredColumns(const QStringList& tables)
{
    static const QSet<QString> addedLater{QStringLiteral("Kniga.Smena"),           QStringLiteral("Vraboteni.PocetokPonPet2"),
                                          QStringLiteral("Vraboteni.PauzaPonPet2"), QStringLiteral("Vraboteni.KrajPonPet2"),
                                          QStringLiteral("Vraboteni.PocetokSab2"),  QStringLiteral("Vraboteni.PauzaSab2"),
                                          QStringLiteral("Vraboteni.KrajSab2"),     QStringLiteral("Korisnici.Nivo")};
    QHash<QString, QStringList> columns;
    // The statements themselves say what the columns are, in a database of no file.
    const std::unique_ptr<shell::Db> schema = shell::openDatabase(QStringLiteral(":memory:"), true);
    if (!schema)
        return columns;
    for (const QString& statement : shell::schema::allStatements())
        shell::quietSQL(schema.get(), statement);
    for (const QString& table : tables) {
        const shell::QuietResult info =
            shell::quietSQL(schema.get(), QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
        for (const QStringList& row : info.rows)
            if (!addedLater.contains(table + QLatin1Char('.') + row.value(0)))
                columns[table].append(row.value(0));
    }
    return columns;
}

} // namespace

QByteArray restoreBefore(const RestoreRecord& record)
{
    return joined({record.kept.toUtf8(), QByteArray::number(record.replacedRows), QByteArray::number(record.replacedLastId),
                   record.replacedLastHash});
}

QByteArray restoreAfter(const RestoreRecord& record)
{
    return joined({record.copy.toUtf8(), record.copyMade.toString(kMadeFormat).toUtf8(),
                   record.reopened.join(QLatin1Char(',')).toUtf8()});
}

std::optional<RestoreRecord> readRestoreRecord(QByteArrayView before, QByteArrayView after)
{
    const QList<QByteArray> b = imageValues(before), a = imageValues(after);
    if (b.size() != 4 || a.size() != 3)
        return std::nullopt;
    RestoreRecord record;
    bool rows = false, last = false;
    record.kept = QString::fromUtf8(b.at(0));
    record.replacedRows = b.at(1).toLongLong(&rows);
    record.replacedLastId = b.at(2).toLongLong(&last);
    record.replacedLastHash = b.at(3);
    record.copy = QString::fromUtf8(a.at(0));
    record.copyMade = QDateTime::fromString(QString::fromUtf8(a.at(1)), kMadeFormat);
    record.reopened = QString::fromUtf8(a.at(2)).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (!rows || !last)
        return std::nullopt;
    return record;
}

bool recordRestore(shell::Db* restored, shell::Db* replaced, const shell::RestoreFacts& facts)
{
    RestoreRecord record;
    record.copy = QFileInfo(facts.copy).fileName();
    record.copyMade = facts.copyMade;
    record.kept = QFileInfo(facts.kept).fileName();
    // The replaced history as its kept copy holds it; a database from before the history has none.
    const shell::QuietResult table = shell::quietSQL(
        replaced, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'IstorijaKniga'"));
    const shell::QuietResult history =
        table.rows.value(0).value(0) == QLatin1String("1")
            ? shell::quietSQL(replaced, QStringLiteral("SELECT count(*), (SELECT ID FROM IstorijaKniga ORDER BY ID DESC LIMIT 1), "
                                                       "(SELECT Hash FROM IstorijaKniga ORDER BY ID DESC LIMIT 1) FROM IstorijaKniga"))
            : table;
    const std::optional<QSet<QString>> before = closedMonths(replaced, true);
    const std::optional<QSet<QString>> after = closedMonths(restored, false);
    if (!table.ran || !history.ran || !before || !after) {
        platform::MsgStop(T.CPORKOPIJAOSTETENA + facts.kept, T.CPORGRESKA);
        return false;
    }
    if (table.rows.value(0).value(0) == QLatin1String("1")) {
        record.replacedRows = history.rows.value(0).value(0).toLongLong();
        record.replacedLastId = history.rows.value(0).value(1).toLongLong();
        record.replacedLastHash = history.rows.value(0).value(2).toUtf8();
    }
    for (const QString& month : *before)
        if (!after->contains(month))
            record.reopened.append(month);
    record.reopened.sort();

    shell::Transaction tx(restored);
    HistoryWriter writer(restored);
    if (!tx.began() || !writer.ok())
        return false;
    if (!writer.keeps()) {
        platform::MsgStop(T.CPORNEMAISTORIJA, T.CPORGRESKA);
        return false;
    }
    const QByteArray datum = facts.copyMade.date().toString(QStringLiteral("yyyyMMdd")).toUtf8();
    return writer.write({kActionRestored, std::nullopt, datum, std::nullopt, restoreBefore(record), restoreAfter(record)})
           && tx.commit();
}

shell::RestorePlan restorePlan()
{
    const QStringList tables{QStringLiteral("Parametri"),       QStringLiteral("Korisnici"),
                             QStringLiteral("ReligiiZaednici"), QStringLiteral("Vraboteni"),
                             QStringLiteral("VraboteniReligiiZaednici"), QStringLiteral("DrzavniPraznici"),
                             QStringLiteral("NerabotniDenovi"), QStringLiteral("Kniga")};
    // A copy is taken back when it is no newer than this program and holds the tables and the
    // columns of every installation; what the upgrade and the book's window add to an old
    // database they add to the copy, before it is put in place.
    return {{kSchemaVersion, tables, requiredColumns(tables)},
            [](shell::Db* copy) { return upgradeDatabase(copy) && prepareKniga(copy); },
            recordRestore};
}

} // namespace book
