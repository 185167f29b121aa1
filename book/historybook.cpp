/*
 * Reads every entry of Kniga as its 17 written columns, makes each into the image imageMatches
 * accepts, and digests it with ImageDigest. Keys inside the table go to byKey_, the rest to
 * beyond_, which finish() sorts. Where the database lies in a file, the read runs on its own
 * thread over a read-only connection; otherwise finish() runs it itself.
 */
#include "book/historybook.h"

#include "book/bookentry.h"
#include "book/history.h"
#include "shell/db.h"

#include <array>
#include <cstring>

namespace book {

ImageDigest::ImageDigest()
{
    static const bool initialised = sodium_init() >= 0;
    Q_UNUSED(initialised);
    randombytes_buf(key_, sizeof key_);
}

quint64 ImageDigest::of(QByteArrayView image) const
{
    static_assert(crypto_shorthash_BYTES == sizeof(quint64));
    unsigned char out[crypto_shorthash_BYTES];
    crypto_shorthash(out, reinterpret_cast<const unsigned char*>(image.data()),
                     static_cast<unsigned long long>(image.size()), key_);
    quint64 digest = 0;
    std::memcpy(&digest, out, sizeof digest);
    // Setting the lowest bit means no digest is ever 0, the value at() gives for a key with no
    // entry.
    return digest | 1;
}

BookDigests::BookDigests(shell::Db* db, qint64 tableSize, const ImageDigest& digest)
    : db_(db), digest_(digest), byKey_(size_t(qMax<qint64>(0, tableSize)), 0)
{
    const QString statement = QStringLiteral("SELECT ID, ") + writtenColumns() + QStringLiteral(" FROM Kniga");
    // A database in memory has no file for a second connection: it is read in finish().
    const QString file = shell::databaseFile(db);
    if (!file.isEmpty())
        own_ = shell::openReadOnly(file);
    // Prepared here, so that a statement that cannot start shows its box on this thread.
    cursor_ = std::make_unique<shell::ValueCursor>(own_ ? own_.get() : db, statement);
    if (own_ && !cursor_->failed())
        thread_ = std::thread([this] { read(); });
}

BookDigests::~BookDigests()
{
    // The loop checks stop_ before each row, so a destruction before finish() waits for one row,
    // not the whole table.
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
}

void BookDigests::read()
{
    std::array<shell::SqlValue, 17> columns;
    QByteArray image;
    const auto tableSize = qint64(byKey_.size());
    // Over its own connection the cursor keeps its failure text in failure_, which finish() shows
    // on the calling thread.
    const auto next = [&] { return own_ ? cursor_->next(failure_) : cursor_->next(); };
    while (!stop_ && next()) {
        const shell::SqlValue id = cursor_->value(0);
        bool numeric = id.kind == shell::SqlValue::Kind::Integer;
        const qint64 key = numeric ? id.integer : id.text.toLongLong(&numeric);
        // An ID that is neither an integer nor digits as text gets no digest.
        if (!numeric)
            continue;
        for (size_t c = 0; c < columns.size(); ++c)
            columns[c] = cursor_->value(int(c) + 1);
        valuesImageInto(image, columns);
        const quint64 d = digest_.of(image);
        if (key >= 0 && key < tableSize)
            byKey_[size_t(key)] = d;
        else
            beyond_.push_back({key, d});
    }
    failed_ = cursor_->failed();
}

bool BookDigests::finish()
{
    // No thread and a failed cursor means the statement failed to start in the constructor.
    if (cursor_->failed() && !thread_.joinable())
        return false;   // it could not start: its box was shown
    if (thread_.joinable())
        thread_.join();
    else
        read();
    if (failed_) {
        if (own_)
            cursor_->showFailure(failure_);
        return false;
    }
    // Pairs sort by key first, so beyond() comes out in key order.
    std::sort(beyond_.begin(), beyond_.end());
    return true;
}

} // namespace book
