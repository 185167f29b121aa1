#pragma once
// The book's side of the history's check: every entry of the book as a digest of its image
// (book/history.h), read on a thread of its own over a second, read-only connection while the
// check walks the history on the program's, so that the two reads go on side by side. The
// digest stands for the image because an entry is only ever compared with its last history
// row's image whole, and it keeps the check's memory at a few bytes an entry.
#include <QByteArrayView>
#include <QString>

#include <atomic>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include <sodium.h>

namespace shell { class Db; class ValueCursor; }

namespace book {

// SipHash under a key drawn for each check: nobody who writes the file can know the key, so
// no image can be made to share a digest with another on purpose, and by chance two of them
// share one once in 2^63. Never 0, which stands for no image.
class ImageDigest {
public:
    ImageDigest();
    quint64 of(QByteArrayView image) const;

private:
    unsigned char key_[crypto_shorthash_KEYBYTES];
};

class BookDigests {
public:
    // Starts the read of every entry of the book, its keys up to tableSize in a table; on a
    // thread where the database lies in a file, else in finish().
    BookDigests(shell::Db* db, qint64 tableSize, const ImageDigest& digest);
    ~BookDigests();
    BookDigests(const BookDigests&) = delete;
    BookDigests& operator=(const BookDigests&) = delete;

    // Waits for the read to end; false when it failed (its message shown here).
    bool finish();
    // The digest of the entry of the key in the table, 0 when the book has none.
    quint64 at(qint64 key) const { return byKey_[size_t(key)]; }
    // The entries beyond the table, by key.
    const std::vector<std::pair<qint64, quint64>>& beyond() const { return beyond_; }

private:
    void read();

    shell::Db* db_;
    const ImageDigest& digest_;
    std::unique_ptr<shell::Db> own_;            // the thread's connection
    std::unique_ptr<shell::ValueCursor> cursor_;
    std::vector<quint64> byKey_;
    std::vector<std::pair<qint64, quint64>> beyond_;
    std::atomic<bool> stop_{false};
    bool failed_ = false;       // written by the read, read once it ended
    QString failure_;
    std::thread thread_;
};

} // namespace book
