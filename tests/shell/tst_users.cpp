// The rules of saving a user, over a temporary users table.
#include "shell/appcontext.h"
#include "shell/passwords.h"
#include "shell/texts.h"
#include "shell/users.h"
#include "tests/common/fixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include <QTest>

using orvtest::ScriptedSeam;
using shell::UserInput;
using shell::UserSave;

// Exercises shell::KORISNICISAVE, shell::offeredLevel and shell::mayDeleteUsers against an
// orvtest::TempDatabase that each test creates and seeds with Korisnici rows, their passwords
// passed through shell::hashPassword. Each test calls the function under test, then checks the
// UserSave it returns, the rows left in Korisnici and the texts collected by ScriptedSeam. The
// metatype declaration lets UserInput travel through QTest data columns.
Q_DECLARE_METATYPE(UserInput)

class UsersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test function and every data row, so messages from one case never reach
    // the next and each case starts with the current user at level "0"; only levelOneMayNotSave
    // changes that level.
    void init()
    {
        ScriptedSeam::current().clear();
        shell::app().CUSERNIVO = "0";
    }

    void rules_data();
    void rules();
    void changeWithoutPasswordKeepsTheHash();
    void changeWithPasswordRehashes();
    void levelOneMayNotSave();
    void administratorStays_data();
    void administratorStays();
};

void UsersTest::rules_data()
{
    QTest::addColumn<UserInput>("input");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("rows");

    // Fields go in the order isNew, id, name, password, description, level. The id stays empty for
    // new users, while a change passes the key of the row it edits: 1 is ana, 2 is boris.
    auto user = [](bool isNew, QString name, QString password, QString level, QString id = {}) {
        return UserInput{isNew, id, name, password, "опис", level};
    };
    // The outcome column holds ints, so the enum is converted here and again when compared in
    // rules.
    const int saved = int(UserSave::Saved), refused = int(UserSave::Refused);
    // The table holds "ana"/"tajna" as row 1 and "boris"/"b" as row 2.
    QTest::newRow("new user") << user(true, "vesna", "v", "1") << saved << "" << 3;
    QTest::newRow("blank name") << user(true, "   ", "v", "1") << refused << shell::T.CPORPRAZNOKORISNICKOIME << 2;
    QTest::newRow("blank password, new") << user(true, "vesna", "", "1") << refused << shell::T.CPORPRAZNALOZINKA << 2;
    QTest::newRow("blanks-only password, new") << user(true, "vesna", "  ", "1") << refused << shell::T.CPORPRAZNALOZINKA << 2;
    // An empty password on a change keeps the stored hash (see "change without password"), but a
    // password made only of blanks is still refused.
    QTest::newRow("blanks-only password, change") << user(false, "boris", "  ", "1", "2") << refused
                                                  << shell::T.CPORPRAZNALOZINKA << 2;
    QTest::newRow("blank level") << user(true, "vesna", "v", " ") << refused << shell::T.CPORPRAZENNIVO << 2;
    // The box's mask is not the only way in: the save itself keeps the integer column to a digit.
    const QString oneDigit = "Нивото на корисникот е една цифра, од 0 до 9!";
    QTest::newRow("level a sign") << user(true, "vesna", "v", "<") << refused << oneDigit << 2;
    QTest::newRow("level a letter") << user(true, "vesna", "v", "A") << refused << oneDigit << 2;
    QTest::newRow("level two digits") << user(true, "vesna", "v", "12") << refused << oneDigit << 2;
    QTest::newRow("level a digit of another script") << user(true, "vesna", "v", "٣") << refused << oneDigit << 2;
    // "1 " fails the one-digit rule even on a change with an empty password, so blanks around the
    // level are not trimmed before the check.
    QTest::newRow("level with a blank, change") << user(false, "boris", "", "1 ", "2") << refused << oneDigit << 2;
    QTest::newRow("level nine") << user(true, "vesna", "v", "9") << saved << "" << 3;
    // All three fields are empty, yet only the name message appears: the checks stop at the first
    // failure, and the name comes first.
    QTest::newRow("name checked before level") << user(true, "", "", "") << refused << shell::T.CPORPRAZNOKORISNICKOIME << 2;
    QTest::newRow("same name, same password") << user(true, "ana", "tajna", "1") << refused
                                              << "Корисник со исто корисничко име и лозинка веќе постои!" << 2;
    // A duplicate is a repeated name and password together. ana with another password is saved as
    // a third row.
    QTest::newRow("same name, other password") << user(true, "ana", "druga", "1") << saved << "" << 3;
    // Editing row 2 into ana/tajna collides with row 1 and is refused.
    QTest::newRow("rename onto a pair") << user(false, "ana", "tajna", "1", "2") << refused
                                        << "Корисник со исто корисничко име и лозинка веќе постои!" << 2;
    // Row 1 matching its own stored pair is no collision, so the change is saved and the count
    // stays 2.
    QTest::newRow("change keeps its own pair") << user(false, "ana", "tajna", "0", "1") << saved << "" << 2;
    QTest::newRow("rename without password") << user(false, "ana", "", "1", "2") << refused
                                             << "При промена на корисничкото име внесете ја и лозинката!" << 2;
    QTest::newRow("change without password") << user(false, "boris", "", "3", "2") << saved << "" << 2;
}

void UsersTest::rules()
{
    QFETCH(UserInput, input);
    QFETCH(int, outcome);
    QFETCH(QString, message);
    QFETCH(int, rows);
    orvtest::TempDatabase db;
    // The expected row counts in rules_data assume exactly these two seeded rows.
    db.exec("INSERT INTO Korisnici (UserName, Password, Opis, Nivo) VALUES ('ana', ?, '', 0)", {shell::hashPassword("tajna")});
    db.exec("INSERT INTO Korisnici (UserName, Password, Opis, Nivo) VALUES ('boris', ?, '', 1)", {shell::hashPassword("b")});

    QCOMPARE(int(shell::KORISNICISAVE(input)), outcome);
    QCOMPARE(db.count("Korisnici"), rows);
    const QList<orvtest::Message> shown = ScriptedSeam::current().takeMessages();
    const QStringList texts = orvtest::textsOf(shown);
    // An empty expected message means no text may be shown at all; otherwise exactly that one
    // text.
    QCOMPARE(texts, message.isEmpty() ? QStringList{} : QStringList{message});
    // The newest row by ID is the one just inserted. Its password is checked with passwordMatches
    // rather than equality, because the seeds show that the column holds a hash.
    if (outcome == int(UserSave::Saved) && input.isNew) {
        const auto stored = shell::SQL(db.db(), "SELECT Password, Opis, Nivo FROM Korisnici ORDER BY ID DESC LIMIT 1");
        QVERIFY(shell::passwordMatches(stored.rows[0][0], input.password));
        QCOMPARE(stored.rows[0][1], QString("опис"));
        QCOMPARE(stored.rows[0][2], input.level);
    }
}

void UsersTest::changeWithoutPasswordKeepsTheHash()
{
    orvtest::TempDatabase db;
    const QString hash = shell::hashPassword("tajna");
    db.exec("INSERT INTO Korisnici (UserName, Password, Opis, Nivo) VALUES ('ana', ?, '', 0)", {hash});
    // Another administrator, so that ana may become a clerk.
    db.exec("INSERT INTO Korisnici (UserName, Password, Opis, Nivo) VALUES ('boris', ?, '', 0)", {hash});
    // Key 1 with an empty password: the description and level change, while the password column
    // must still equal the inserted hash exactly.
    QCOMPARE(shell::KORISNICISAVE({false, "1", "ana", "", "Ана", "2"}), UserSave::Saved);
    const auto row = shell::SQL(db.db(), "SELECT Password, Opis, Nivo FROM Korisnici ORDER BY ID").rows.value(0);
    QCOMPARE(row, (QStringList{hash, "Ана", "2"}));
}

void UsersTest::changeWithPasswordRehashes()
{
    orvtest::TempDatabase db;
    db.exec("INSERT INTO Korisnici (UserName, Password, Opis, Nivo) VALUES ('ana', ?, '', 0)", {shell::hashPassword("stara")});
    // A non-empty password on a change replaces the hash, so the stored value matches the new
    // password and no longer the old one.
    QCOMPARE(shell::KORISNICISAVE({false, "1", "ana", "nova", "", "0"}), UserSave::Saved);
    const QString stored = shell::SQL(db.db(), "SELECT Password FROM Korisnici").rows.value(0).value(0);
    QVERIFY(shell::passwordMatches(stored, "nova"));
    QVERIFY(!shell::passwordMatches(stored, "stara"));
}

void UsersTest::levelOneMayNotSave()
{
    orvtest::TempDatabase db;
    // With the current user at "1" the save is refused before any row is written, and exactly one
    // message appears. Only its title is compared.
    shell::app().CUSERNIVO = "1";
    QCOMPARE(shell::KORISNICISAVE({true, "", "vesna", "v", "", "1"}), UserSave::Refused);
    QCOMPARE(db.count("Korisnici"), 0);
    const QList<orvtest::Message> shown = ScriptedSeam::current().takeMessages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, shell::T.CPORGRESKA);
}

void UsersTest::administratorStays_data()
{
    QTest::addColumn<QString>("levels");  // the levels of "u1", "u2", ... (keys 1, 2, ...)
    QTest::addColumn<QString>("offered"); // the level a new user is offered
    QTest::addColumn<bool>("isDelete");
    QTest::addColumn<UserInput>("save");     // a save...
    QTest::addColumn<QStringList>("remove"); // ...or the keys of a delete
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QString>("levelsAfter");

    // change names the user "u" + id, the same name the seeding loop gives that key, so only the
    // level differs from the stored row.
    auto change = [](QString id, QString level) { return UserInput{false, id, "u" + id, "", "", level}; };
    auto added = [](QString level) { return UserInput{true, "", "nov", "n", "", level}; };
    const QStringList none;
    // Saves.
    QTest::newRow("the only administrator lowers his level")
        << "0,1"
        << "1" << false << change("1", "1") << none << false << "0,1";
    // With "0,0", u1 drops to 1 while u2 keeps 0, so an administrator remains and the table ends
    // as "1,0".
    QTest::newRow("one of two administrators lowers his") << "0,0"
                                                          << "1" << false << change("1", "1") << none << true << "1,0";
    // A NULL level is treated as an administrator. Giving the only such user level 2 leaves none,
    // so the save is refused.
    QTest::newRow("the only user without a level is given one")
        << "NULL,1"
        << "1" << false << change("1", "2") << none << false << ",1";
    // Here u2's NULL level keeps an administrator in place, so u1 may drop to 1.
    QTest::newRow("a user without a level stays the administrator")
        << "0,NULL"
        << "1" << false << change("1", "1") << none << true << "1,";
    QTest::newRow("a clerk changed beside the administrator")
        << "0,1"
        << "1" << false << change("2", "3") << none << true << "0,3";
    // On an empty table the offered level is "0", and the first user is accepted only at level 0.
    QTest::newRow("the first user of an empty table, level 1") << ""
                                                               << "0" << false << added("1") << none << false << "";
    QTest::newRow("the first user of an empty table, level 0") << ""
                                                               << "0" << false << added("0") << none << true << "0";
    // When no row is at level 0, "0" is offered and adding a clerk is refused.
    QTest::newRow("a clerk added where nobody is administrator") << "1"
                                                                 << "0" << false << added("1") << none << false << "1";
    // Deletes.
    QTest::newRow("the only administrator deleted") << "0,1"
                                                    << "1" << true << UserInput{} << QStringList{"1"} << false << "0,1";
    // Removing u1 and u2 together leaves only the clerk u3, so the whole delete is refused.
    QTest::newRow("the administrator and a clerk deleted, a clerk left")
        << "0,1,1"
        << "1" << true << UserInput{} << QStringList{"1", "2"} << false << "0,1,1";
    QTest::newRow("one of two administrators deleted")
        << "0,0,1"
        << "1" << true << UserInput{} << QStringList{"1"} << true << "0,1";
    QTest::newRow("the clerks deleted") << "0,1,1"
                                        << "1" << true << UserInput{} << QStringList{"2", "3"} << true << "0";
    // An empty table lets the next login in without a user, at the empty level.
    QTest::newRow("everybody deleted") << "0,1"
                                       << "1" << true << UserInput{} << QStringList{"1", "2"} << true << "";
}

void UsersTest::administratorStays()
{
    QFETCH(QString, levels);
    QFETCH(QString, offered);
    QFETCH(bool, isDelete);
    QFETCH(UserInput, save);
    QFETCH(QStringList, remove);
    QFETCH(bool, allowed);
    QFETCH(QString, levelsAfter);
    orvtest::TempDatabase db;
    int key = 0;
    // SkipEmptyParts makes "" seed nothing. Keys count from 1 in insertion order to match the IDs
    // the table assigns, and "NULL" is stored as SQL NULL through a null QVariant.
    for (const QString& level : levels.split(',', Qt::SkipEmptyParts))
        db.exec("INSERT INTO Korisnici (UserName, Password, Opis, Nivo) VALUES (?, ?, '', ?)",
                {QVariant("u" + QString::number(++key)), QVariant(shell::hashPassword("p")),
                 level == "NULL" ? QVariant() : QVariant(level)});

    // offeredLevel is read from the seeded table before any save or delete.
    QCOMPARE(shell::offeredLevel(), offered);
    if (isDelete) {
        // mayDeleteUsers only judges the keys; the test itself deletes the rows afterwards, when
        // it is allowed.
        QCOMPARE(shell::mayDeleteUsers(remove), allowed);
        // The window deletes what the rule lets go.
        if (allowed)
            for (const QString& id : remove)
                db.exec("DELETE FROM Korisnici WHERE ID = ?", {id});
    } else {
        shell::UserField atFault = shell::UserField::None;
        QCOMPARE(shell::KORISNICISAVE(save, &atFault), allowed ? UserSave::Saved : UserSave::Refused);
        // A refusal must also report the level field, and a success must leave atFault at None.
        QCOMPARE(atFault, allowed ? shell::UserField::None : shell::UserField::Level);
    }
    QCOMPARE(ScriptedSeam::current().takeTexts(),
             allowed ? QStringList{} : QStringList{shell::T.CPORPOSLEDENADMINISTRATOR});
    // A NULL level reads back as empty text, which is why "1," and ",1" appear in levelsAfter.
    const auto after = shell::SQL(db.db(), "SELECT Nivo FROM Korisnici ORDER BY ID").rows;
    QStringList stored;
    for (const QStringList& row : after)
        stored << row.value(0);
    QCOMPARE(stored.join(','), levelsAfter);
}

ORV_TEST(UsersTest)
#include "tst_users.moc"
